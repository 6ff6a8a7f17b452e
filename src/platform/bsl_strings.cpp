// Number and text conversions, the name hash and powers of two.
#include "platform/bsl_utils.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// Only spaces and tabs are trimmed, e.g. "  ab " gives "ab" (first 2, last 3, length 2). All-blank
// text gives empty.
std::string_view TrimSpaces(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// from_chars takes no leading "+"; the whole text must be the number.
template <typename T>
T ParseWhole(const std::string& text) {
  std::string_view view = TrimSpaces(text);
  // "+5" becomes "5"; "+-5" keeps its '+' and fails. A lone "+" also fails.
  if (view.size() > 1 && view.front() == '+' && view[1] != '-') view.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  // Any failure gives 0: empty text, trailing characters as in "12abc", or a value out of range
  // such as "1e400".
  if (error != std::errc() || end != view.data() + view.size() || view.empty()) return T{};
  return value;
}

uint32_t Read16(const unsigned char* data) { return data[0] | (static_cast<uint32_t>(data[1]) << 8); }

}  // namespace

std::string u_IntToStr(int64_t value) { return std::to_string(value); }

int64_t u_StrToInt(const std::string& text) { return ParseWhole<int64_t>(text); }

// "inf" and "nan" are not numbers a file should hand us.
double u_StrToFloat(const std::string& text) {
  const double value = ParseWhole<double>(text);
  return std::isfinite(value) ? value : 0.0;
}

// Accepts "1" or "true" in any letter case; clearing bit 0x20 folds lower-case letters onto
// upper-case.
bool u_StrToBool(const std::string& text) {
  if (text == "1") return true;
  if (text.size() != 4) return false;
  for (size_t i = 0; i < 4; ++i)
    if ((text[i] & ~0x20) != "TRUE"[i]) return false;
  return true;
}

// Paul Hsieh's SuperFastHash.
uint32_t u_Hash(const std::string& text) {
  // Empty text hashes to 0.
  if (text.empty()) return 0;
  const auto* data = reinterpret_cast<const unsigned char*>(text.data());
  uint32_t hash = static_cast<uint32_t>(text.size());
  // Each 4-byte block mixes in two little-endian 16-bit halves.
  for (size_t blocks = text.size() / 4; blocks > 0; --blocks, data += 4) {
    hash += Read16(data);
    const uint32_t mixed = (Read16(data + 2) << 11) ^ hash;
    hash = (hash << 16) ^ mixed;
    hash += hash >> 11;
  }
  // The 1 to 3 leftover bytes are mixed separately; single bytes are sign-extended first.
  switch (text.size() & 3) {
    case 3:
      hash += Read16(data);
      hash ^= hash << 16;
      hash ^= static_cast<uint32_t>(static_cast<signed char>(data[2])) << 18;
      hash += hash >> 11;
      break;
    case 2:
      hash += Read16(data);
      hash ^= hash << 11;
      hash += hash >> 17;
      break;
    case 1:
      hash += static_cast<uint32_t>(static_cast<signed char>(data[0]));
      hash ^= hash << 10;
      hash += hash >> 1;
      break;
  }
  // Final mixing spreads the bits across the whole word.
  hash ^= hash << 3;
  hash += hash >> 5;
  hash ^= hash << 4;
  hash += hash >> 17;
  hash ^= hash << 25;
  hash += hash >> 6;
  return hash;
}

// 0 when no 32-bit power of two is large enough.
uint32_t u_GetPOT(uint32_t value) {
  // Both 0 and 1 give 1.
  if (value <= 1) return 1;
  // Subtracting first keeps exact powers unchanged: 8 becomes 7, the bits fill to 7, and the
  // result is 8. For 5 the value becomes 4, fills to 7, and the result is 8. Above 2^31 the fill
  // reaches 0xFFFFFFFF and adding 1 wraps to 0.
  uint32_t pot = value - 1;
  pot |= pot >> 1;
  pot |= pot >> 2;
  pot |= pot >> 4;
  pot |= pot >> 8;
  pot |= pot >> 16;
  return pot + 1;
}
