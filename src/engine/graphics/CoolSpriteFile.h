// Reading cut-out animation files: text files whose first line is "CoolSprite".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/CoolSprite.h"

// Always an animation: a root without sprites (which draws nothing) when the file cannot be read, does not
// begin with "CoolSprite", or is malformed; the last two reasons are logged. The tree is computed at the
// root's frame.
std::unique_ptr<clTSpriteTree> clSprite_LoadFromFile(const std::string& fileName);
// The same from the file's bytes (Windows-1252 text); textures are looked up in folder.
std::unique_ptr<clTSpriteTree> clSprite_LoadFromText(std::string_view text, const std::string& folder,
                                                     const std::string& sourceName);
