// Reading the words of one source line: numbers in range and messages that point at the line.
#pragma once

#include "level_text.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

// Blank-separated words.
std::vector<std::string> SplitWords(const std::string& line);

// The reader walks a list of words by index. Every error from it reports the single position FPos,
// not the position of a word.
class TWordReader {
 public:
  // The words and the file name must outlive the reader.
  TWordReader(const std::vector<std::string>& words, const std::string& fileName, TSourcePos pos, size_t first = 0)
      : FWords(words), FFileName(fileName), FPos(pos), FNext(first) {}

  bool AtEnd() const { return FNext >= FWords.size(); }
  const std::string& Next(const std::string& what) {
    // The error names the word just read for context. For example, a missing height after "cell
    // 50" reads "cell height expected after "50"".
    if (AtEnd()) Fail(what + " expected" + (FNext > 0 ? " after \"" + FWords[FNext - 1] + "\"" : ""));
    return FWords[FNext++];
  }
  template <class T>
  T Number(const std::string& what, T low, T high) {
    const std::string& word = Next(what);
    T value{};
    // from_chars accepts no leading '+' or blanks. Overflow is reported apart from a malformed
    // word. A number followed by other characters, such as "12x", fails because end stops short of
    // the word's end. The range check runs last.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error == std::errc::result_out_of_range) Fail(what + " " + word + " is out of range");
    if (error != std::errc() || end != word.data() + word.size()) Fail(what + " expected, found \"" + word + "\"");
    if (value < low || value > high)
      Fail(what + " " + word + " is out of range " + std::to_string(low) + ".." + std::to_string(high));
    return value;
  }
  void ExpectEnd() {
    if (!AtEnd()) Fail("unexpected \"" + FWords[FNext] + "\"");
  }
  // The message goes to FailAt with the reader's file name and position.
  [[noreturn]] void Fail(const std::string& message) const { FailAt(FFileName, FPos, message); }

 private:
  const std::vector<std::string>& FWords;
  const std::string& FFileName;
  TSourcePos FPos;
  size_t FNext = 0;
};
