// Text conversions at file boundaries, lower-casing and the name hash.
#include "engine/graphics/jwlText.h"

#include "platform/bsl_utils.h"

#include <algorithm>
#include <array>

namespace {

// The character that stands for any byte or sequence the decoders cannot read.
constexpr char32_t kReplacement = 0xFFFD;

// Windows-1252 bytes 0x80..0x9F; the rest of the upper half equals Latin-1.
constexpr std::array<char16_t, 32> kAnsiHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Encodes one code point as one to four UTF-8 bytes, chosen by size. For example, U+00E9 gives
// 0xC3 0xA9. Callers pass only values up to 0x10FFFF.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Decodes the code point at pos and moves pos past it; a malformed sequence yields U+FFFD and one byte.
char32_t NextCodePoint(std::string_view text, size_t& pos) {
  const auto byteAt = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  // An ASCII lead byte is its own code point and takes one byte.
  const uint8_t lead = byteAt(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  // The lead byte fixes how many continuation bytes follow and the smallest value that length may
  // encode.
  size_t extra = 0;
  char32_t c = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, c = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, c = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, c = lead & 0x07, minimum = 0x10000;
  } else {
    ++pos;
    return kReplacement;
  }
  // There must be more than extra bytes from pos on. Otherwise the sequence is cut short, and one
  // byte is consumed as U+FFFD.
  if (text.size() - pos <= extra) {
    ++pos;
    return kReplacement;
  }
  for (size_t i = 1; i <= extra; ++i) {
    const uint8_t next = byteAt(pos + i);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return kReplacement;
    }
    c = (c << 6) | (next & 0x3F);
  }
  // This rejects overlong forms, values past Unicode and surrogates. For example, C0 80 decodes to
  // 0, which is below the 0x80 minimum, so it gives U+FFFD and consumes one byte. The next call
  // then starts at the following byte.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  pos += extra + 1;
  return c;
}

// Maps one code point to its lower case by range rules. Anything outside these ranges is returned
// unchanged.
char32_t LowerChar(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  // Latin-1 capitals 0xC0..0xDE sit 32 below their small letters. 0xD7 is skipped because it is
  // not a letter.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x130) return 'i';
  if (c == 0x178) return 0xFF;
  // In these Latin Extended-A runs each capital is followed by its small letter, so the capital is
  // even in two runs and odd in the other two. For example, 0x141 is odd and inside 0x139..0x148,
  // so it becomes 0x142.
  const bool evenUpper = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if ((evenUpper && c % 2 == 0) || (oddUpper && c % 2 == 1)) return c + 1;
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
  // Cyrillic 0x400..0x40F lower 80 up (0x401 to 0x451). The basic capitals 0x410..0x42F lower 32
  // up.
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  return c;
}

}  // namespace

std::string JWLAnsiToUtf8(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const uint8_t b : bytes) {
    if (b < 0x80)
      out.push_back(static_cast<char>(b));
    else
      AppendUtf8(out, b < 0xA0 ? kAnsiHigh[b - 0x80] : b);
  }
  return out;
}

std::string JWLUtf8ToAnsi(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, pos);
    // Code points that equal their own byte are stored directly. Anything else is stored only if
    // the table lists it, as 0x80 plus its index.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    const auto found = std::find(kAnsiHigh.begin(), kAnsiHigh.end(), c);
    out.push_back(found == kAnsiHigh.end() ? '?' : static_cast<char>(0x80 + (found - kAnsiHigh.begin())));
  }
  return out;
}

std::string JWLUtf16ToUtf8(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve(bytes.size() / 2);
  const size_t units = bytes.size() / 2;
  // Each unit is two bytes, low byte first. An odd trailing byte is not read, because units rounds
  // down.
  const auto unitAt = [&](size_t i) { return static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)); };
  for (size_t i = 0; i < units; ++i) {
    char32_t c = unitAt(i);
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units && unitAt(i + 1) >= 0xDC00 && unitAt(i + 1) <= 0xDFFF) {
      // A high surrogate followed by a low one forms a single code point. For example, D83D DE00
      // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and both units are consumed.
      c = 0x10000 + ((c - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = kReplacement;
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::string JWLUtf8ToUtf16(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() * 2);
  const auto appendUnit = [&](char32_t unit) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
  };
  for (size_t pos = 0; pos < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, pos);
    // Code points from 0x10000 up are split into a surrogate pair, the reverse of JWLUtf16ToUtf8.
    // For example, 0x1F600 gives D83D DE00.
    if (c >= 0x10000) {
      appendUnit(0xD800 + ((c - 0x10000) >> 10));
      appendUnit(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      appendUnit(c);
    }
  }
  return out;
}

size_t JWLUtf8Length(std::string_view utf8) {
  size_t count = 0;
  // Each NextCodePoint call counts as one, so every malformed byte adds one to the length.
  for (size_t pos = 0; pos < utf8.size(); ++count) NextCodePoint(utf8, pos);
  return count;
}

std::string JWLLowerCase(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) {
    const auto lead = static_cast<uint8_t>(utf8[pos]);
    if (lead < 0x80) {
      out.push_back(static_cast<char>(LowerChar(lead)));
      ++pos;
      continue;
    }
    const size_t start = pos;
    const char32_t c = NextCodePoint(utf8, pos);
    // U+FFFD here covers both undecodable bytes and a literal U+FFFD. In either case the original
    // bytes are copied unchanged.
    if (c == kReplacement)
      out.append(utf8.substr(start, pos - start));  // keep bytes we do not understand as they are
    else
      AppendUtf8(out, LowerChar(c));
  }
  return out;
}

// The exact comparison comes first and saves both lower-casing copies when the texts already
// match.
bool JWLSameText(std::string_view a, std::string_view b) { return a == b || JWLLowerCase(a) == JWLLowerCase(b); }

// Lower-casing first makes names that differ only in case hash the same. This matches JWLSameText.
uint32_t JWLNameHash(std::string_view name) { return u_Hash(JWLLowerCase(name)); }
