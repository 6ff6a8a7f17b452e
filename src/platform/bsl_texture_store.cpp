// The texture list: records, power-of-two padding, upload to the device, and the pixels kept while no
// device is open.
#include "platform/internal/bsl_texture_store.h"
#include "platform/internal/bsl_core.h"
#include "platform/internal/bsl_render2d_state.h"

#include <algorithm>
#include <memory>

namespace bsl {

namespace {

// The record is held through unique_ptr, so its address stays the same while Entries grows. Pixels
// is non-empty only while no device texture holds the data. Serial is unique per NewTexture and
// never reused, so a new record at a reused address still gets a different serial.
struct TEntry {
  std::unique_ptr<bslTTexture> Texture;
  std::vector<uint32_t> Pixels;  // padded pixels while no device holds them
  uint64_t Serial = 0;
};

struct TStore {
  std::vector<TEntry> Entries;
  bslTTexture* Default = nullptr;
  uint64_t LastSerial = 0;
};

// Built on first use, and shared by every texture function here.
TStore& Store() {
  static TStore store;
  return store;
}

// A linear search; nullptr or a pointer not in the list gives nullptr.
TEntry* Find(const bslTTexture* texture) {
  for (TEntry& entry : Store().Entries)
    if (entry.Texture.get() == texture) return &entry;
  return nullptr;
}

// For the sizes FillTexture allows: 0 and 1 give 1, 100 gives 128, 128 stays 128.
uint32_t NextPowerOfTwo(uint32_t value) {
  uint32_t pot = 1;
  while (pot < value) pot <<= 1;
  return pot;
}

// The edge pixels are repeated into the padding so filtering at the image border sees no foreign colour.
std::vector<uint32_t> Pad(const TImage& image, uint32_t width, uint32_t height) {
  const auto w = static_cast<uint32_t>(image.Width), h = static_cast<uint32_t>(image.Height);
  if (width == w && height == h) return image.Pixels;
  std::vector<uint32_t> padded(static_cast<size_t>(width) * height);
  for (uint32_t y = 0; y < height; ++y) {
    const uint32_t* source = image.Pixels.data() + static_cast<size_t>(std::min(y, h - 1)) * w;
    uint32_t* row = padded.data() + static_cast<size_t>(y) * width;
    std::copy(source, source + w, row);
    std::fill(row + w, row + width, source[w - 1]);
  }
  return padded;
}

// Frame 0 spans only the used fraction U x V, so the padding is never sampled.
void SetWholeFrame(bslTTexture& texture) {
  texture.FramesCoord.assign(4, {});
  texture.FramesCoord[0] = {0, 0};
  texture.FramesCoord[1] = {texture.U, 0};
  texture.FramesCoord[2] = {texture.U, texture.V};
  texture.FramesCoord[3] = {0, texture.V};
}

// Skips records never filled, and records whose pixels were already handed over. After upload the
// device owns the data, so the kept copy is released.
void Upload(TRenderDevice& device, TEntry& entry) {
  bslTTexture& texture = *entry.Texture;
  if (texture.StoredWidth == 0 || entry.Pixels.empty()) return;
  texture.ID = device.CreateTexture(static_cast<int>(texture.StoredWidth), static_cast<int>(texture.StoredHeight),
                                    entry.Pixels.data(), (texture.Flags & TEX_FILTER_LINEAR) != 0,
                                    (texture.Flags & TEX_CLAMP) != 0);
  entry.Pixels.clear();
  entry.Pixels.shrink_to_fit();
}

}  // namespace

// The record stays empty (ID 0, StoredWidth 0) until FillTexture. Serials start at 1, so 0 from
// TextureSerial means the record is not in the list.
bslTTexture* NewTexture() {
  TEntry entry;
  entry.Texture = std::make_unique<bslTTexture>();
  entry.Serial = ++Store().LastSerial;
  return Store().Entries.emplace_back(std::move(entry)).Texture.get();
}

uint64_t TextureSerial(const bslTTexture* texture) {
  const TEntry* entry = Find(texture);
  return entry ? entry->Serial : 0;
}

// An invalid image is refused with no change. For example, 100 x 60 with TEX_CONVERT_TO_POT gives
// a stored size of 128 x 64, U 0.78125 and V 0.9375.
void FillTexture(bslTTexture* texture, const TImage& image, uint32_t flags) {
  TEntry* entry = Find(texture);
  if (!entry || image.Width <= 0 || image.Height <= 0 || image.Width > 0xFFFF || image.Height > 0xFFFF ||
      image.Pixels.size() != static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height))
    return;
  const bool pot = (flags & TEX_CONVERT_TO_POT) != 0;
  const uint32_t storedWidth = pot ? NextPowerOfTwo(static_cast<uint32_t>(image.Width)) : image.Width;
  const uint32_t storedHeight = pot ? NextPowerOfTwo(static_cast<uint32_t>(image.Height)) : image.Height;
  const bool sameSize = texture->Width == image.Width && texture->Height == image.Height &&
                        texture->StoredWidth == storedWidth && texture->StoredHeight == storedHeight;
  std::vector<uint32_t> padded = Pad(image, storedWidth, storedHeight);

