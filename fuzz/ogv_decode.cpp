// Fuzz target: arbitrary bytes through the Theora video decoder: opened, every frame decoded (converted
// while the picture is of a size a game video may have), rewound and decoded again in part.
#include "platform/internal/bsl_theora_decoder.h"

#include <cstddef>
#include <cstdint>

namespace {

// Larger pictures are decoded without converting, so a run is not spent filling memory.
constexpr int kMaxConvertedPixels = 1 << 20;
constexpr int kFramesAfterRewind = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  bsl::TTheoraDecoder decoder;
  if (!decoder.Open(std::vector<uint8_t>(data, data + size))) return 0;
  bsl::TImage image;
  bsl::TImage* target = decoder.Width() * decoder.Height() <= kMaxConvertedPixels ? &image : nullptr;
  while (decoder.DecodeNext(target)) {
  }
  if (decoder.Rewind())
    for (int frame = 0; frame < kFramesAfterRewind && decoder.DecodeNext(target); ++frame) {
    }
  return 0;
}
