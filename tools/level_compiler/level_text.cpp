// Reading and printing the level text: the settings, the legend and the board grid.
#include "level_text.h"

#include "game/match3/LevelFileLimits.h"
#include "game/match3/Match3Types.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace {

using LevelFileLimits::kMaxOffset;
using LevelFileLimits::kMaxTabSize;
// The grid with its frame ring stays within what the game's reader takes.
constexpr int32_t kMaxInnerCells = LevelFileLimits::kMaxCells - 2;
// Setting names are padded to this column. A name that is as long or longer gets a single space
// instead.
constexpr int kSettingWidth = 12;

// The order of both tables matches the Dark, Rotating, Gift, Obstacle and ice, chain, box, rock
// pointer arrays in the parser and the printer, which index them by position.
const std::array<const char*, 4> kFlags = {"dark", "rotating", "gift", "obstacle"};
const std::array<const char*, 4> kNeeds = {"ice", "chain", "box", "rock"};

// Only nonempty names made of ASCII letters, digits, '_' and '-' pass.
bool PlainName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// This is a linear search of the built-in legend. It gives nullptr for a character that is not
// built in.
const TCellText* FindBuiltin(char character) {
  for (const auto& [builtin, cell] : BuiltinLegend())
    if (builtin == character) return &cell;
  return nullptr;
}

// The function returns the word's position in the table. Otherwise it fails with the list of
// choices.
template <size_t N>
size_t WordIndex(const std::array<const char*, N>& table, const std::string& word, TSourceLine& words,
                 const std::string& what) {
  for (size_t i = 0; i < N; ++i)
    if (word == table[i]) return i;
  std::string choices;
  // For kFlags the list reads "dark, rotating, gift or obstacle": no separator before the first
  // entry, " or " before the last, and ", " otherwise.
  for (size_t i = 0; i < N; ++i) choices += std::string(i == 0 ? "" : i + 1 == N ? " or " : ", ") + table[i];
  words.Fail(what + " is " + choices + ", not \"" + word + "\"");
}

class TLevelParser {
 public:
  TLevelParser(const std::string& text, const std::string& fileName) : FSource(fileName, text) {
    FLevel.FileName = fileName;
  }

  // A line holding only "legend" or only "board" switches section. The order is settings, then an
  // optional legend, then the board, so "legend" after "board" and a second "board" both fail.
  TLevelText Parse() {
    enum { Settings, Legend, Board } section = Settings;
    for (TSourceLine& line : FSource.Lines()) {
      FLine = line.Number();
      const std::string& first = line.Words().front().Text;
      if (line.Count() == 1 && first == "legend") {
        if (section != Settings) line.FailAtWord(0, "\"legend\" comes once, before \"board\"");
        section = Legend;
      } else if (line.Count() == 1 && first == "board") {
        if (section == Board) line.FailAtWord(0, "\"board\" given twice");
        section = Board;
      } else if (section == Settings) {
        ParseSetting(line);
      } else if (section == Legend) {
        ParseLegendEntry(line);
      } else {
        ParseRow(line);
      }
    }
    Finish();
    return std::move(FLevel);
  }

 private:
  // Whole-line messages point at column 0 of the line being parsed.
  [[noreturn]] void Fail(const std::string& message) const { FailAt(FLevel.FileName, {FLine, 0}, message); }

