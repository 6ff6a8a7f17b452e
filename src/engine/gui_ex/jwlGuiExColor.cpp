// Packing a float colour into bytes and back.
#include "engine/gui_ex/jwlGuiExColor.h"

namespace {

// Out-of-range values are clamped before rounding, so 0.5 gives 128 and 1.5 gives 255.
uint32_t ChannelByte(float value) { return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

float ByteChannel(uint32_t packed, int shift) { return static_cast<float>((packed >> shift) & 0xFF) / 255.0f; }

}  // namespace

uint32_t TJWLLayerColor::Packed() const {
  // Alpha sits in the top byte, then red, green and blue.
  return ChannelByte(Alpha) << 24 | ChannelByte(Red) << 16 | ChannelByte(Green) << 8 | ChannelByte(Blue);
}

// This reverses Packed(), up to rounding to 1/255.
void TJWLLayerColor::SetPacked(uint32_t packed) {
  Alpha = ByteChannel(packed, 24);
  Red = ByteChannel(packed, 16);
  Green = ByteChannel(packed, 8);
  Blue = ByteChannel(packed, 0);
}
