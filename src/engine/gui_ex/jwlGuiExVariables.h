// The named variables GUI scripts keep between scenes (integers, strings, string lists), the inventory,
// and the global variable file that stores all four.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TJWLReader;
class TJWLWriter;

struct TVariavelInteger {
  std::string Name;
  int32_t Value = 0;
};

struct TVariavelString {
  std::string Name;
  std::string Value;
};

struct TVariavelStringList {
  std::string Name;
  std::vector<std::string> Items;
  // Name, then an int32 count and the strings, all as tagged strings.
  void WriteTo(TJWLWriter& writer) const;
  void ReadFrom(TJWLReader& reader);
};

class TJWLGuiVariables {
 public:
  static constexpr int32_t GlobalVersion = 2;

  // Names compare without regard to case; a missing one is appended with def when create is set.
  TVariavelInteger* Integer(std::string_view name, bool create, int32_t def = -1);
  // Names compare exactly; a missing one is always created, empty.
  TVariavelString& String(std::string_view name);
  TVariavelStringList& StringList(std::string_view name);

  std::vector<std::unique_ptr<TVariavelInteger>>& Integers() { return FIntegers; }
  std::vector<std::unique_ptr<TVariavelString>>& Strings() { return FStrings; }
  std::vector<std::unique_ptr<TVariavelStringList>>& StringLists() { return FStringLists; }
  // Unsorted; adding an item already there does nothing.
  const std::vector<std::string>& Inventory() const { return FInventory; }
  void AddInventory(const std::string& item);
  void Clear();

  std::vector<uint8_t> GlobalBytes() const;
  // All or nothing: a malformed or truncated file throws EJWLError and leaves every list as it was.
  void ReadGlobal(std::span<const uint8_t> bytes);
  // Written whole through a temporary file; false (logged) when that fails.
  bool SaveGlobal(const std::string& fileName) const;
  // A missing file clears the lists; a malformed one is logged and changes nothing. False then.
  bool LoadGlobal(const std::string& fileName);

 private:
  std::vector<std::unique_ptr<TVariavelInteger>> FIntegers;
  std::vector<std::unique_ptr<TVariavelString>> FStrings;
  std::vector<std::unique_ptr<TVariavelStringList>> FStringLists;
  std::vector<std::string> FInventory;
};
