// Reads the engine font description from memory, trusting none of its counts.
#include "platform/formats/bsl_font_file.h"

#include <cstring>

namespace bsl {

namespace {

// The magic text at the start of the data; only its characters are compared, not a terminating
// zero.
constexpr char kIdent[] = "BSL_FONT_INFO";
constexpr size_t kIdentSize = sizeof(kIdent) - 1;
// The fixed header is the ident, then page count and glyph count (two bytes each), then MaxHeight
// and MaxShiftY (four bytes each), then four padding bytes.
constexpr size_t kHeaderSize = kIdentSize + 2 + 2 + 4 + 4 + 4;
// One glyph record: code point 4, page 2, two skipped bytes, width 1, height 1, three shifts of 4
// each, and four corners of two floats each (32), which totals 54.
constexpr size_t kGlyphRecordSize = 54;

// Little-endian fields from a buffer whose size every read is checked against.
class TByteReader {
 public:
  TByteReader(const uint8_t* data, size_t size) : FData(data), FSize(size) {}

  // The reads below do no bounds check of their own; ParseFontInfo checks the header size and the
  // record count before any read.
  size_t Remaining() const { return FSize - FPos; }
  void Skip(size_t bytes) { FPos += bytes; }
  uint8_t U8() { return FData[FPos++]; }
  uint16_t U16() { return static_cast<uint16_t>(Unsigned(2)); }
  uint32_t U32() { return static_cast<uint32_t>(Unsigned(4)); }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  float F32() {
    const uint32_t bits = U32();
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
  }

 private:
  uint64_t Unsigned(int bytes) {
    uint64_t value = 0;
    // Byte i lands in bits 8*i and up, so the bytes 0x34 0x12 read as 0x1234.
    for (int i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(FData[FPos++]) << (8 * i);
    return value;
  }

  const uint8_t* FData;
  size_t FSize;
  size_t FPos = 0;
};

}  // namespace

std::optional<TFontInfo> ParseFontInfo(const uint8_t* data, size_t size) {
  if (!data || size < kHeaderSize || std::memcmp(data, kIdent, kIdentSize) != 0) return std::nullopt;
  TByteReader reader(data, size);
  reader.Skip(kIdentSize);
  TFontInfo info;
  info.Pages = reader.U16();
  const uint16_t chars = reader.U16();
  info.MaxHeight = reader.I32();
  info.MaxShiftY = reader.I32();
  for (uint8_t& padding : info.Padding) padding = reader.U8();
  // Dividing avoids overflow in chars * 54. With 100 bytes after the header, 100 / 54 is 1, so a
  // count of 2 is refused.
  if (reader.Remaining() / kGlyphRecordSize < chars) return std::nullopt;

  for (uint16_t i = 0; i < chars; ++i) {
    const uint32_t codePoint = reader.U32();
    TFontGlyph glyph;
    glyph.Page = reader.U16();
    reader.Skip(2);
    glyph.Width = reader.U8();
    glyph.Height = reader.U8();
    glyph.ShiftX = reader.I32();
    glyph.ShiftY = reader.I32();
    glyph.ShiftP = reader.I32();
    for (bslTPoint2D& corner : glyph.TexCoords) {
      corner.X = reader.F32();
      corner.Y = reader.F32();
    }
    // A dropped record has still used its 54 bytes. A repeated code point overwrites the earlier
    // glyph.
    if (codePoint < kFontMaxCodePoint && glyph.Page < info.Pages) info.Glyphs[codePoint] = glyph;
  }
  return info;
}

}  // namespace bsl
