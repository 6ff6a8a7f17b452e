// JPEG decoding with libturbojpeg.
#include "platform/formats/bsl_image_decode.h"

#include <turbojpeg.h>

#include <memory>

namespace bsl {

namespace {

struct TTurboFree {
  void operator()(void* handle) const { tjDestroy(handle); }
};

}  // namespace

std::optional<TImage> DecodeJpeg(std::span<const uint8_t> bytes) {
  std::unique_ptr<void, TTurboFree> handle(tjInitDecompress());
  if (!handle || bytes.empty()) return std::nullopt;
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (tjDecompressHeader3(handle.get(), bytes.data(), bytes.size(), &width, &height, &subsampling, &colorspace) != 0 ||
      width <= 0 || height <= 0 || !ImageSizeAllowed(static_cast<uint64_t>(width), static_cast<uint64_t>(height)))
    return std::nullopt;

  TImage image;
  image.Width = width;
  image.Height = height;
  image.Pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  // A truncated file only raises a warning and comes out grey at the bottom: treat it as damaged.
  // A progressive file can hold endless scans; limit them so a bad file cannot stall the loader.
  int flags = TJFLAG_STOPONWARNING;
#ifdef TJFLAG_LIMITSCANS
  flags |= TJFLAG_LIMITSCANS;
#endif
  if (tjDecompress2(handle.get(), bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(image.Pixels.data()),
                    width, 0, height, TJPF_RGBA, flags) != 0)
    return std::nullopt;
  return image;
}

}  // namespace bsl
