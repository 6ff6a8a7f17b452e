// The game's sound effects: each file of "musicsfx/sfx/" in the data folder and the name the game plays it
// by (most are named after their file, a few keep older names).
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

struct TGameSfxFile {
  std::string_view File;
  std::string_view Name;
};

inline constexpr std::array<TGameSfxFile, 34> kGameSfxFiles = {{
    {"sfx-click.ogg", "click"},
    {"sfx-token-move.ogg", "sfx-token-move"},
    {"sfx-wrong-move.ogg", "sfx-wrong-move"},
    {"sfx-token-click.ogg", "sfx-token-click"},
    {"sfx-frame-show.ogg", "sfx_dialogmove"},
    {"sfx-match-token1.ogg", "sfx_match"},
    {"sfx-bonus-powerup-create.ogg", "sfx-bonus-powerup-create"},
    {"sfx-bonus-powerup-used.ogg", "sfx-bonus-powerup-used"},
    {"sfx-collect-gold-tile.ogg", "sfx-collect-gold-tile"},
    {"sfx-breaking-metal-tile.ogg", "sfx-breaking-metal-tile"},
    {"sfx-level-start-jingle.ogg", "sfx-level-start-jingle"},
    {"sfx-level-finished-jingle.ogg", "sfx-level-finished-jingle"},
    {"sfx-key-unlock-padlock.ogg", "sfx-key-unlock-padlock"},
    {"sfx-shuffle-ready.ogg", "sfx-shuffle-ready"},
    {"sfx-shuffle-used.ogg", "sfx-shuffle-used"},
    {"sfx-powerup-ready.ogg", "sfx-powerup-ready"},
    {"sfx-powerup-axe.ogg", "sfx-powerup-axe"},
    {"sfx-powerup-bomb.ogg", "sfx-powerup-bomb"},
    {"sfx-powerup-bow-and_arrow.ogg", "sfx-powerup-bow-and_arrow"},
    {"sfx-powerup-mega-bomb.ogg", "sfx-powerup-mega-bomb"},
    {"sfx-task-complete.ogg", "sfx-task-complete"},
    {"sfx-breaking-box-tile.ogg", "sfx_box_breaking"},
    {"sfx-breaking-rock-tile.ogg", "sfx-breaking-rock-tile"},
    {"sfx-breaking-chain-tile.ogg", "sfx_chain_breaking"},
    {"sfx-breaking-ice-tile.ogg", "sfx-breaking-ice-tile"},
    {"sfx-fuse-bomb.ogg", "sfx-fuse-bomb"},
    {"sfx-bomb-explode.ogg", "sfx-bomb-explode"},
    {"sfx-construction-animation.ogg", "sfx-construction-animation"},
    {"sfx-building-icon-buy.ogg", "sfx-building-icon-buy"},
    {"sfx-building-icon-no-gold.ogg", "sfx-building-icon-no-gold"},
    {"sfx-collect-gold-chest.ogg", "sfx-collect-gold-chest"},
    {"sfx-mouse-hover.ogg", "sfx-mouse-hover"},
    {"sfx-results-coin-falling.ogg", "sfx-results-coin-falling"},
    {"sfx-unlocked-awards.ogg", "sfx-unlocked-awards"},
}};

// The file of the effect the game plays by this name; null for a name it does not know.
inline const TGameSfxFile* FindGameSfxFile(std::string_view name) {
  const auto* file = std::find_if(kGameSfxFiles.begin(), kGameSfxFiles.end(),
                                  [name](const TGameSfxFile& entry) { return entry.Name == name; });
  return file != kGameSfxFiles.end() ? file : nullptr;
}
