// Mono PCM to an Ogg Vorbis file in memory.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Variable bit rate at the quality (-0.1 to 1); a fixed stream serial number keeps the bytes the
// same from one run to the next. Throws std::runtime_error when the encoder refuses the settings.
std::vector<uint8_t> EncodeOggVorbis(std::span<const float> samples, int rate, float quality);
