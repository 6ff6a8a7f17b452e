// The words that describe one cell in a legend entry, both ways, and the built-in legend.
#include "level_text.h"

#include <algorithm>
#include <charconv>

namespace {

// This bounds region, padlock and key numbers to 1–5.
constexpr int32_t kMaxKey = 5;
constexpr int32_t kMaxChest = 6;
// Chests numbered up to this value stand on the cell in CheckCell; higher numbers may share the
// cell with an object.
constexpr int32_t kChestsOnBoard = 3;

const std::array<const char*, 4> kContents = {"gold", "armory", "supplies", "food"};

struct TObjectWord {
  TCellObject Object;
  const char* Word;
};
const std::array<TObjectWord, 5> kObjectWords = {{{TCellObject::Token, "token"},
                                                  {TCellObject::Rock, "rock"},
                                                  {TCellObject::Box, "box"},
                                                  {TCellObject::BoxBomb, "box-bomb"},
                                                  {TCellObject::Key, "key"}}};

const char* ObjectWord(TCellObject object) {
  for (const TObjectWord& entry : kObjectWords)
    if (entry.Object == object) return entry.Word;
  return "nothing";
}

// "?" leaves Kind at 0, which CellWords prints back as "?". "3/5" gives Kind 3 and PopKind 5,
// while "3" leaves PopKind 0. "0", "-1", "3x", "/5" and "3/" all fail.
void ParseToken(TSourceLine& words, TCellText& cell) {
  const std::string spec = words.Word("token kind");
  if (spec == "?") return;
  const size_t slash = spec.find('/');
  const auto kind = [&](const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1)
      words.Fail("token kind expected (\"3\", \"3/5\" or \"?\"), found \"" + spec + "\"");
    return value;
  };
  cell.Kind = kind(spec.substr(0, slash));
  if (slash != std::string::npos) cell.PopKind = kind(spec.substr(slash + 1));
}

void ParseChest(TSourceLine& words, TCellText& cell) {
  TChestText chest;
  chest.Number = words.Integer("chest number", 1, kMaxChest);
  const std::string& content = words.Word("chest content");
  const auto found = std::find(kContents.begin(), kContents.end(), content);
  if (found == kContents.end()) words.Fail("chest content is gold, armory, supplies or food, not \"" + content + "\"");
  // The stored content is the word's index plus one; for example, "gold" gives 1 and "supplies"
  // gives 3.
  chest.Content = static_cast<int32_t>(found - kContents.begin()) + 1;
  // An amount of 0 is accepted.
  chest.Amount = words.Integer("chest amount", 0, INT32_MAX);
  for (const TChestText& other : cell.Chests)
    if (other.Number == chest.Number) words.Fail("chest " + std::to_string(chest.Number) + " given twice");
  cell.Chests.push_back(chest);
}

// What one cell cannot hold together; faults point at the entry's first word.
void CheckCell(const TCellText& cell, const TSourceLine& words, size_t first) {
  const auto fail = [&](const std::string& message) { words.FailAtWord(first, message); };
  // Prison is not in this list, but a prison needs a token, so "hole" with a prison still fails
  // through the object.
  const bool anything = cell.EmptyAtStart || cell.Region != 0 || cell.Padlock != 0 || cell.Special != 0 ||
                        cell.Object != TCellObject::None || !cell.Chests.empty();
  if (cell.Hole && anything) fail("a hole holds nothing else");
  if (!cell.Prison.empty() && cell.Object != TCellObject::Token) fail("a prison needs a token to hold");
  // A padlock cell may still be marked empty-at-start, since that flag is not checked here.
  if (cell.Padlock != 0 &&
      (cell.Region != 0 || cell.Object != TCellObject::None || cell.Special != 0 || !cell.Chests.empty()))
    fail("a padlock cell is always open and holds no object, tile or chest");
  for (const TChestText& chest : cell.Chests)
    if (chest.Number <= kChestsOnBoard && cell.Object != TCellObject::None)
      fail("chest " + std::to_string(chest.Number) + " stands on the cell, which cannot hold a " +
           ObjectWord(cell.Object) + " too");
}

}  // namespace

