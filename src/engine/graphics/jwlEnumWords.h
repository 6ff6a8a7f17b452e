// The words that name an enumeration's members in files, scripts and tools. Each enumeration that has
// words keeps one table of them beside its declaration; readers and writers both go through it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

template <class E>
struct TEnumWord {
  E Value;
  std::string_view Word;
};

template <class E, size_t N>
using TEnumWords = std::array<TEnumWord<E>, N>;

// The member the word names (compared exactly), or nothing.
template <class E, size_t N>
constexpr std::optional<E> EnumFromWord(const TEnumWords<E, N>& words, std::string_view word) {
  for (const TEnumWord<E>& entry : words)
    if (entry.Word == word) return entry.Value;
  return std::nullopt;
}

// The member's word; empty for a member the table does not name (a value read from a damaged file).
template <class E, size_t N>
constexpr std::string_view EnumWord(const TEnumWords<E, N>& words, E value) {
  for (const TEnumWord<E>& entry : words)
    if (entry.Value == value) return entry.Word;
  return {};
}

// Every word in table order, joined for a message: "a, b, c" or, with a last joint " or ", "a, b or c".
template <class E, size_t N>
std::string EnumWordList(const TEnumWords<E, N>& words, std::string_view lastJoint = ", ") {
  std::string list;
  for (size_t i = 0; i < N; ++i) {
    if (i > 0) list += i + 1 == N ? lastJoint : std::string_view(", ");
    list += words[i].Word;
  }
  return list;
}
