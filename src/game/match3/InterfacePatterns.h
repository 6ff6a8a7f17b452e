// The names of the "interface" pictures the board's power-up tools draw, each spelled once.
#pragma once

#include <array>
#include <string_view>

namespace InterfacePattern {

inline constexpr std::string_view kAxe = "powerup_hammer";
inline constexpr std::string_view kBomb = "powerup_bomb";
inline constexpr std::string_view kBombSpikes = "powerup_bombspikes";
inline constexpr std::string_view kArrow = "arrow_anime";

inline constexpr std::array<std::string_view, 4> kTools = {kAxe, kBomb, kBombSpikes, kArrow};

}  // namespace InterfacePattern
