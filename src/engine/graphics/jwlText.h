// Text at file boundaries (Windows-1252 and UTF-16LE to and from UTF-8), lower-casing and the name hash.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Every byte maps to a character; the five bytes Windows-1252 leaves undefined map to U+0081 etc.
std::string JWLAnsiToUtf8(std::span<const uint8_t> bytes);
// Characters outside Windows-1252 become '?'.
std::string JWLUtf8ToAnsi(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string JWLUtf16ToUtf8(std::span<const uint8_t> littleEndianBytes);
// The little-endian UTF-16 bytes of the text.
std::string JWLUtf8ToUtf16(std::string_view utf8);
// Number of characters (code points); invalid bytes count as one each.
size_t JWLUtf8Length(std::string_view utf8);

// Lower-cases ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic letters; other text is kept.
std::string JWLLowerCase(std::string_view utf8);
bool JWLSameText(std::string_view a, std::string_view b);

// The hash every name lookup compares: u_Hash of the lower-cased UTF-8 name (0 for "").
uint32_t JWLNameHash(std::string_view name);
