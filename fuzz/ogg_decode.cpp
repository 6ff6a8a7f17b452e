// Fuzz target: arbitrary bytes through the Ogg Vorbis decoder, read once, rewound and read whole.
#include "platform/formats/bsl_sound_decoder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto decoder = bsl::OpenSoundDecoder(".ogg", std::vector<uint8_t>(data, data + size));
  if (!decoder) return 0;
  int16_t pcm[2 * 512];
  while (decoder->Read(pcm, 512) > 0) {
  }
  if (decoder->Rewind()) bsl::DecodeAll(*decoder);
  return 0;
}