  void ParseSetting(TSourceLine& words) {
    const std::string name = words.Word("setting");
    // A repeated setting is refused before its value is read. Every setting's first line is
    // remembered for the message.
    if (const auto seen = FSettings.find(name); seen != FSettings.end())
      words.Fail("\"" + name + "\" given twice (first on line " + std::to_string(seen->second) + ")");
    FSettings[name] = FLine;
    TLevelText& level = FLevel;
    if (name == "type") {
      const std::string& type = words.Word("level type");
      const std::optional<TTipoLevel> value = EnumFromWord(kTipoLevelWords, type);
      if (!value) words.Fail("the level type is " + EnumWordList(kTipoLevelWords, " or ") + ", not \"" + type + "\"");
      level.Type = *value;
    } else if (name == "background") {
      level.Background = words.Word("background name");
      level.BackgroundLine = FLine;
      if (!PlainName(level.Background)) words.Fail("a background is a plain name of letters, digits, '_' and '-'");
    } else if (name == "cell") {
      level.CellWidth = words.Integer("cell width", 1, kMaxTabSize);
      level.CellHeight = words.Integer("cell height", 1, kMaxTabSize);
    } else if (name == "offset") {
      const int32_t x = words.Integer("offset x", -kMaxOffset, kMaxOffset);
      // x is read into its own variable first, so the two words are consumed in the order they are
      // written.
      level.Offset = std::pair{x, words.Integer("offset y", -kMaxOffset, kMaxOffset)};
    } else if (name == "time") {
      level.Time = words.Integer("time in seconds", 1, INT32_MAX);
    } else if (name == "kinds") {
      ParseKinds(words);
    } else if (name == "collect") {
      // Exactly three counts are read, one per element of Collect. ExpectEnd below refuses a
      // fourth.
      for (int32_t& need : level.Collect) need = words.Integer("token count", 0, INT32_MAX);
    } else if (name == "break") {
      ParseBreak(words);
    } else if (name == "flags") {
      std::array<bool*, 4> flags = {&level.Dark, &level.Rotating, &level.Gift, &level.Obstacle};
      while (!words.AtEnd()) {
        // Each flag word selects its bool through WordIndex. A flag that is already true fails as
        // a repeat.
        bool& flag = *flags[WordIndex(kFlags, words.Word("flag"), words, "a flag")];
        if (flag) words.Fail("a flag given twice");
        flag = true;
      }
    } else if (name == "padding") {
      // The value is limited to 0..255 before the cast, so it always fits the byte.
      level.Padding = static_cast<uint8_t>(words.Integer("padding byte", 0, 255));
    } else if (name == "seed") {
      // The seed takes the full unsigned 64-bit range.
      level.Seed = words.Integer<uint64_t>("seed", 0, UINT64_MAX);
    } else {
      words.Fail("unknown setting \"" + name + "\"");
    }
    // Every setting must use up its line. Settings that read to the end, such as kinds, flags and
    // break, always pass this check.
    words.ExpectEnd();
  }

  void ParseKinds(TSourceLine& words) {
    FLevel.KindsLine = FLine;
    while (!words.AtEnd()) FLevel.Kinds.push_back(words.Integer("token kind", 1, INT32_MAX));
    const std::set<int32_t> distinct(FLevel.Kinds.begin(), FLevel.Kinds.end());
    if (distinct.size() < 3) Fail("a level needs at least three different token kinds");
  }

  void ParseBreak(TSourceLine& words) {
    FLevel.BreakLine = FLine;
    std::array<int32_t*, 4> needs = {&FLevel.NeedIce, &FLevel.NeedChain, &FLevel.NeedBox, &FLevel.NeedRock};
    std::set<size_t> seen;
    while (!words.AtEnd()) {
      const size_t index = WordIndex(kNeeds, words.Word("obstacle"), words, "an obstacle to break");
      // Each obstacle may appear once with its count. Obstacles left out keep their value, which
      // is 0 by default.
      if (!seen.insert(index).second) words.Fail(std::string("\"") + kNeeds[index] + "\" given twice");
      *needs[index] = words.Integer("count", 0, INT32_MAX);
    }
  }

  void ParseLegendEntry(TSourceLine& words) {
    const std::string& first = words.Word("legend character");
    if (first.size() != 1) words.Fail("a legend entry starts with one character, not \"" + first + "\"");
    const char character = first[0];
    // Built-in characters cannot be redefined, so a character never has two meanings.
    if (FindBuiltin(character) != nullptr) words.Fail(std::string("'") + character + "' is a built-in character");
    if (FLegend.count(character) != 0)
      words.Fail(std::string("'") + character + "' given twice (first on line " +
                 std::to_string(FLegend[character].second) + ")");
    // The entry's line is kept for the duplicate message and for the never-used check in Finish.
    FLegend[character] = {ParseCellWords(words), FLine};
  }

