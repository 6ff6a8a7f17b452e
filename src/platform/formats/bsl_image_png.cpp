// PNG decoding with libspng.
#include "platform/formats/bsl_image_decode.h"

#include <spng.h>

#include <memory>

namespace bsl {

namespace {

struct TSpngFree {
  // The deleter frees the context on every early return.
  void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

}  // namespace

std::optional<TImage> DecodePng(std::span<const uint8_t> bytes) {
  std::unique_ptr<spng_ctx, TSpngFree> context(spng_ctx_new(0));
  if (!context || bytes.empty()) return std::nullopt;
  // libspng refuses headers above these sides before it allocates anything.
  spng_set_image_limits(context.get(), kMaxImageSide, kMaxImageSide);
  // This caps a single chunk at 16 MiB and all stored chunk data at 64 MiB.
  spng_set_chunk_limits(context.get(), 16u << 20, 64u << 20);
  if (spng_set_png_buffer(context.get(), bytes.data(), bytes.size()) != 0) return std::nullopt;

  spng_ihdr header{};
  if (spng_get_ihdr(context.get(), &header) != 0 || !ImageSizeAllowed(header.width, header.height))
    return std::nullopt;
  size_t size = 0;
  // The decoded size must be exactly width*height*4 so it fills the uint32_t pixels with nothing
  // left over.
  if (spng_decoded_image_size(context.get(), SPNG_FMT_RGBA8, &size) != 0 ||
      size != uint64_t{header.width} * header.height * 4)
    return std::nullopt;

  TImage image;
  image.Width = static_cast<int>(header.width);
  image.Height = static_cast<int>(header.height);
  image.Pixels.resize(size / 4);
  // SPNG_DECODE_TRNS turns a tRNS chunk into alpha values.
  if (spng_decode_image(context.get(), image.Pixels.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0)
    return std::nullopt;
  return image;
}

}  // namespace bsl
