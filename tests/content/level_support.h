// Helpers of the level tests: where the levels and their compiler are, and the built levels loaded through
// the game's own reader with the board's atlas.
#pragma once

#include "content_paths.h"

#include "engine/graphics/jwlImageList.h"
#include "game/globals/Game_Global.h"
#include "game/match3/Match3Engine.h"
#include "platform/bsl_file.h"

#include <cstdio>
#include <string>

inline const std::string kLevelCompiler = ARDENTINE_LEVEL_COMPILER;
inline const std::string kLevelsContent = ARDENTINE_LEVELS_CONTENT "/";
inline constexpr int kShippedLevels = 10;

// "01" .. "10".
inline std::string LevelNumber(int level) {
  char number[8];
  std::snprintf(number, sizeof(number), "%02d", level);
  return number;
}
inline std::string LevelSource(int level) { return kLevelsContent + LevelNumber(level) + ".level"; }
inline std::string BuiltLevel(int level) { return kDataFolder + "levels/" + LevelNumber(level) + ".lvl"; }

// The board's atlas as the level screen loads it, with the game's data folder pointing at the built data.
inline void LoadBoardAtlas(TJWLImageList& images) {
  DataFolder = kDataFolder;
  const std::string picture = kDataFolder + "images/gameobjects.png";
  images.LoadImage(file_Exists(picture) ? picture : kDataFolder + "images/gameobjects.jwlimg", "gameobjects");
}