  TextureChanging(texture);
  texture->Width = static_cast<uint16_t>(image.Width);
  texture->Height = static_cast<uint16_t>(image.Height);
  texture->StoredWidth = storedWidth;
  texture->StoredHeight = storedHeight;
  texture->U = static_cast<float>(image.Width) / static_cast<float>(storedWidth);
  texture->V = static_cast<float>(image.Height) / static_cast<float>(storedHeight);
  texture->Flags = flags;
  // Frames set by tex_SetFrameSize survive a refill of the same size; a new size resets them to
  // the whole frame.
  if (!sameSize || texture->FramesCoord.size() < 4) SetWholeFrame(*texture);

  TRenderDevice* device = ActiveDevice();
  // The same size on an uploaded texture is updated in place and keeps its ID. Otherwise the old
  // device texture is deleted and the pixels are kept, then uploaded at once if a device is open.
  if (device && texture->ID != 0 && sameSize) {
    device->UpdateTexture(texture->ID, static_cast<int>(storedWidth), static_cast<int>(storedHeight), padded.data());
    return;
  }
  if (device && texture->ID != 0) device->DeleteTexture(texture->ID);
  texture->ID = 0;
  entry->Pixels = std::move(padded);
  if (device) Upload(*device, *entry);
}

// Returns a copy: read back from the device when uploaded, otherwise the kept pixels, which are
// empty when there is no record.
std::vector<uint32_t> StoredPixels(const bslTTexture* texture) {
  const TEntry* entry = Find(texture);
  if (!entry) return {};
  TRenderDevice* device = ActiveDevice();
  if (device && texture->ID != 0) {
    FlushBatch();  // drawing still batched may target this texture
    return device->ReadTexture(texture->ID, static_cast<int>(texture->StoredWidth),
                               static_cast<int>(texture->StoredHeight));
  }
  return entry->Pixels;
}

// Pointers not in the list are ignored. Erasing the entry destroys the record, so every copy of
// the pointer dangles afterwards. Clearing Default lets the next TexturesDeviceOpened make a new
// one.
void FreeTexture(bslTTexture* texture) {
  auto& entries = Store().Entries;
  auto it = std::find_if(entries.begin(), entries.end(), [&](const TEntry& e) { return e.Texture.get() == texture; });
  if (it == entries.end()) return;
  TextureChanging(texture);
  SurfaceDeleted(texture);
  if (TRenderDevice* device = ActiveDevice(); device && texture->ID != 0) device->DeleteTexture(texture->ID);
  if (Store().Default == texture) Store().Default = nullptr;
  entries.erase(it);
}

void FreeAllTextures() {
  while (!Store().Entries.empty()) FreeTexture(Store().Entries.back().Texture.get());
}

// Uploads every record that holds kept pixels. The default texture is made once, after that loop,
// and FillTexture uploads it itself.
void TexturesDeviceOpened() {
  TRenderDevice* device = ActiveDevice();
  if (!device) return;
  for (TEntry& entry : Store().Entries)
    if (entry.Texture->ID == 0) Upload(*device, entry);
  if (!Store().Default) {
    bslTTexture* texture = NewTexture();
    FillTexture(texture, TImage{4, 4, std::vector<uint32_t>(16, 0xFFFFFFFFu)}, TEX_CLAMP);
    Store().Default = texture;
  }
}

// Reads each device texture back into Pixels before deleting it, so its contents survive. ID 0
// marks it for upload when a device opens again.
void TexturesDeviceClosing() {
  TRenderDevice* device = ActiveDevice();
  if (!device) return;
  for (TEntry& entry : Store().Entries) {
    bslTTexture& texture = *entry.Texture;
    if (texture.ID == 0) continue;
    entry.Pixels = device->ReadTexture(texture.ID, static_cast<int>(texture.StoredWidth),
                                       static_cast<int>(texture.StoredHeight));
    device->DeleteTexture(texture.ID);
    texture.ID = 0;
  }
}

// Returns nullptr until the first TexturesDeviceOpened, and again after the default is freed.
bslTTexture* DefaultTexture() { return Store().Default; }

}  // namespace bsl
