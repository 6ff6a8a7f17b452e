// Splitting a source into lines of words and reading values out of them.
#include "common/source_reader.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// For example "a.txt:12:5"; a column is shown only together with a line.
std::string Where(const std::string& fileName, TSourcePos pos) {
  std::string where = fileName;
  if (pos.Line > 0) where += ":" + std::to_string(pos.Line);
  if (pos.Line > 0 && pos.Column > 0) where += ":" + std::to_string(pos.Column);
  return where;
}

// A carriage return counts as a blank, so a stray one inside a line never forms a word.
bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The words of one line; the comment, if any, ends them.
std::vector<TSourceWord> SplitLine(const std::string& line, const std::string& fileName, int number) {
  std::vector<TSourceWord> words;
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    const int column = static_cast<int>(i + 1);
    if (Blank(c)) {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      TSourceWord word{"", true, column, 0};
      for (++i;; ++i) {
        // A line ending inside a text fails at the column of its opening quote.
        if (i >= line.size()) FailAt(fileName, {number, column}, "a text has no closing quote");
        if (line[i] == '"') break;
        if (line[i] == '\\') {
          // This fault points at the backslash's own column.
          if (i + 1 >= line.size() || (line[i + 1] != '"' && line[i + 1] != '\\'))
            FailAt(fileName, {number, static_cast<int>(i + 1)}, "only \\\" and \\\\ may follow a backslash in a text");
          // Stepping past the backslash appends the next character as it stands, so an escaped
          // quote does not end the text.
          ++i;
        }
        word.Text += line[i];
      }
      // Steps past the closing quote, so a text "ab" starting at column 1 ends with End = 5.
      ++i;
      word.End = static_cast<int>(i + 1);
      words.push_back(std::move(word));
    } else {
      const size_t start = i;
      while (i < line.size() && !Blank(line[i]) && line[i] != '"') ++i;
      // A bare word also stops at a quote, so a"b" gives the word a and then the text b.
      words.push_back({line.substr(start, i - start), false, column, static_cast<int>(i + 1)});
    }
  }
  return words;
}

}  // namespace

ESourceError::ESourceError(const std::string& fileName, TSourcePos pos, const std::string& message)
    : std::runtime_error(Where(fileName, pos) + ": " + message), FileName(fileName), Pos(pos), Message(message) {}

void FailAt(const std::string& fileName, TSourcePos pos, const std::string& message) {
  throw ESourceError(fileName, pos, message);
}

const TSourceWord& TSourceLine::Next(std::string_view what) {
  // At the end FNext equals the word count, which FailAtWord turns into the column just past the
  // last word.
  if (AtEnd()) FailAtWord(FNext, std::string(what) + " expected");
  return FWords[FNext++];
}

const std::string& TSourceLine::Word(std::string_view what) {
  const TSourceWord& word = Next(what);
  // Next has already advanced, so Fail points at the word just read.
  if (word.Quoted) Fail(std::string(what) + " expected, not a quoted text");
  return word.Text;
}

const std::string& TSourceLine::Text(std::string_view what) {
  const TSourceWord& word = Next(what);
  if (!word.Quoted) Fail(std::string(what) + " expected in quotes, not " + word.Text);
  return word.Text;
}

bool TSourceLine::YesNo(std::string_view what) {
  const std::string& word = Word(what);
  if (word == "yes") return true;
  if (word == "no") return false;
  Fail(std::string(what) + " is yes or no, not \"" + word + "\"");
}

void TSourceLine::ExpectLeft(size_t least, size_t most) const {
  const size_t left = Left();
  if (left >= least && left <= most) return;
  std::string expected = std::to_string(least);
  // The expectation reads "1" for (1, 1), "1 or 2" for (1, 2) and "1 to 3" for (1, 3).
  if (most != least) expected += most == least + 1 ? " or " + std::to_string(most) : " to " + std::to_string(most);
  // Too many words fail at the first surplus one, e.g. FNext = 1 and most = 2 point at index 3;
  // too few fail just past the line's end.
  FailAtWord(left > most ? FNext + most : FWords.size(),
             "expects " + expected + (most == 1 ? " value" : " values") + ", got " + std::to_string(left));
}

void TSourceLine::ExpectEnd() const {
  if (!AtEnd()) FailAtWord(FNext, "unexpected \"" + FWords[FNext].Text + "\"");
}

// FNext - 1 is the word read last; before any read the line's first word stands in.
void TSourceLine::Fail(const std::string& message) const { FailAtWord(FNext == 0 ? 0 : FNext - 1, message); }

void TSourceLine::FailAtWord(size_t index, const std::string& message) const {
  // Past the last word: just after it, where the missing value would go.
  const int column = index < FWords.size() ? FWords[index].Column : FWords.empty() ? 1 : FWords.back().End;
  FailAtColumn(column, message);
}

void TSourceLine::FailAtColumn(int column, const std::string& message) const {
  FailAt(*FFileName, {FNumber, column}, message);
}

TSourceText::TSourceText(std::string fileName, std::string_view text) : FFileName(std::move(fileName)) {
  // getline also returns a last line that has no line end.
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    ++FLastLine;
    // Dropping a trailing carriage return lets files with CR LF line ends read like plain ones.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<TSourceWord> words = SplitLine(line, FFileName, FLastLine);
    // FLastLine counts word-less lines too, so numbers match the file; each kept line holds a
    // pointer to this object's FFileName, so lines must not outlive it.
    if (!words.empty()) FLines.emplace_back(FFileName, FLastLine, std::move(line), std::move(words));
  }
}

std::string ReadSourceFile(const std::string& fileName) {
  // Reading in binary keeps the bytes as they are; line ends are handled when the text is split.
  std::ifstream file(fileName, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + fileName);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

int RunCompiler(const std::string& tool, const std::string& input, const std::function<void()>& work) {
  try {
    work();
  } catch (const ESourceError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s: %s\n", tool.c_str(), input.c_str(), error.what());
    return 1;
  }
  return 0;
}
