// Choosing a decoder by extension, and the colour key.
#include "platform/formats/bsl_image_decode.h"

#include "platform/bsl_types.h"
#include "platform/internal/bsl_file_names.h"

#include <algorithm>

namespace bsl {

// Both sides are at most 8192, so the 64-bit product cannot overflow. The pixel cap still refuses
// 8192x4096 and allows 4096x4096.
bool ImageSizeAllowed(uint64_t width, uint64_t height) {
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels;
}

std::optional<TImage> DecodeImage(std::span<const uint8_t> bytes, const std::string& extension) {
  // A bare "PNG" gets a dot first, so LowerExtension sees the same form as a file name. Its result
  // is then compared with dotless names.
  const std::string kind = LowerExtension(extension.find('.') == std::string::npos ? "." + extension : extension);
  if (kind == "png") return DecodePng(bytes);
  if (kind == "jpg" || kind == "jpeg") return DecodeJpeg(bytes);
  if (kind == "tga") return DecodeTga(bytes);
  return std::nullopt;
}

void ApplyColorKey(TImage& image, uint32_t colorKey) {
  if (colorKey == TEX_NO_COLORKEY) return;
  // The key is 0xRRGGBB, so the top byte is ignored.
  const uint8_t red = (colorKey >> 16) & 0xFF, green = (colorKey >> 8) & 0xFF, blue = colorKey & 0xFF;
  for (uint32_t& pixel : image.Pixels) {
    // The bytes are read in memory order R, G, B, A, matching TImage, whatever the machine's byte
    // order.
    auto* rgba = reinterpret_cast<uint8_t*>(&pixel);
    // Only alpha changes, so FillTransparentColors can still replace the keyed colour afterwards.
    if (rgba[0] == red && rgba[1] == green && rgba[2] == blue) rgba[3] = 0;
  }
}

void FillTransparentColors(TImage& image) {
  const int width = image.Width, height = image.Height;
  auto* pixels = reinterpret_cast<uint8_t*>(image.Pixels.data());
  // Only transparent pixels change, and only visible ones are read, so one pass in place is enough.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The offset is computed in size_t so large images do not overflow int.
      uint8_t* pixel = pixels + (static_cast<size_t>(y) * width + x) * 4;
      if (pixel[3] != 0) continue;
      unsigned sum[3] = {0, 0, 0}, count = 0;
      // The 3x3 block is clamped at the borders, so a corner pixel looks at four cells, itself
      // included but skipped as transparent.
      for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ++ny) {
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx) {
          const uint8_t* neighbour = pixels + (static_cast<size_t>(ny) * width + nx) * 4;
          if (neighbour[3] == 0) continue;
          for (int c = 0; c < 3; ++c) sum[c] += neighbour[c];
          ++count;
        }
      }
      // A transparent pixel with no visible neighbour keeps its colour.
      if (count == 0) continue;
      // For example, two visible neighbours with red 200 and 100 give red 150.
      for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>(sum[c] / count);
    }
  }
}

}  // namespace bsl
