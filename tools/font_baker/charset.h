// The characters every baked font covers.
#pragma once

#include <cstdint>
#include <vector>

// The printable characters of Windows-1252 as Unicode code points, ascending by their 1252 byte:
// ASCII from the space on, the typographic marks and the euro sign of 0x80-0x9F, and Latin-1.
std::vector<uint32_t> Windows1252Printable();