  void ParseRow(const TSourceLine& line) {
    const std::vector<TSourceWord>& row = line.Words();
    for (const TSourceWord& word : row)
      if (word.Quoted || word.Text.size() != 1)
        line.FailAtColumn(word.Column, "cells are single characters separated by blanks");
    // The first row fixes the column count. Every later row must match it.
    if (FLevel.Rows == 0) FLevel.Columns = static_cast<int32_t>(row.size());
    if (static_cast<int32_t>(row.size()) != FLevel.Columns)
      Fail("this row has " + std::to_string(row.size()) + " cells, the first has " + std::to_string(FLevel.Columns));
    // Rows has not yet counted this row, so >= refuses the row that would take the count past
    // kMaxInnerCells.
    if (FLevel.Columns > kMaxInnerCells || FLevel.Rows >= kMaxInnerCells) Fail("the board is too large");
    for (const TSourceWord& word : row) {
      const char character = word.Text[0];
      const TCellText* cell = FindBuiltin(character);
      // Only legend characters are marked used. Built-in ones need no entry.
      if (cell == nullptr) {
        const auto entry = FLegend.find(character);
        if (entry == FLegend.end())
          line.FailAtColumn(word.Column, std::string("'") + character + "' is neither built in nor in the legend");
        cell = &entry->second.first;
        FUsed.insert(character);
      }
      // The cell is copied, and its source position is pushed alongside so CellPos stays parallel
      // to Cells.
      FLevel.Cells.push_back(*cell);
      FLevel.CellPos.push_back({FLine, word.Column});
    }
    ++FLevel.Rows;
  }

  void Finish() {
    // Once every line is read, whole-file messages point at the last line.
    FLine = FSource.LastLine();  // messages about the whole file point at its end
    if (FLevel.Rows == 0) Fail("the level has no \"board\" grid");
    if (FLevel.Kinds.empty()) Fail("the level has no \"kinds\" setting");
    // A legend entry that no row used fails at the entry's own line.
    for (const auto& [character, entry] : FLegend)
      if (FUsed.count(character) == 0)
        FailAt(FLevel.FileName, {entry.second, 0}, std::string("'") + character + "' is never used on the board");
  }

  TSourceText FSource;
  TLevelText FLevel;
  int FLine = 0;
  std::map<std::string, int> FSettings;
  std::map<char, std::pair<TCellText, int>> FLegend;
  std::set<char> FUsed;
};

// For example, "time" with "600" becomes "time", padded with spaces to 12 columns, then "600" and
// a newline.
std::string Setting(const std::string& name, const std::string& value) {
  std::string line = name;
  line.resize(std::max<size_t>(kSettingWidth, name.size() + 1), ' ');
  return line + value + "\n";
}

// Appends a word, with a space before it unless the text is empty.
void AppendWord(std::string& text, const std::string& word) {
  if (!text.empty()) text += ' ';
  text += word;
}

// The numbers are joined with single spaces. An empty list gives an empty string.
std::string Join(const std::vector<int32_t>& numbers) {
  std::string text;
  for (const int32_t number : numbers) AppendWord(text, std::to_string(number));
  return text;
}

// Characters for cells beyond the built-in ones, in the order they are handed out.
std::string LegendPool() {
  // The pool holds the uppercase letters, then the lowercase ones, then the listed symbols, each
  // skipped when built in. A fixed order gives the same characters for the same cells on every
  // print.
  std::string pool;
  const auto add = [&](char first, char last) {
    for (char c = first; c <= last; ++c)
      if (FindBuiltin(c) == nullptr) pool += c;
  };
  add('A', 'Z');
  add('a', 'z');
  for (const char c : std::string("0@$%&*+=~^!<>"))
    if (FindBuiltin(c) == nullptr) pool += c;
  return pool;
}

}  // namespace

