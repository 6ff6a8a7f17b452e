// Property values and strings in the GUI text.
#include "gui_text_values.h"

#include "common/source_reader.h"

#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiControl.h"

#include <algorithm>
#include <charconv>
#include <limits>

// Walks the class lineage and keeps properties that are stored or tail-flagged and have a setter.
// Name is left out because the control line carries it. Control assigns values in this order and
// PrintControl prints in it.
std::vector<const TJWLPropertyInfo*> JWLTextProperties(const TJWLControl& control) {
  std::vector<const TJWLPropertyInfo*> list;
  for (const TJWLControlClass* c : control.ClassInfo().Lineage())
    for (const TJWLPropertyInfo& info : c->Properties)
      if ((info.Flags & (pfStored | pfTail)) && info.Set && info.Name != "Name") list.push_back(&info);
  return list;
}

// Escapes only the double quote and the backslash; a"b becomes "a\"b".
std::string QuotedText(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

namespace {

constexpr std::pair<char, std::string_view> kCharacterWords[] = {{'\r', "cr"}, {'\n', "lf"}, {'\t', "tab"}};

// Whole lines with line feeds, no carriage return: the form a block holds.
bool BlockShaped(const std::string& text) {
  // The size check keeps a lone "\n" printed as lf rather than as an empty block. "x\n" is
  // block-shaped; "x" and "a\r\n" are not.
  return text.size() > 1 && text.back() == '\n' && text.find('\r') == std::string::npos;
}

// Text is split at CR, LF and tab into quoted pieces and words; "a\tb\n" gives "a" tab "b" lf, and
// empty text gives "".
std::string WordsForm(const std::string& text) {
  std::string words;
  std::string piece;
  const auto flush = [&] {
    if (piece.empty()) return;
    words += (words.empty() ? "" : " ") + QuotedText(piece);
    piece.clear();
  };
  for (const char c : text) {
    const auto* special = std::find_if(std::begin(kCharacterWords), std::end(kCharacterWords),
                                       [c](const auto& w) { return w.first == c; });
    if (special == std::end(kCharacterWords)) {
      piece += c;
      continue;
    }
    flush();
    words += (words.empty() ? "" : " ") + std::string(special->second);
  }
  flush();
  return words.empty() ? "\"\"" : words;
}

std::string BlockForm(const std::string& text, const std::string& indent, std::string_view blockWord) {
  std::string word(blockWord);
  // Tests whether any line of the text, with leading blanks removed, equals the word; such a line
  // would end the block too early.
  const auto holdsLine = [&text](const std::string& w) {
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string_view line(text.data() + start, end - start);
      const size_t first = line.find_first_not_of(" \t");
      if (first != std::string_view::npos && line.substr(first) == w) return true;
    }
    return false;
  };
  // Tries LUA, then LUA2, LUA3 and so on until no line of the text matches the end word.
  for (int n = 2; holdsLine(word); ++n) word = std::string(blockWord) + std::to_string(n);
  std::string block = "<<" + word + "\n";
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string_view line(text.data() + start, end - start);
    // Empty lines get no indent, which leaves no trailing blanks; the parser accepts them because
    // they are blank.
    if (!line.empty()) block += indent;
    block += std::string(line) + "\n";
  }
  // The end word carries the indent that the parser then strips from every line.
  return block + indent + word;
}

}  // namespace

std::string PrintString(const std::string& text, const std::string& indent, std::string_view blockWord) {
  return BlockShaped(text) ? BlockForm(text, indent, blockWord) : WordsForm(text);
}

std::string PrintValue(const TJWLPropertyInfo& info, const TJWLPropertyValue& value, const std::string& indent) {
  switch (info.Type) {
    case ptBoolean: return std::get<bool>(value) ? "yes" : "no";
    case ptString: return PrintString(std::get<std::string>(value), indent);
    case ptSingle: {
      char number[32];
      // to_chars on a float gives the shortest text that reads back to the same float, so 0.1
      // prints as "0.1".
      return {number, std::to_chars(number, number + sizeof number, static_cast<float>(std::get<double>(value))).ptr};
    }
    case ptInteger:
    case ptByte:
    case ptWord:
    case ptColor:
    case ptEnumeration: return JWLPropertyText(info, value);
    case ptObject: break;
  }
  // Object properties print as empty text.
  return {};
}

std::string ReadString(TSourceLine& line, const std::string* block) {
  if (block) {
    // In block form, the "<<WORD" word is consumed and must be the last word on the line.
    line.Next("text");
    line.ExpectEnd();
    return *block;
  }
  std::string text;
  // At least one word is required, and the pieces are joined with nothing between them.
  do {
    const TSourceWord& word = line.Next("text");
    if (word.Quoted) {
      text += word.Text;
      continue;
    }
    const auto* special = std::find_if(std::begin(kCharacterWords), std::end(kCharacterWords),
                                       [&word](const auto& w) { return w.second == word.Text; });
    if (special == std::end(kCharacterWords))
      line.Fail("\"" + word.Text + "\" is neither a quoted text nor one of cr, lf and tab");
    text += special->first;
  } while (!line.AtEnd());
  return text;
}

namespace {

// The packed value in hex as printed ("0x" and eight digits), or a plain number.
int64_t ReadColor(TSourceLine& line, const std::string& name) {
  const std::string& word = line.Word(name);
  // The 0x prefix counts only when a digit follows it, so a bare "0x" is read as decimal and fails
  // at the x.
  const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
  const char* first = word.data() + (hex ? 2 : 0);
  int64_t number = 0;
  const auto [end, error] = std::from_chars(first, word.data() + word.size(), number, hex ? 16 : 10);
  // The whole word must be consumed, so trailing characters are an error.
  if (error != std::errc() || end != word.data() + word.size())
    line.FailAtWord(1, "\"" + word + "\" is not a colour (0x and eight hex digits)");
  return number;
}

}  // namespace

TJWLPropertyValue ReadValue(TSourceLine& line, const TJWLPropertyInfo& info, const std::string* block) {
  const std::string name(info.Name);
  TJWLPropertyValue value;
  switch (info.Type) {
    case ptBoolean: value = line.YesNo(name); break;
    case ptString: value = ReadString(line, block); break;
    case ptSingle:
      // Read within the float range and stored as a double.
      value = double{line.Real<float>(name, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max())};
      break;
    case ptInteger:
    case ptByte:
    // No bound narrower than int64 is applied here; the value then goes through JWLCheckedValue.
    case ptWord: value = line.Integer<int64_t>(name, INT64_MIN, INT64_MAX); break;
    case ptColor: value = ReadColor(line, name); break;
    case ptObject: break;
    case ptEnumeration: {
      const std::string& word = line.Word(name);
      int64_t number = 0;
      // A word that is entirely a number is stored as an integer; any other word is stored as its
      // text.
      const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
      if (error == std::errc() && end == word.data() + word.size()) value = number;
      else value = word;
      break;
    }
  }
  // Every value except a string takes exactly one word.
  line.ExpectEnd();
  try {
    return JWLCheckedValue(info, std::move(value));
  } catch (const EJWLError& error) {
    // A rejected value is reported at its value word.
    line.FailAtWord(1, error.what());
  }
}
