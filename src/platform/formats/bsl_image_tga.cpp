// TGA decoding with stb_image, built with the TGA reader only.
#include "platform/formats/bsl_image_decode.h"

#include <climits>
#include <cstring>
#include <memory>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 16384
#include <stb_image.h>

namespace bsl {

namespace {

struct TStbFree {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

// The reader pads a short file with zeros; a file too short for the pixels its header announces is
// damaged, and refusing it up front also keeps a tiny file from costing a giant decode.
bool LongEnoughForItsHeader(std::span<const uint8_t> bytes) {
  if (bytes.size() < 18) return false;
  auto u16 = [&](size_t at) { return static_cast<uint64_t>(bytes[at] | (bytes[at + 1] << 8)); };
  const uint64_t idLength = bytes[0], hasPalette = bytes[1], type = bytes[2];
  const uint64_t paletteEntries = u16(5), paletteBits = bytes[7];
  const uint64_t pixels = u16(12) * u16(14), bytesPerPixel = (bytes[16] + 7u) / 8u;
  uint64_t needed = 18 + idLength + (hasPalette ? paletteEntries * ((paletteBits + 7) / 8) : 0);
  // A run-length packet holds at most 128 pixels in one count byte and one pixel.
  needed += type >= 8 ? (pixels + 127) / 128 * (1 + bytesPerPixel) : pixels * bytesPerPixel;
  return bytes.size() >= needed;
}

}  // namespace

std::optional<TImage> DecodeTga(std::span<const uint8_t> bytes) {
  if (bytes.size() > INT_MAX || !LongEnoughForItsHeader(bytes)) return std::nullopt;
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) ||
      !ImageSizeAllowed(static_cast<uint64_t>(width), static_cast<uint64_t>(height)))
    return std::nullopt;
  std::unique_ptr<stbi_uc, TStbFree> pixels(stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4));
  if (!pixels) return std::nullopt;

  TImage image;
  image.Width = width;
  image.Height = height;
  image.Pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  std::memcpy(image.Pixels.data(), pixels.get(), image.Pixels.size() * 4);
  return image;
}

}  // namespace bsl
