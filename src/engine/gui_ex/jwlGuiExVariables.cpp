// Script variables and the global variable file.
#include "engine/gui_ex/jwlGuiExVariables.h"

#include "engine/graphics/jwlStream.h"
#include "platform/bsl_file.h"
#include "platform/bsl_log.h"

#include <algorithm>
#include <cctype>

namespace {

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  // Differing lengths compare unequal. Only single-byte case folding applies.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The smallest tagged string: its ident, the character size and the length word.
constexpr size_t kMinString = 9;

// Exact, case-sensitive match, returning the first one found.
template <class T>
T* FindByName(const std::vector<std::unique_ptr<T>>& list, std::string_view name) {
  for (const auto& item : list)
    if (item->Name == name) return item.get();
  return nullptr;
}

}  // namespace

// ReadFrom must read these fields back in this same order.
void TVariavelStringList::WriteTo(TJWLWriter& writer) const {
  writer.WriteString(Name);
  writer.WriteCount(Items.size());
  for (const std::string& item : Items) writer.WriteString(item);
}

void TVariavelStringList::ReadFrom(TJWLReader& reader) {
  Name = reader.ReadString();
  // Gives ReadCount the smallest size one item can take, along with a label.
  Items.resize(reader.ReadCount(kMinString, "string list item"));
  for (std::string& item : Items) item = reader.ReadString();
}

// Linear search without regard to case: "Score" finds "score". The first match wins. A created
// variable gets def as its value.
TVariavelInteger* TJWLGuiVariables::Integer(std::string_view name, bool create, int32_t def) {
  for (const auto& item : FIntegers)
    if (SameTextIgnoringCase(item->Name, name)) return item.get();
  if (!create) return nullptr;
  FIntegers.push_back(std::make_unique<TVariavelInteger>(TVariavelInteger{std::string(name), def}));
  return FIntegers.back().get();
}

TVariavelString& TJWLGuiVariables::String(std::string_view name) {
  // Unlike Integer, this match is case-sensitive, so "Name" and "name" are two variables.
  if (TVariavelString* found = FindByName(FStrings, name)) return *found;
  FStrings.push_back(std::make_unique<TVariavelString>(TVariavelString{std::string(name), {}}));
  return *FStrings.back();
}

TVariavelStringList& TJWLGuiVariables::StringList(std::string_view name) {
  if (TVariavelStringList* found = FindByName(FStringLists, name)) return *found;
  FStringLists.push_back(std::make_unique<TVariavelStringList>());
  // The name is set after creation, and the list starts with no items.
  FStringLists.back()->Name = name;
  return *FStringLists.back();
}

void TJWLGuiVariables::AddInventory(const std::string& item) {
  // A linear check keeps entries unique and in insertion order.
  if (std::ranges::find(FInventory, item) == FInventory.end()) FInventory.push_back(item);
}

// Empties all four lists. The version constant is not stored state.
void TJWLGuiVariables::Clear() {
  FIntegers.clear();
  FStrings.clear();
  FStringLists.clear();
  FInventory.clear();
}

// Layout: version, then strings as name and value, integers as name and value, inventory items,
// and string lists. Each group is preceded by its count. ReadGlobal reads them in the same order.
std::vector<uint8_t> TJWLGuiVariables::GlobalBytes() const {
  TJWLWriter writer;
  writer.WriteInteger(GlobalVersion);
  writer.WriteCount(FStrings.size());
  for (const auto& item : FStrings) {
    writer.WriteString(item->Name);
    writer.WriteString(item->Value);
  }
  writer.WriteCount(FIntegers.size());
  for (const auto& item : FIntegers) {
    writer.WriteString(item->Name);
    writer.WriteInteger(item->Value);
  }
  writer.WriteCount(FInventory.size());
  for (const std::string& item : FInventory) writer.WriteString(item);
  writer.WriteCount(FStringLists.size());
  for (const auto& item : FStringLists) item->WriteTo(writer);
  return writer.TakeBytes();
}

void TJWLGuiVariables::ReadGlobal(std::span<const uint8_t> bytes) {
  // Everything is read into a temporary and assigned only at the end, so an exception part-way
  // leaves this object untouched.
  TJWLGuiVariables read;
  TJWLReader reader(bytes);
  reader.ReadInteger();  // the version: every version so far has the same layout
  // Each string variable is at least two tagged strings, so 2 * kMinString bytes.
  for (size_t n = reader.ReadCount(2 * kMinString, "string variable"); n > 0; --n) {
    auto item = std::make_unique<TVariavelString>();
    item->Name = reader.ReadString();
    item->Value = reader.ReadString();
    read.FStrings.push_back(std::move(item));
  }
  // A name plus a 4-byte integer.
  for (size_t n = reader.ReadCount(kMinString + 4, "integer variable"); n > 0; --n) {
    auto item = std::make_unique<TVariavelInteger>();
    item->Name = reader.ReadString();
    item->Value = reader.ReadInteger();
    read.FIntegers.push_back(std::move(item));
  }
  for (size_t n = reader.ReadCount(kMinString, "inventory item"); n > 0; --n)
    read.AddInventory(reader.ReadString());
  // A name plus its 4-byte item count.
  for (size_t n = reader.ReadCount(kMinString + 4, "string list variable"); n > 0; --n) {
    read.FStringLists.push_back(std::make_unique<TVariavelStringList>());
    read.FStringLists.back()->ReadFrom(reader);
  }
  *this = std::move(read);
}

bool TJWLGuiVariables::SaveGlobal(const std::string& fileName) const {
  const std::vector<uint8_t> bytes = GlobalBytes();
  // The result is file_WriteWhole's own success flag.
  return file_WriteWhole(fileName, bytes.data(), bytes.size());
}

bool TJWLGuiVariables::LoadGlobal(const std::string& fileName) {
  // A missing file is treated as a fresh start: the lists are emptied and false is returned.
  if (!file_Exists(fileName)) {
    Clear();
    return false;
  }
  try {
    ReadGlobal(JWLLoadFile(fileName));
    return true;
  } catch (const EJWLError& e) {
    log_Add("The global variable file " + fileName + " was not read, the variables stay as they were: " + e.what());
    return false;
  }
}
