// PNG encoding through libspng.
#include "engine/graphics/jwlPng.h"

#include "engine/graphics/jwlStream.h"

#include <spng.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The unique_ptr deleters free the context and the malloc'd output on every path, including
// exceptions thrown by Check.
struct TSpngFree {
  void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};

struct TMallocFree {
  void operator()(void* block) const { std::free(block); }
};

// libspng reports success as 0. Any other code becomes an EJWLError carrying libspng's message.
void Check(int result) {
  if (result != 0) throw EJWLError(std::string("PNG encoding failed: ") + spng_strerror(result));
}

}  // namespace

std::vector<uint8_t> JWLEncodePng(int width, int height, std::span<const uint32_t> pixels) {
  // The pixel count is checked before an encoder is created. The product is computed in size_t, so
  // large sizes do not overflow int. Example: 4 x 3 needs exactly 12 pixels.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    throw EJWLError("PNG encoding failed: " + std::to_string(pixels.size()) + " pixels for a " +
                    std::to_string(width) + " x " + std::to_string(height) + " picture");
  std::unique_ptr<spng_ctx, TSpngFree> ctx(spng_ctx_new(SPNG_CTX_ENCODER));
  if (!ctx) throw EJWLError("PNG encoding failed: out of memory");
  // Output goes to an internal buffer rather than a file.
  Check(spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1));
  spng_ihdr header{};
  header.width = static_cast<uint32_t>(width);
  header.height = static_cast<uint32_t>(height);
  // 8 bits per channel with alpha, so each uint32_t supplies four bytes in memory order.
  header.bit_depth = 8;
  header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  Check(spng_set_ihdr(ctx.get(), &header));
  // Finalizing writes the closing chunks, so the buffer holds a complete PNG.
  Check(spng_encode_image(ctx.get(), pixels.data(), pixels.size_bytes(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));
  size_t size = 0;
  int error = 0;
  // The caller takes over the buffer, which is released with free after its bytes are copied into
  // the returned vector.
  std::unique_ptr<void, TMallocFree> buffer(spng_get_png_buffer(ctx.get(), &size, &error));
  Check(error);
  if (!buffer) throw EJWLError("PNG encoding failed: no output");
  const auto* bytes = static_cast<const uint8_t*>(buffer.get());
  return {bytes, bytes + size};
}
