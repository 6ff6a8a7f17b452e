// The "key=value" options of the content tools' text sources and the number lists inside their values
// ("0,0,32,32", "32x32").
#pragma once

#include "source_reader.h"

#include <charconv>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The next word split at its first "="; fails at the word when it has none.
std::pair<std::string, std::string> ReadOption(TSourceLine& line);

// Exactly count numbers separated by separator; fails at the line's last word otherwise.
template <typename T>
std::vector<T> ListedNumbers(const std::string& text, char separator, size_t count, const TSourceLine& at) {
  std::vector<T> values;
  std::istringstream parts(text);
  for (std::string part; std::getline(parts, part, separator);) {
    T value{};
    const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || rest != part.data() + part.size())
      at.Fail("bad number \"" + part + "\" in \"" + text + "\"");
    values.push_back(value);
  }
  if (values.size() != count || text.empty() || text.back() == separator)
    at.Fail("expected " + std::to_string(count) + " numbers in \"" + text + "\"");
  return values;
}

// "WxH" with both sides in 1..4096.
std::pair<int, int> PositiveSize(const std::string& text, const TSourceLine& at);
