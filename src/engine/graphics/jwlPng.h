// PNG encoding of 32-bit RGBA pixels, for atlases that are saved with their picture.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Pixels are Width x Height, top row first, byte order R, G, B, A; throws EJWLError when encoding fails.
std::vector<uint8_t> JWLEncodePng(int width, int height, std::span<const uint32_t> pixels);
