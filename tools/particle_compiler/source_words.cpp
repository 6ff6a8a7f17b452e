// Splitting source lines into words and converting values both ways.
#include "source_words.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <stdexcept>

std::vector<std::string> SplitSourceLine(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      std::string word = "\"";
      for (++i;; ++i) {
        if (i >= line.size()) throw std::runtime_error("a text has no closing quote");
        if (line[i] == '"') break;
        if (line[i] == '\\') {
          if (i + 1 >= line.size() || (line[i + 1] != '"' && line[i + 1] != '\\'))
            throw std::runtime_error("only \\\" and \\\\ may follow a backslash in a text");
          ++i;
        }
        word += line[i];
      }
      ++i;
      words.push_back(std::move(word));
    } else {
      const size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '"') ++i;
      words.emplace_back(line.substr(start, i - start));
    }
  }
  return words;
}

void TSourceArgs::ExpectCount(size_t least, size_t most) const {
  if (FWords.size() >= least && FWords.size() <= most) return;
  std::string expected = std::to_string(least);
  if (most != least) expected += most == least + 1 ? " or " + std::to_string(most) : " to " + std::to_string(most);
  throw std::runtime_error("expects " + expected + (most == 1 ? " value" : " values") + ", got " +
                           std::to_string(FWords.size()));
}

const std::string& TSourceArgs::Next(std::string_view what) {
  if (FNext >= FWords.size()) throw std::runtime_error("missing " + std::string(what));
  return FWords[FNext++];
}

float TSourceArgs::Float() {
  const std::string& word = Next("a number");
  float value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
    throw std::runtime_error("\"" + word + "\" is not a number");
  return value;
}

int64_t TSourceArgs::Integer(int64_t least, int64_t most) {
  const std::string& word = Next("a whole number");
  int64_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size())
    throw std::runtime_error("\"" + word + "\" is not a whole number");
  if (value < least || value > most)
    throw std::runtime_error(word + " is out of range " + std::to_string(least) + " to " + std::to_string(most));
  return value;
}

bool TSourceArgs::YesNo() {
  const std::string word = Word();
  if (word == "yes") return true;
  if (word == "no") return false;
  throw std::runtime_error("expects yes or no, got \"" + word + "\"");
}

std::string TSourceArgs::Text() {
  const std::string& word = Next("a text in quotes");
  if (word.empty() || word.front() != '"') throw std::runtime_error("expects a text in quotes, got " + word);
  return word.substr(1);
}

std::string TSourceArgs::Word() {
  const std::string& word = Next("a word");
  if (!word.empty() && word.front() == '"') throw std::runtime_error("expects a word, not a quoted text");
  return word;
}

std::string FloatText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

std::string QuotedText(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

bool SameFloat(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
