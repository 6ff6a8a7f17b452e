// The texture list: records made from decoded pixels, padded and uploaded to the device.
#pragma once

#include "platform/bsl_types.h"
#include "platform/formats/bsl_image.h"

#include <cstdint>
#include <vector>

namespace bsl {

// An empty record registered in the texture list (filled later by a queued load).
bslTTexture* NewTexture();
// Tells records apart over time: a freed record's address may come back for a new one, its serial never
// does. 0 when the record is not in the list.
uint64_t TextureSerial(const bslTTexture* texture);
// Pads (TEX_CONVERT_TO_POT), uploads and fills the record; the record keeps the image size.
void FillTexture(bslTTexture* texture, const TImage& image, uint32_t flags);
// Frees every texture still in the list (platform shutdown).
void FreeAllTextures();
// Removes one record from the list and frees its device texture.
void FreeTexture(bslTTexture* texture);
// The padded pixels of a record (StoredWidth x StoredHeight), from the device or the list's own copy.
std::vector<uint32_t> StoredPixels(const bslTTexture* texture);
// A device opened: uploads the records kept in memory and makes the default texture.
void TexturesDeviceOpened();
// The device is about to close: the records keep their pixels in memory until the next device.
void TexturesDeviceClosing();
bslTTexture* DefaultTexture();

}  // namespace bsl
