// The games of a level report: every level in every play mode over seeds 1..N, played by the bot on worker
// threads. Each game is its own driver and board; results land in a fixed order whatever the thread count.
#pragma once

#include "bot/BotPlayer.h"

#include <cstdint>
#include <string>
#include <vector>

struct TReportLevel {
  int32_t Number = 0;  // from the file name: "07.lvl" is level 7
  std::string FileName;
  std::vector<uint8_t> Bytes;
};

struct TReportGame {
  int32_t Level = 0;
  TMatchMode Mode = mmSwap;
  uint64_t Seed = 0;
  TBotGame Game;
};

struct TReportPlan {
  std::vector<TMatchMode> Modes{mmSwap, mmPop, mmChain};
  int32_t Seeds = 20;
  int32_t Threads = 1;
  TBotSettings Settings;  // its mode is set per game
};

// Every "*.lvl" file of the folder, by level number; throws when the folder is missing or holds none.
std::vector<TReportLevel> ReadReportLevels(const std::string& folder);
// The board's atlas from the data folder; throws when it is missing.
void LoadReportAtlas(TJWLImageList& images, const std::string& dataFolder);
// Level by level, mode by mode, seed by seed. The image list is only read by the games.
std::vector<TReportGame> PlayReportGames(const std::vector<TReportLevel>& levels, const TReportPlan& plan,
                                         TJWLImageList& images);
