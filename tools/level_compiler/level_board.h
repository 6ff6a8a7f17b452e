// The level text to a level file through the game's own board and writer, and a level file back to text
// through the game's own reader.
#pragma once

#include "level_text.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TJWLImageList;

// Loads the board's atlas "gameobjects" from the data folder as the level screen finds it, and makes the
// folder the game's data folder (the reader looks for backgrounds there).
void LoadLevelAtlas(TJWLImageList& images, const std::string& dataFolder);

// Throws ESourceError for a level the game could not play as written.
std::vector<uint8_t> CompileLevel(const TLevelText& level, TJWLImageList& images);
// Throws what the game's reader throws for a bad file, and ESourceError for a level the text cannot hold.
TLevelText DecompileLevel(std::span<const uint8_t> bytes, TJWLImageList& images, const std::string& fileName);

// Keys, padlocks, regions, chests and token kinds across the whole grid (level_rules.cpp).
void CheckLevelRules(const TLevelText& level);
