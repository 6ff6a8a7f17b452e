// The open objectives and what an outcome is worth to them.
#include "bot/BotObjectives.h"

#include <algorithm>

namespace {

// Points per unit of progress, against one point for any token cleared (the policy's unit). A token the objectives
// ask for counts more, a hit on an obstacle or a prison more again (fewer are within reach), a special tile most;
// each row a key or chest comes down counts like a token under it, and its arrival like a big match.
constexpr int64_t kToken = 4;
constexpr int64_t kHit = 6;
constexpr int64_t kSpecial = 10;
constexpr int64_t kRowDown = 5;
constexpr int64_t kDelivered = 30;
// A token cleared near a target still wanted: what falls in next may line up with it.
constexpr int64_t kNear = 1;

int32_t Left(int32_t got, int32_t need) { return std::max(need - got, 0); }

void Say(std::string& text, int32_t count, const std::string& what) {
  if (count <= 0) return;
  if (!text.empty()) text += ", ";
  text += std::to_string(count) + " " + what;
}

}  // namespace

TBotObjectives TBotObjectives::Read(const TBoardObjective& o) {
  TBotObjectives open;
  open.Collect = {TCollect{o.FToken1Index, Left(o.FToken1, o.FToken1Need)},
                  TCollect{o.FToken2Index, Left(o.FToken2, o.FToken2Need)},
                  TCollect{o.FToken3Index, Left(o.FToken3, o.FToken3Need)}};
  open.IceLeft = Left(o.FIce, o.FIceNeed);
  open.ChainLeft = Left(o.FChain, o.FChainNeed);
  open.RockLeft = Left(o.FRock, o.FRockNeed);
  open.BoxLeft = Left(o.FBox, o.FBoxNeed);
  open.SpecialLeft = Left(o.FSpecialToken, o.FSpecialTokenNeed);
  open.ChestsLeft = Left(o.FChests, o.FChestsNeed);
  return open;
}

bool TBotObjectives::Met() const {
  return std::all_of(Collect.begin(), Collect.end(), [](const TCollect& c) { return c.Left == 0; }) &&
         IceLeft + ChainLeft + RockLeft + BoxLeft + SpecialLeft + ChestsLeft == 0;
}

int64_t TBotObjectives::Value(const TBotOutcome& outcome) const {
  int64_t value = 0;
  for (const TCollect& c : Collect)
    if (c.Left > 0 && c.Kind > 0 && c.Kind < TBotOutcome::kKinds)
      value += kToken * std::min(outcome.Collected[static_cast<size_t>(c.Kind)], c.Left);
  if (IceLeft > 0) value += kHit * outcome.IceHits;
  if (ChainLeft > 0) value += kHit * outcome.ChainHits;
  if (RockLeft > 0) value += kHit * outcome.RockHits;
  if (BoxLeft > 0) value += kHit * (outcome.BoxHits + outcome.BoxBombsLit);
  if (SpecialLeft > 0) value += kSpecial * outcome.SpecialHits;
  if (ChestsLeft > 0) value += kRowDown * outcome.ChestRows + kDelivered * outcome.ChestsCollected;
  value += kRowDown * outcome.KeyRows + kDelivered * outcome.KeysDelivered;
  return value;
}

int64_t TBotObjectives::Nearness(const TBotOutcome& outcome) const {
  int64_t value = 0;
  if (SpecialLeft > 0) value += kNear * outcome.NearTiles;
  if (IceLeft + ChainLeft > 0) value += kNear * outcome.NearPrisons;
  if (RockLeft > 0) value += kNear * outcome.NearRocks;
  if (BoxLeft > 0) value += kNear * outcome.NearBoxes;
  return value;
}

std::string TBotObjectives::Explain(const TBotOutcome& outcome) const {
  std::string text;
  for (const TCollect& c : Collect)
    if (c.Left > 0 && c.Kind > 0 && c.Kind < TBotOutcome::kKinds)
      Say(text, std::min(outcome.Collected[static_cast<size_t>(c.Kind)], c.Left),
          "of kind " + std::to_string(c.Kind) + " (" + std::to_string(c.Left) + " left)");
  if (IceLeft > 0) Say(text, outcome.IceHits, "ice hit(s)");
  if (ChainLeft > 0) Say(text, outcome.ChainHits, "chain hit(s)");
  if (RockLeft > 0) Say(text, outcome.RockHits, "rock hit(s)");
  if (BoxLeft > 0) Say(text, outcome.BoxHits, "box hit(s)");
  if (BoxLeft > 0) Say(text, outcome.BoxBombsLit, "box-bomb(s) lit");
  if (SpecialLeft > 0) Say(text, outcome.SpecialHits, "special tile layer(s)");
  if (SpecialLeft > 0) Say(text, outcome.NearTiles, "cleared near special tiles");
  if (IceLeft + ChainLeft > 0) Say(text, outcome.NearPrisons, "cleared near prisons");
  if (RockLeft > 0) Say(text, outcome.NearRocks, "cleared near rocks");
  if (BoxLeft > 0) Say(text, outcome.NearBoxes, "cleared near boxes");
  if (ChestsLeft > 0) Say(text, outcome.ChestRows, "chest row(s) down");
  if (ChestsLeft > 0) Say(text, outcome.ChestsCollected, "chest(s) collected");
  Say(text, outcome.KeyRows, "key row(s) down");
  Say(text, outcome.KeysDelivered, "key(s) delivered");
  return text;
}

std::string TBotObjectives::Open() const {
  std::string text;
  for (const TCollect& c : Collect) Say(text, c.Left, "of kind " + std::to_string(c.Kind));
  Say(text, IceLeft, "ice");
  Say(text, ChainLeft, "chain");
  Say(text, RockLeft, "rock");
  Say(text, BoxLeft, "box");
  Say(text, SpecialLeft, "special tile");
  Say(text, ChestsLeft, "chest");
  return text;
}
