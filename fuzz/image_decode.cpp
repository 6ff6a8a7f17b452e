// Fuzzes the picture decoders: the first byte picks PNG, JPEG or TGA, the rest is the file.
#include "platform/formats/bsl_image_decode.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static const char* const kExtensions[] = {"png", "jpg", "tga"};
  const std::span<const uint8_t> bytes(data + 1, size - 1);
  std::optional<bsl::TImage> image = bsl::DecodeImage(bytes, kExtensions[data[0] % 3]);
  if (!image) return 0;
  if (image->Pixels.size() != static_cast<size_t>(image->Width) * static_cast<size_t>(image->Height)) std::abort();
  bsl::ApplyColorKey(*image, 0x000000);
  bsl::FillTransparentColors(*image);
  return 0;
}
