// UTF-8 helpers: code points, lengths and copies counted in characters.
#include "platform/bsl_utils.h"

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Byte length and value bits of a lead byte; 0 for a byte that cannot start a character.
int SequenceLength(unsigned char lead, uint32_t& bits) {
  if (lead < 0x80) return bits = lead, 1;
  if (lead >= 0xC2 && lead <= 0xDF) return bits = lead & 0x1F, 2;
  if (lead >= 0xE0 && lead <= 0xEF) return bits = lead & 0x0F, 3;
  if (lead >= 0xF0 && lead <= 0xF4) return bits = lead & 0x07, 4;
  return 0;
}

// Byte offset of the character numbered symbol (from 0), or the text's size past the end.
size_t OffsetOfSymbol(const std::string& text, int symbol) {
  size_t pos = 0;
  for (int i = 0; i < symbol && pos < text.size(); ++i) utf8_GetID(text, pos, &pos);
  return pos;
}

}  // namespace

// A malformed sequence reads as U+FFFD and moves one byte on, so every byte is consumed exactly once.
uint32_t utf8_GetID(const std::string& text, size_t pos, size_t* nextPos) {
  if (pos >= text.size()) {
    if (nextPos) *nextPos = pos;
    return 0;
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  uint32_t code = 0;
  const int length = SequenceLength(bytes[pos], code);
  bool valid = length > 0 && pos + length <= text.size();
  for (int i = 1; valid && i < length; ++i) {
    valid = IsContinuation(bytes[pos + i]);
    code = (code << 6) | (bytes[pos + i] & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF.
  if (valid && length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) valid = false;
  if (valid && length == 4 && (code < 0x10000 || code > 0x10FFFF)) valid = false;
  if (nextPos) *nextPos = pos + (valid ? length : 1);
  return valid ? code : kReplacement;
}

int utf8_Length(const std::string& text) {
  int count = 0;
  for (size_t pos = 0; pos < text.size(); ++count) utf8_GetID(text, pos, &pos);
  return count;
}

std::string utf8_Copy(const std::string& text, int fromSymbol, int count) {
  if (fromSymbol < 0) {
    count += fromSymbol;
    fromSymbol = 0;
  }
  if (count <= 0) return {};
  const size_t start = OffsetOfSymbol(text, fromSymbol);
  size_t end = start;
  for (int i = 0; i < count && end < text.size(); ++i) utf8_GetID(text, end, &end);
  return text.substr(start, end - start);
}
