// A picture of a track's waveform, to look at an effect without listening to it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// PNG bytes: the lowest and highest sample of each column, full scale at the top and bottom edges.
std::vector<uint8_t> PlotWaveform(std::span<const float> samples, int width, int height);
