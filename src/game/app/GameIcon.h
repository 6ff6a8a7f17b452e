// The window's icon, drawn in code: a cut ruby, as the board's tokens are gems.
#pragma once

#include <cstdint>
#include <vector>

// A size x size RGBA picture (R, G, B, A bytes in memory), top row first, transparent around the gem.
std::vector<uint32_t> DrawGameIcon(int size);
