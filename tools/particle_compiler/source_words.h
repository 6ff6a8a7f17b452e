// The words of one line of an effect source: splitting (quotes, comments), reading numbers and names
// out of them, and writing values back so that they read as the same bits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Splits a line into words: blanks separate them, "..." keeps blanks inside one word (\" and \\ escape),
// and a word starting with "#" outside quotes starts a comment. Quoted words keep a leading '"' so that
// TSourceArgs can tell them from bare words.
std::vector<std::string> SplitSourceLine(std::string_view line);

// The values after a line's keyword, read in order; every read throws std::runtime_error saying what
// was wrong with which value.
class TSourceArgs {
 public:
  explicit TSourceArgs(std::vector<std::string> words) : FWords(std::move(words)) {}

  size_t Count() const { return FWords.size(); }
  size_t Left() const { return FWords.size() - FNext; }
  // Throws unless exactly least .. most values were given.
  void ExpectCount(size_t least, size_t most) const;

  float Float();
  // A whole number within [least, most].
  int64_t Integer(int64_t least, int64_t most);
  bool YesNo();
  // A quoted text.
  std::string Text();
  // A bare word.
  std::string Word();

 private:
  const std::string& Next(std::string_view what);

  std::vector<std::string> FWords;
  size_t FNext = 0;
};

// The shortest text that reads back as exactly this float (non-finite values are refused by the reader,
// so they never come here from a valid effect).
std::string FloatText(float value);
// "..." with \" and \\ escaped.
std::string QuotedText(std::string_view text);
// Same bits, so that -0 and 0 stay apart.
bool SameFloat(float a, float b);
