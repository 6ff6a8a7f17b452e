// Values written back as source text.
#include "source_words.h"

#include <bit>
#include <charconv>

std::string FloatText(float value) {
  char buffer[32];
  // Without a format, to_chars writes the shortest text that reads back as the same float, and 32
  // characters hold any float.
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

std::string QuotedText(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    // A quote or backslash gets a backslash first: a"b prints as "a\"b".
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// Comparing the bits tells -0 from 0, which == treats as equal.
bool SameFloat(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