TCellText ParseCellWords(TSourceLine& words) {
  TCellText cell;
  // This is the index of the entry's first word. For example, a line of 5 words with 3 still
  // unread gives index 2; CheckCell points its faults there.
  const size_t first = words.Count() - words.Left();
  // Region, padlock and key need no seen flag, because their numbers start at 1, so a non-zero
  // value already means the word was seen.
  bool seenSpecial = false, seenPrison = false;
  const auto setObject = [&](TCellObject object) {
    if (cell.Object != TCellObject::None)
      words.Fail(std::string("one cell holds one object: ") + ObjectWord(cell.Object) + " and " + ObjectWord(object));
    cell.Object = object;
  };
  const auto once = [&](bool& seen, const std::string& word) {
    if (seen) words.Fail("\"" + word + "\" given twice");
    seen = true;
  };
  bool seenHole = false, seenEmpty = false;
  while (!words.AtEnd()) {
    const std::string word = words.Word("cell word");
    if (word == "hole") {
      once(seenHole, word);
      cell.Hole = true;
    } else if (word == "empty-at-start") {
      once(seenEmpty, word);
      cell.EmptyAtStart = true;
    } else if (word == "region") {
      if (cell.Region != 0) words.Fail("\"region\" given twice");
      cell.Region = words.Integer("region number", 1, kMaxKey);
    } else if (word == "padlock") {
      if (cell.Padlock != 0) words.Fail("\"padlock\" given twice");
      cell.Padlock = words.Integer("padlock number", 1, kMaxKey);
    } else if (word == "gold" || word == "metal") {
      once(seenSpecial, "gold/metal");
      // Gold and metal share one flag, so "gold metal" fails as "gold/metal" given twice. Gold is
      // stored as 1, metal as 2.
      cell.Special = word == "gold" ? 1 : 2;
    } else if (word == "token") {
      setObject(TCellObject::Token);
      ParseToken(words, cell);
    } else if (word == "prison") {
      once(seenPrison, word);
      cell.Prison = words.Word("prison picture");
    } else if (word == "key") {
      setObject(TCellObject::Key);
      cell.Key = words.Integer("key number", 1, kMaxKey);
    } else if (word == "chest") {
      // Any number of chests may be given; ParseChest rejects only a repeated chest number.
      ParseChest(words, cell);
    } else {
      // The remaining object words (rock, box, box-bomb) come from the table. "token" and "key"
      // are also in it but are caught above, because they take arguments.
      const auto found = std::find_if(kObjectWords.begin(), kObjectWords.end(),
                                      [&](const TObjectWord& entry) { return word == entry.Word; });
      if (found == kObjectWords.end()) words.Fail("unknown cell word \"" + word + "\"");
      setObject(found->Object);
    }
  }
  CheckCell(cell, words, first);
  // Chests are sorted by number, so "chest 5 … chest 2 …" is stored, and printed by CellWords, as
  // 2 then 5.
  std::sort(cell.Chests.begin(), cell.Chests.end(),
            [](const TChestText& a, const TChestText& b) { return a.Number < b.Number; });
  return cell;
}

// Words are printed in a fixed order, not in the order they were written: hole, region, padlock,
// empty-at-start, gold/metal, object, prison, chests. A chest content outside the four names is
// printed as its number.
std::string CellWords(const TCellText& cell) {
  std::vector<std::string> words;
  if (cell.Hole) words.emplace_back("hole");
  if (cell.Region != 0) words.push_back("region " + std::to_string(cell.Region));
  if (cell.Padlock != 0) words.push_back("padlock " + std::to_string(cell.Padlock));
  if (cell.EmptyAtStart) words.emplace_back("empty-at-start");
  if (cell.Special != 0) words.emplace_back(cell.Special == 1 ? "gold" : "metal");
  switch (cell.Object) {
    case TCellObject::None: break;
    case TCellObject::Token: {
      std::string kind = cell.Kind == 0 ? "?" : std::to_string(cell.Kind);
      if (cell.PopKind != 0) kind += "/" + std::to_string(cell.PopKind);
      words.push_back("token " + kind);
      break;
    }
    case TCellObject::Key: words.push_back("key " + std::to_string(cell.Key)); break;
    default: words.emplace_back(ObjectWord(cell.Object)); break;
  }
  if (!cell.Prison.empty()) words.push_back("prison " + cell.Prison);
  for (const TChestText& chest : cell.Chests) {
    const bool named = chest.Content >= 1 && chest.Content <= static_cast<int32_t>(kContents.size());
    words.push_back("chest " + std::to_string(chest.Number) + " " +
                    (named ? kContents[static_cast<size_t>(chest.Content - 1)] : std::to_string(chest.Content)) +
                    " " + std::to_string(chest.Amount));
  }
  std::string text;
  // Words are joined by single spaces; a default cell gives the empty string.
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// The legend is built once, on the first call, as a function-local static. The written entries go
// through ParseCellWords, so they are held to the same checks as a level's own legend. Digits '1'
// to '9' become tokens of that kind directly; for example, '4' gives Kind 4 with PopKind 0.
const std::vector<std::pair<char, TCellText>>& BuiltinLegend() {
  static const std::vector<std::pair<char, TCellText>> legend = [] {
    const std::vector<std::pair<char, std::string>> entries = {
        {'-', "hole"},          {'.', ""},
        {'_', "empty-at-start"}, {'?', "token ?"},
        {'i', "token ? prison ice1"},   {'I', "token ? prison ice2"},
        {'c', "token ? prison chain1"}, {'C', "token ? prison chain2"},
        {'r', "rock"},          {'x', "box"},
        {'b', "box-bomb"},      {'g', "gold"},
        {'m', "metal"}};
    std::vector<std::pair<char, TCellText>> cells;
    for (const auto& [character, text] : entries) {
      TSourceText source("built-in legend", text);
      // An entry that yields no source line, such as the empty one for '.', stands for a default
      // cell.
      cells.emplace_back(character, source.Lines().empty() ? TCellText{} : ParseCellWords(source.Lines().front()));
    }
    for (char kind = '1'; kind <= '9'; ++kind) {
      TCellText token;
      token.Object = TCellObject::Token;
      token.Kind = kind - '0';
      cells.emplace_back(kind, token);
    }
    return cells;
  }();
  return legend;
}
