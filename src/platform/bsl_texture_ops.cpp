// Texture operations on records of the list: empty textures, deletion, frames, pixel access, the default.
#include "platform/bsl_textures.h"
#include "platform/internal/bsl_core.h"
#include "platform/internal/bsl_render2d_state.h"
#include "platform/internal/bsl_texture_store.h"

#include <algorithm>

// Sizes outside 1..65535 give nullptr, because Width and Height are uint16_t and FillTexture
// refuses the same range.
bslTTexture* tex_CreateZero(int width, int height, uint32_t color, uint32_t flags) {
  if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return nullptr;
  // The colour is 0xAARRGGBB.
  const uint32_t rgba = bsl::PackColor(color & 0xFFFFFF, static_cast<uint8_t>(color >> 24));
  bsl::TImage image{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, rgba)};
  bslTTexture* texture = bsl::NewTexture();
  bsl::FillTexture(texture, image, flags);
  return texture;
}

void tex_Del(bslTTexture*& texture) {
  // The default texture stands in for failed loads and is shared: releasing such a load keeps it.
  if (texture && texture != bsl::DefaultTexture()) bsl::FreeTexture(texture);
  texture = nullptr;
}

void tex_SetFrameSize(bslTTexture* texture, uint16_t frameWidth, uint16_t frameHeight) {
  if (!texture || frameWidth == 0 || frameHeight == 0 || texture->StoredWidth == 0) return;
  const int cols = texture->Width / frameWidth;
  const int rows = texture->Height / frameHeight;
  // Cuts away earlier frames but keeps the four corners of frame 0.
  texture->FramesCoord.resize(4);  // frame 0 is the whole texture
  const float du = static_cast<float>(frameWidth) / static_cast<float>(texture->StoredWidth);
  const float dv = static_cast<float>(frameHeight) / static_cast<float>(texture->StoredHeight);
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      const float u = col * du, v = row * dv;
      texture->FramesCoord.push_back({u, v});
      texture->FramesCoord.push_back({u + du, v});
      texture->FramesCoord.push_back({u + du, v + dv});
      texture->FramesCoord.push_back({u, v + dv});
    }
}

// Reads the padded pixels, from the device or from the kept copy, then copies the first Width
// pixels of each stored row. It returns an empty vector when there is no record or the stored
// buffer is short.
std::vector<uint32_t> tex_GetData(bslTTexture* texture) {
  if (!texture) return {};
  const std::vector<uint32_t> stored = bsl::StoredPixels(texture);
  const size_t width = texture->Width, height = texture->Height, storedWidth = texture->StoredWidth;
  if (stored.size() < storedWidth * texture->StoredHeight || width > storedWidth) return {};
  std::vector<uint32_t> pixels(width * height);
  for (size_t y = 0; y < height; ++y)
    std::copy_n(stored.begin() + static_cast<std::ptrdiff_t>(y * storedWidth), width,
                pixels.begin() + static_cast<std::ptrdiff_t>(y * width));
  return pixels;
}

void tex_SetData(bslTTexture* texture, const std::vector<uint32_t>& pixels) {
  // Any other pixel count is ignored. Refilling with the record's own flags keeps the size the
  // same, so FillTexture updates the device texture in place and keeps the frames.
  if (!texture || pixels.size() != static_cast<size_t>(texture->Width) * texture->Height) return;
  bsl::FillTexture(texture, bsl::TImage{texture->Width, texture->Height, pixels}, texture->Flags);
}

bslTTexture* tex_Default() { return bsl::DefaultTexture(); }

void tex_Blur(bslTTexture* texture, int radius, int passes) {
  if (!texture || radius <= 0 || passes <= 0) return;
  // Batched drawing is flushed before the device changes the texture, and the target is bound
  // again afterwards. The blur covers the whole stored size, padding included. Without an open
  // device the texture stays as it is.
  bsl::FlushBatch();
  if (bsl::TRenderDevice* device = bsl::ActiveDevice())
    device->BlurTexture(texture->ID, static_cast<int>(texture->StoredWidth), static_cast<int>(texture->StoredHeight),
                        radius, passes);
  bsl::BindTarget();
}
