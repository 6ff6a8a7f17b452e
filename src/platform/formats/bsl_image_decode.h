// Picture decoders (PNG, JPEG, TGA) into RGBA images, chosen by file extension; no device needed.
#pragma once

#include "platform/formats/bsl_image.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace bsl {

// Headers may claim any size; larger pictures are refused before anything is allocated.
constexpr uint32_t kMaxImageSide = 8192;
constexpr uint64_t kMaxImagePixels = uint64_t{16} << 20;  // 64 MB of pixels
bool ImageSizeAllowed(uint64_t width, uint64_t height);

// "png", "jpg"/"jpeg" or "tga", with or without the dot, any case. Nothing for other extensions or bad data.
std::optional<TImage> DecodeImage(std::span<const uint8_t> bytes, const std::string& extension);

std::optional<TImage> DecodePng(std::span<const uint8_t> bytes);
std::optional<TImage> DecodeJpeg(std::span<const uint8_t> bytes);
std::optional<TImage> DecodeTga(std::span<const uint8_t> bytes);

// Pixels whose colour equals the key (0xRRGGBB) become fully transparent; TEX_NO_COLORKEY changes nothing.
void ApplyColorKey(TImage& image, uint32_t colorKey);
// TEX_CALCULATE_ALPHA: fully transparent pixels take the average colour of their visible neighbours
// (alpha unchanged), so linear filtering does not bleed a dark fringe into the edges of shapes.
void FillTransparentColors(TImage& image);

}  // namespace bsl
