// A Theora clip made on the spot for the video benchmark: moving stripes and a drifting gradient, so every
// frame differs from the one before all over the picture.
#pragma once

#include <cstdint>
#include <vector>

// width and height multiples of 16; 4:2:0; empty when the encoder refuses.
std::vector<uint8_t> MakeTheoraClip(int width, int height, int framesPerSecond, int frames);
