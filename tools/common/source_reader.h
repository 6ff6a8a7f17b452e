// Reading the content tools' text sources: lines of bare words, numbers and quoted texts, with "#"
// comments, and errors that point at file:line:column.
//
// Blanks (spaces, tabs) separate words. "..." is one text that may hold blanks; inside it \" and \\ stand
// for a quote and a backslash. A word starting with "#" outside quotes starts a comment to the end of the
// line ("F#5" is a word).
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Where something stands in a source; 0 when not known (a fault of the whole line or file).
struct TSourcePos {
  int Line = 0;
  int Column = 0;
};

// "file:line:column: message", leaving out the parts that are 0.
class ESourceError : public std::runtime_error {
 public:
  ESourceError(const std::string& fileName, TSourcePos pos, const std::string& message);
  std::string FileName;
  TSourcePos Pos;
  std::string Message;
};

[[noreturn]] void FailAt(const std::string& fileName, TSourcePos pos, const std::string& message);

struct TSourceWord {
  std::string Text;  // a text without its quotes and escapes
  bool Quoted = false;
  int Column = 0;  // of its first character, from 1
  int End = 0;     // the column just past it
};

// The words of one line, read in order. Every read that finds the wrong thing fails at that word.
class TSourceLine {
 public:
  TSourceLine(const std::string& fileName, int number, std::string text, std::vector<TSourceWord> words)
      : FFileName(&fileName), FNumber(number), FText(std::move(text)), FWords(std::move(words)) {}

  int Number() const { return FNumber; }
  // The line as written, comment included, without its line end.
  const std::string& Text() const { return FText; }
  const std::vector<TSourceWord>& Words() const { return FWords; }
  const std::string& FileName() const { return *FFileName; }

  size_t Count() const { return FWords.size(); }
  size_t Left() const { return FWords.size() - FNext; }
  bool AtEnd() const { return FNext >= FWords.size(); }
  // The word read last; the first word when none was read.
  const TSourceWord& Last() const { return FWords[FNext == 0 ? 0 : FNext - 1]; }
  // Moves the reading point, e.g. past a keyword the caller looked at already.
  void Skip(size_t count = 1) { FNext = std::min(FWords.size(), FNext + count); }

  // Any word or text; fails with "<what> expected" at the line's end.
  const TSourceWord& Next(std::string_view what);
  // A bare word / a quoted text.
  const std::string& Word(std::string_view what);
  const std::string& Text(std::string_view what);
  // A whole number in [least, most].
  template <class T>
  T Integer(std::string_view what, T least, T most);
  // A finite number in [least, most], read to the nearest value of T.
  template <class T>
  T Real(std::string_view what, T least, T most);
  // Any finite number, read to the nearest value of T.
  template <class T>
  T Real(std::string_view what) {
    return Real<T>(what, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
  }
  // "yes" or "no".
  bool YesNo(std::string_view what);
  // Fails unless least .. most words follow the keyword (counted from the reading point).
  void ExpectLeft(size_t least, size_t most) const;
  void ExpectEnd() const;

  // At the word read last (or at the line when none was read).
  [[noreturn]] void Fail(const std::string& message) const;
  // At the word with that index (its column), or at the line's end past the last word.
  [[noreturn]] void FailAtWord(size_t index, const std::string& message) const;
  [[noreturn]] void FailAtColumn(int column, const std::string& message) const;

 private:
  template <class T>
  T Number(std::string_view what, T least, T most, std::string_view kind);

  const std::string* FFileName;
  int FNumber;
  std::string FText;
  std::vector<TSourceWord> FWords;
  size_t FNext = 0;
};

// A whole source split into lines; lines with no words are left out.
class TSourceText {
 public:
  // Throws ESourceError for a text without its closing quote or a backslash before anything but " and \.
  TSourceText(std::string fileName, std::string_view text);
  TSourceText(const TSourceText&) = delete;
  TSourceText& operator=(const TSourceText&) = delete;

  const std::string& FileName() const { return FFileName; }
  std::vector<TSourceLine>& Lines() { return FLines; }
  // The number of the source's last line, for faults of the whole source.
  int LastLine() const { return FLastLine; }

 private:
  std::string FFileName;
  std::vector<TSourceLine> FLines;
  int FLastLine = 0;
};

// Reads a source file's bytes; throws std::runtime_error "cannot read FILE".
std::string ReadSourceFile(const std::string& fileName);

template <class T>
T TSourceLine::Integer(std::string_view what, T least, T most) {
  static_assert(std::is_integral_v<T>);
  return Number(what, least, most, "whole number");
}

template <class T>
T TSourceLine::Real(std::string_view what, T least, T most) {
  static_assert(std::is_floating_point_v<T>);
  return Number(what, least, most, "number");
}

template <class T>
T TSourceLine::Number(std::string_view what, T least, T most, std::string_view kind) {
  const std::string& word = Word(what);
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error == std::errc::result_out_of_range) Fail(std::string(what) + " " + word + " is out of range");
  bool finite = true;
  if constexpr (std::is_floating_point_v<T>) finite = std::isfinite(value);
  if (error != std::errc() || end != word.data() + word.size() || !finite)
    Fail(std::string(what) + ": \"" + word + "\" is not a " + std::string(kind));
  if (value < least || value > most) {
    const auto text = [](T number) {
      char buffer[32];
      return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr);
    };
    Fail(std::string(what) + " " + word + " is out of range " + text(least) + " to " + text(most));
  }
  return value;
}

// Runs a compiler's work on its input: a source error is printed as it stands (it names the file, line and
// column), any other failure after the tool's name and the input. The exit status: 0, or 1 on a failure.
int RunCompiler(const std::string& tool, const std::string& input, const std::function<void()>& work);
