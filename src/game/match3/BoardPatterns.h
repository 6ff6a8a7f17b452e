// The names of the "gameobjects" pictures the board draws, each spelled once, and the whole list of them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace BoardPattern {

// Cells.
inline constexpr std::string_view kTab = "tab";
inline constexpr std::string_view kTabFocused = "tab_focused";
inline constexpr std::string_view kPadLock = "keyhole_small";
inline constexpr std::string_view kPadLockGlow = "keyhole_small_glow";

// Frame pieces on the empty cells around the playfield, named by where the playfield lies.
inline constexpr std::string_view kBandAbove = "b1";
inline constexpr std::string_view kBandBelow = "b2";
inline constexpr std::string_view kBandRight = "b3";
inline constexpr std::string_view kBandLeft = "b4";
inline constexpr std::string_view kCornerBottomRight = "b5";
inline constexpr std::string_view kCornerTopRight = "b6";
inline constexpr std::string_view kCornerTopLeft = "b7";
inline constexpr std::string_view kCornerBottomLeft = "b8";
inline constexpr std::string_view kSurrounded = "b9";
inline constexpr std::string_view kInnerAboveRight = "b10";
inline constexpr std::string_view kInnerAboveLeft = "b11";
inline constexpr std::string_view kInnerLeftBelow = "b12";
inline constexpr std::string_view kInnerBelowRight = "b13";
inline constexpr std::string_view kPocketOpenAbove = "b14";
inline constexpr std::string_view kPocketOpenBelow = "b15";
inline constexpr std::string_view kPocketOpenRight = "b16";
inline constexpr std::string_view kPocketOpenLeft = "b17";
inline constexpr std::array<std::string_view, 17> kFramePieces = {
    kBandAbove,       kBandBelow,        kBandRight,       kBandLeft,        kCornerBottomRight, kCornerTopRight,
    kCornerTopLeft,   kCornerBottomLeft, kSurrounded,      kInnerAboveRight, kInnerAboveLeft,    kInnerLeftBelow,
    kInnerBelowRight, kPocketOpenAbove,  kPocketOpenBelow, kPocketOpenRight, kPocketOpenLeft};

// Objects.
inline constexpr std::string_view kKey = "key_small";
inline constexpr std::string_view kKeyGlow = "key_small_glow";
inline constexpr std::string_view kChest = "chest";
inline constexpr std::string_view kChestClosed = "chest_closed";
inline constexpr std::string_view kChestOpen = "chest_open";
inline constexpr std::string_view kBomb = "bomb";
inline constexpr std::string_view kOnboardPowerUp = "onboard_powerup";
inline constexpr std::string_view kOnboardPowerUpGlow = "onboard_powerup_glow";
// Hint arrows and the arrows between chained tokens.
inline constexpr std::string_view kArrow = "arrow";

// Numbered families: the base followed by a number from 1.
inline constexpr std::string_view kTokenBase = "token";
inline constexpr std::string_view kSpecialTileBase = "token_special_";
inline constexpr std::string_view kRockBase = "rock";
inline constexpr std::string_view kBoxBase = "box";
inline constexpr std::string_view kBoxBombBase = "box-bomb";
inline constexpr std::string_view kIceBase = "ice";
inline constexpr std::string_view kChainBase = "chain";

// How many of each family the atlas holds. The rules stop at the first missing stage, so these are the hits
// each obstacle takes; a chain is counted when the stage after its last one is reached.
inline constexpr int32_t kTokenKinds = 8;
inline constexpr int32_t kSpecialTiles = 2;  // 1 gold, 2 the metal plate over it
inline constexpr int32_t kRockStages = 3;
inline constexpr int32_t kBoxStages = 2;
inline constexpr int32_t kBoxBombStages = 1;
inline constexpr int32_t kIceStages = 2;
inline constexpr int32_t kChainStages = 2;

// base + number ("token3", "rock2", "token_special_1").
std::string Numbered(std::string_view base, int32_t number);

struct TFamily {
  std::string_view Base;
  int32_t Count;
};
inline constexpr std::array<TFamily, 7> kFamilies = {{{kTokenBase, kTokenKinds},
                                                      {kSpecialTileBase, kSpecialTiles},
                                                      {kRockBase, kRockStages},
                                                      {kBoxBase, kBoxStages},
                                                      {kBoxBombBase, kBoxBombStages},
                                                      {kIceBase, kIceStages},
                                                      {kChainBase, kChainStages}}};

// Every name above, the numbered families expanded over their counts.
std::vector<std::string> All();

}  // namespace BoardPattern
