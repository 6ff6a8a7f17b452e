// One level played to its end by the bot.
#include "bot/BotPlayer.h"

#include "bot/BotBoard.h"
#include "bot/BotObjectives.h"
#include "bot/BotPolicy.h"
#include "game/match3/LevelResults.h"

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

  const TBotPolicy policy(FSettings.Mode);
  TBotGame game;
  const auto trace = [&](const std::string& line) {
    if (FSettings.Trace)
      game.Trace.push_back("move " + std::to_string(game.Moves) + " at " + Seconds(driver.PlayedTime()) + ": " + line);
  };
  const int32_t cap = FSettings.Timed ? kMostTimedMoves : FSettings.MoveCap;
  int32_t idle = 0;
  float prisonHit = -kPrisonWindow;
  // A move that would hit a prison while the last one hit is still fragile.
  const auto fragile = [&](const TBotChoice& choice) {
    return driver.PlayedTime() < prisonHit + kPrisonWindow && HitsPrison(choice.Outcome);
  };
  for (;;) {
    if (!driver.RunUntilRest(kMostFramesToRest)) {
      game.End = TBotEnd::Restless;
      trace("the board never came to rest");
      break;
    }
    const TMatch3Driver::TLevelEnd end = driver.LevelEnd();
    const TBotObjectives objectives = TBotObjectives::Read(driver.Objective());
    if (end != TMatch3Driver::TLevelEnd::Playing) {
      game.End = end == TMatch3Driver::TLevelEnd::Won ? TBotEnd::Won : TBotEnd::TimeOver;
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
      if (choice && !fragile(*choice) && driver.Arm()) {
        trace(choice->Reason);
        choice->Move.Play(driver);
        if (HitsPrison(choice->Outcome)) prisonHit = driver.PlayedTime();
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
    if (fragile(*choice)) {
      driver.Wait(prisonHit + kPrisonWindow - driver.PlayedTime());
      prisonHit = -kPrisonWindow;  // once: the clock may stand still while the level closes
      continue;                    // the board is read again after the wait
    }
    trace(choice->Reason);
    choice->Move.Play(driver);
    if (HitsPrison(choice->Outcome)) prisonHit = driver.PlayedTime();
    ++game.Moves;
    if (std::any_of(choice->Move.Cells.begin(), choice->Move.Cells.end(),
                    [&board](TMatch3Driver::TCell cell) { return board.At(cell).Object == TBotObject::PowerUp; }))
      ++game.PowerUps;
  }
  if (!game.Won())
    for (const std::string& row : driver.Snapshot()) trace("board " + row);
  game.Seconds = driver.PlayedTime();
  // Completion hands the level's score to the profile and reports it.
  game.Score = game.Won() && !driver.Completions().empty() ? static_cast<float>(driver.Completions().back().Score)
                                                           : driver.Score();
  game.Gold = driver.Gold();
  return game;
}
