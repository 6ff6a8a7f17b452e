// The list of every "gameobjects" picture the board draws.
#include "game/match3/BoardPatterns.h"

namespace BoardPattern {

// Plain concatenation with no separator, the number written in decimal: "rock" and 2 give "rock2",
// "token_special_" and 1 give "token_special_1".
std::string Numbered(std::string_view base, int32_t number) { return std::string(base) + std::to_string(number); }

std::vector<std::string> All() {
  std::vector<std::string> names;
  // The 13 single names come first, then the 17 frame pieces, then the numbered families. That
  // makes 13 + 17 + 20 = 50 names with the current counts.
  for (const std::string_view name : {kTab, kTabFocused, kPadLock, kPadLockGlow, kKey, kKeyGlow, kChest, kChestClosed,
                                      kChestOpen, kBomb, kOnboardPowerUp, kOnboardPowerUpGlow, kArrow})
    names.emplace_back(name);
  names.insert(names.end(), kFramePieces.begin(), kFramePieces.end());
  // Numbers run from 1 up to Count inclusive, so a family whose Count is 0 or negative adds no
  // names.
  for (const TFamily& family : kFamilies)
    for (int32_t number = 1; number <= family.Count; ++number) names.push_back(Numbered(family.Base, number));
  return names;
}

}  // namespace BoardPattern
