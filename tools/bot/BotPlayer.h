// TBotPlayer: plays one level to its end through the headless driver, as a person would with the mouse: it
// waits for the board to rest, reads it as the driver reports it, asks the policy for a move (or aims a tool
// the charge has reached) and makes it. The game ends won, out of time in timed play, at the move cap in relaxed
// play, or stuck when the board offers nothing for long (or never comes to rest). The same level, settings and seed play the same game.
#pragma once

#include "game/match3/Match3Driver.h"
#include "game/progress/game_player.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TJWLImageList;

struct TBotSettings {
  TMatchMode Mode = mmSwap;
  bool Timed = true;
  // Relaxed play has no clock: a game not won in this many moves ends there.
  int32_t MoveCap = 200;
  // Seconds per frame: the rules run on time, so a coarse step plays the same game faster.
  float FrameTime = 1.0f / 10.0f;
  // Keep the reason for every move.
  bool Trace = false;
};

// Stuck: the board offered nothing to do for long; Restless: it never came to rest after a move.
enum class TBotEnd : uint8_t { Won, TimeOver, MoveCap, Stuck, Restless };

struct TBotGame {
  TBotEnd End = TBotEnd::Stuck;
  int32_t Moves = 0;
  float Seconds = 0;  // game time played
  float Score = 0;
  int32_t Gold = 0;
  int32_t Tools = 0;     // tools aimed (not counted as moves)
  int32_t PowerUps = 0;  // tools aimed and on-board power-ups set off by the bot's own moves
  std::vector<std::string> Trace;
  bool Won() const { return End == TBotEnd::Won; }
};

const char* EndName(TBotEnd end);
const char* ModeName(TMatchMode mode);

class TBotPlayer {
 public:
  // The image list must hold the board's atlas and outlive the player.
  TBotPlayer(TJWLImageList& images, TBotSettings settings);

  TBotGame Play(std::span<const uint8_t> level, uint64_t seed);

 private:
  TJWLImageList& FImages;
  TBotSettings FSettings;
};