TLevelText ParseLevelText(const std::string& text, const std::string& fileName) {
  return TLevelParser(text, fileName).Parse();
}

std::string PrintLevelText(const TLevelText& level) {
  std::string text;
  const std::string_view type = EnumWord(kTipoLevelWords, static_cast<TTipoLevel>(level.Type));
  // A type byte with no word in kTipoLevelWords is printed as its number.
  text += Setting("type", type.empty() ? std::to_string(level.Type) : std::string(type));
  text += Setting("background", level.Background);
  text += Setting("cell", std::to_string(level.CellWidth) + " " + std::to_string(level.CellHeight));
  // The offset is printed only when it is set. With no offset line the board is centred.
  if (level.Offset)
    text += Setting("offset", std::to_string(level.Offset->first) + " " + std::to_string(level.Offset->second));
  text += Setting("time", std::to_string(level.Time));
  text += Setting("kinds", Join(level.Kinds));
  text += Setting("collect", Join({level.Collect.begin(), level.Collect.end()}));
  std::string needs;
  const std::array<int32_t, 4> counts = {level.NeedIce, level.NeedChain, level.NeedBox, level.NeedRock};
  for (size_t i = 0; i < counts.size(); ++i)
    if (counts[i] != 0) AppendWord(needs, std::string(kNeeds[i]) + " " + std::to_string(counts[i]));
  // Break, flags, padding and seed are printed only when they differ from their defaults, which
  // keeps the text short while parsing it back gives the same values.
  if (!needs.empty()) text += Setting("break", needs);
  std::string flags;
  const std::array<bool, 4> set = {level.Dark, level.Rotating, level.Gift, level.Obstacle};
  for (size_t i = 0; i < set.size(); ++i)
    if (set[i]) AppendWord(flags, std::string(kFlags[i]));
  if (!flags.empty()) text += Setting("flags", flags);
  if (level.Padding != 0) text += Setting("padding", std::to_string(level.Padding));
  if (level.Seed != 1) text += Setting("seed", std::to_string(level.Seed));

  // Built-in characters where they fit, then one new character per other kind of cell, in reading order.
  const std::string pool = LegendPool();
  std::vector<std::pair<char, const TCellText*>> legend;
  std::string grid;
  for (int32_t row = 0; row < level.Rows; ++row) {
    // Each row starts with one space, and each cell adds " c", so the grid is indented by two
    // columns.
    grid += " ";
    for (int32_t column = 0; column < level.Columns; ++column) {
      const TCellText& cell = level.Cell(column, row);
      // A built-in character is used when a built-in cell equals this one in every field.
      const auto builtin = std::find_if(BuiltinLegend().begin(), BuiltinLegend().end(),
                                        [&](const auto& entry) { return entry.second == cell; });
      char character = 0;
      if (builtin != BuiltinLegend().end()) {
        character = builtin->first;
      } else {
        // An equal cell seen earlier reuses that cell's character. The search is linear over the
        // legend built so far.
        const auto known =
            std::find_if(legend.begin(), legend.end(), [&](const auto& entry) { return *entry.second == cell; });
        if (known != legend.end()) {
          character = known->first;
        } else {
          // The pool runs out when there are more different non-built-in cells than it has
          // characters.
          if (legend.size() >= pool.size())
            FailAt(level.FileName, {}, "the level has more different cells than characters");
          character = pool[legend.size()];
          // The stored pointer refers into level.Cells, which stays unchanged while the text is
          // printed.
          legend.emplace_back(character, &cell);
        }
      }
      grid += std::string(" ") + character;
    }
    grid += "\n";
  }
  // The legend is printed only when it is needed, and before "board", the order the parser
  // requires.
  if (!legend.empty()) {
    text += "\nlegend\n";
    for (const auto& [character, cell] : legend) text += std::string("  ") + character + "  " + CellWords(*cell) + "\n";
  }
  text += "\nboard\n" + grid;
  return text;
}
