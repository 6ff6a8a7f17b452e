// The characters every baked font covers.
#include "charset.h"

#include "engine/graphics/jwlText.h"
#include "platform/bsl_utils.h"

std::vector<uint32_t> Windows1252Printable() {
  std::vector<uint32_t> codePoints;
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    if (byte == 0x7F) continue;
    const uint8_t raw = static_cast<uint8_t>(byte);
    const std::string utf8 = JWLAnsiToUtf8({&raw, 1});
    const uint32_t codePoint = utf8_GetID(utf8, 0, nullptr);
    // The bytes 1252 leaves undefined come back as C1 controls.
    if (codePoint >= 0x80 && codePoint < 0xA0) continue;
    codePoints.push_back(codePoint);
  }
  return codePoints;
}
