// One level played to its end by the bot.
#include "bot/BotPlayer.h"

#include "bot/BotBoard.h"
#include "bot/BotObjectives.h"
#include "bot/BotPolicy.h"
#include "bot/BotStandIns.h"

#include <algorithm>
#include <cstdio>

namespace {

// The board fades in for a second before play starts.
constexpr float kFadeIn = 1.1f;
// Frames a move may keep the board moving; far beyond any cascade.
constexpr int32_t kMostFramesToRest = 6000;
// With nothing to do the bot waits a second at a time; the board reshuffles 6 s after it rests without a move,
// and a level whose objectives are met closes by itself within seconds.
constexpr float kIdleWait = 1.0f;
constexpr int32_t kMostIdleWaits = 40;
// Timed play ends on the clock; this only bounds a game whose clock never runs out.
constexpr int32_t kMostTimedMoves = 2000;
// A prison that has just lost a stage breaks outright, uncounted, if it is matched again within 2 s; the bot lets
// that window pass (with a margin for the move's own animation) before its next move.
constexpr float kPrisonWindow = 2.3f;

bool HitsPrison(const TBotOutcome& outcome) { return outcome.IceHits + outcome.ChainHits > 0; }

std::string Seconds(float seconds) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.1f s", static_cast<double>(seconds));
  return text;
}

}  // namespace

const char* EndName(TBotEnd end) {
  switch (end) {
    case TBotEnd::Won: return "won";
    case TBotEnd::TimeOver: return "time over";
    case TBotEnd::MoveCap: return "move cap";
    case TBotEnd::Stuck: return "stuck";
    case TBotEnd::Restless: return "restless";
  }
  return "";
}

const char* ModeName(TMatchMode mode) { return mode == mmSwap ? "swap" : mode == mmPop ? "pop" : "chain"; }

TBotPlayer::TBotPlayer(TJWLImageList& images, TBotSettings settings) : FImages(images), FSettings(settings) {}

TBotGame TBotPlayer::Play(std::span<const uint8_t> level, uint64_t seed) {
  // A profile that owns every tool and wants no help windows.
  TPlayer profile("bot");
  profile.SetGameMode(FSettings.Timed ? gmTimed : gmRelaxed);
  profile.SetMatchMode(FSettings.Mode);
  profile.SetShowHelp(false);
  profile.SetPowerUpAxe(true);
  profile.SetPowerUpBomb(true);
  profile.SetPowerUpArrow(true);
  profile.SetPowerUpBomSpike(true);

  TMatch3Driver driver(FImages, seed);
  driver.SetFrameTime(FSettings.FrameTime);
  driver.SetPlayer(&profile);
  driver.LoadLevel(level, FSettings.Mode);
  driver.Wait(kFadeIn);
  // Stand-in for the driver's played time: the frames since play began.
  float played = 0;
  driver.SetFrameListener([&played, &driver] { played += driver.FrameTime(); });

  const TBotPolicy policy(FSettings.Mode);
  TBotGame game;
  const auto trace = [&](const std::string& line) {
    if (FSettings.Trace) game.Trace.push_back("move " + std::to_string(game.Moves) + " at " + Seconds(played) + ": " + line);
  };
  const int32_t cap = FSettings.Timed ? kMostTimedMoves : FSettings.MoveCap;
  int32_t idle = 0;
  float prisonHit = -kPrisonWindow;
  for (;;) {
    if (!driver.RunUntilRest(kMostFramesToRest)) {
      game.End = TBotEnd::Restless;
      trace("the board never came to rest");
      break;
    }
    const BotStandIn::TLevelEnd end = BotStandIn::LevelEnd(driver, played, FSettings.Timed);
    const TBotObjectives objectives = TBotObjectives::Read(driver.Objective());
    if (end != BotStandIn::TLevelEnd::Playing) {
      game.End = end == BotStandIn::TLevelEnd::Won ? TBotEnd::Won : TBotEnd::TimeOver;
      if (!game.Won()) trace("time over; still open: " + objectives.Open());
      break;
    }
    if (game.Moves >= cap) {
      game.End = TBotEnd::MoveCap;
      trace("move cap reached; still open: " + objectives.Open());
      break;
    }
    const TBotBoard board = TBotBoard::Read(driver);
    std::optional<TBotChoice> choice;
    if (!objectives.Met()) {
      const TBoardPowerUpType tool = driver.ArmedTool() == bpNone ? driver.ReachableTool() : bpNone;
      if (tool != bpNone) choice = policy.ChooseTool(board, objectives, tool);
      const bool fragile = choice && played < prisonHit + kPrisonWindow && HitsPrison(choice->Outcome);
      if (choice && !fragile && driver.Arm()) {
        trace(choice->Reason);
        choice->Move.Play(driver);
        if (HitsPrison(choice->Outcome)) prisonHit = played;
        ++game.Tools;
        ++game.PowerUps;
        idle = 0;
        continue;
      }
      choice = policy.ChooseMove(board, objectives);
    }
    if (!choice) {
      if (++idle > kMostIdleWaits) {
        game.End = TBotEnd::Stuck;
        trace("nothing to do for " + std::to_string(kMostIdleWaits) + " waits");
        break;
      }
      driver.Wait(kIdleWait);
      continue;
    }
    idle = 0;
    if (played < prisonHit + kPrisonWindow && HitsPrison(choice->Outcome)) {
      driver.Wait(prisonHit + kPrisonWindow - played);
      continue;  // the board is read again after the wait
    }
    trace(choice->Reason);
    choice->Move.Play(driver);
    if (HitsPrison(choice->Outcome)) prisonHit = played;
    ++game.Moves;
    if (std::any_of(choice->Move.Cells.begin(), choice->Move.Cells.end(),
                    [&board](TMatch3Driver::TCell cell) { return board.At(cell).Object == TBotObject::PowerUp; }))
      ++game.PowerUps;
  }
  if (!game.Won())
    for (const std::string& row : driver.Snapshot()) trace("board " + row);
  driver.SetFrameListener(nullptr);
  game.Seconds = BotStandIn::PlayedTime(driver, played, FSettings.Timed);
  game.Score = driver.Score();
  game.Gold = driver.Gold();
  return game;
}
