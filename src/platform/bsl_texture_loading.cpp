// Loading textures from files and memory, at once or through the background resource queue.
#include "platform/bsl_textures.h"

#include "platform/bsl_file.h"
#include "platform/bsl_log.h"
#include "platform/formats/bsl_image_decode.h"
#include "platform/internal/bsl_archive.h"
#include "platform/internal/bsl_file_names.h"
#include "platform/internal/bsl_resources_internal.h"
#include "platform/internal/bsl_texture_store.h"

#include <functional>
#include <optional>

namespace {

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// Decodes and applies the colour key and alpha flag; logs a picture that cannot be decoded. Any thread.
std::optional<bsl::TImage> Decode(std::span<const uint8_t> bytes, const std::string& extension, uint32_t colorKey,
                                  uint32_t flags, const std::string& name) {
  std::optional<bsl::TImage> image = bsl::DecodeImage(bytes, extension);
  if (!image) {
    log_Add("Unable to load texture: " + Quoted(name));
    return std::nullopt;
  }
  bsl::ApplyColorKey(*image, colorKey);
  if (flags & TEX_CALCULATE_ALPHA) bsl::FillTransparentColors(*image);
  return image;
}

std::optional<bsl::TImage> ReadAndDecode(const std::string& fileName, uint32_t colorKey, uint32_t flags) {
  bslTMemory memory;
  if (!mem_LoadFromFile(memory, fileName)) {
    log_Add("Cannot read " + Quoted(fileName));
    return std::nullopt;
  }
  return Decode(memory.Memory, bsl::LowerExtension(fileName), colorKey, flags, fileName);
}

// What a queued record holds when its file could not be loaded: the default texture's picture.
bsl::TImage DefaultImage() {
  bsl::TImage image;
  image.Width = image.Height = 4;
  image.Pixels.assign(16, 0xFFFFFFFFu);
  return image;
}

void Fill(bslTTexture* texture, const bsl::TImage& image, uint32_t flags, const std::string& name) {
  bsl::FillTexture(texture, image, flags);
  log_Add("Texture loaded: " + Quoted(name));
}

// Main thread: a new record now, or the default texture when there is nothing to show.
bslTTexture* Upload(const std::optional<bsl::TImage>& image, uint32_t flags, const std::string& name) {
  if (!image) return tex_Default();
  bslTTexture* texture = bsl::NewTexture();
  Fill(texture, *image, flags, name);
  return texture;
}

// Queued mode: the record comes back empty at once and is filled by res_Proc, unless it was freed by then.
bslTTexture* Enqueue(std::function<std::optional<bsl::TImage>()> load, uint32_t flags, const std::string& name) {
  bslTTexture* texture = bsl::NewTexture();
  const uint64_t serial = bsl::TextureSerial(texture);
  bsl::QueueResource([texture, serial, flags, name, load = std::move(load)]() -> bsl::THandOver {
    return [texture, serial, flags, name, image = load()] {
      if (bsl::TextureSerial(texture) != serial) return;
      if (image)
        Fill(texture, *image, flags, name);
      else
        bsl::FillTexture(texture, DefaultImage(), flags);
    };
  });
  return texture;
}

const std::string kMemoryName = "From memory";

}  // namespace

bslTTexture* tex_LoadFromFile(const std::string& fileName, uint32_t transparentColor, uint32_t flags) {
  if (!bsl::ResourceQueueActive()) return Upload(ReadAndDecode(fileName, transparentColor, flags), flags, fileName);
  // The worker opens the archive this thread has open, so the name is looked up in the same place.
  return Enqueue(
      [fileName, transparentColor, flags, archive = bsl::CurrentArchive()] {
        bsl::TArchiveScope scope(archive);
        return ReadAndDecode(fileName, transparentColor, flags);
      },
      flags, fileName);
}

bslTTexture* tex_LoadFromMemory(const void* data, size_t size, const std::string& extension,
                                uint32_t transparentColor, uint32_t flags) {
  const auto* first = static_cast<const uint8_t*>(data);
  std::span<const uint8_t> bytes(first, data ? size : 0);
  if (!bsl::ResourceQueueActive())
    return Upload(Decode(bytes, extension, transparentColor, flags, kMemoryName), flags, kMemoryName);
  return Enqueue(
      [copy = std::vector<uint8_t>(bytes.begin(), bytes.end()), extension, transparentColor, flags] {
        return Decode(copy, extension, transparentColor, flags, kMemoryName);
      },
      flags, kMemoryName);
}
