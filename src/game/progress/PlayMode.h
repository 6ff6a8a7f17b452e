// The play mode a profile keeps and a board is played in.
#pragma once

#include "engine/graphics/jwlEnumWords.h"

#include <cstdint>

enum TMatchMode : uint8_t { mmNone = 0, mmSwap = 1, mmPop = 2, mmChain = 3 };
// The modes a level is played in; mmNone (no mode chosen yet) has no word.
inline constexpr TEnumWords<TMatchMode, 3> kMatchModeWords = {{{mmSwap, "swap"}, {mmPop, "pop"}, {mmChain, "chain"}}};
