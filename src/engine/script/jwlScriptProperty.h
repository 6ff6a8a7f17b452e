// TJWLScriptProperty: one property access between Lua and a scriptable object, with the conversions of
// its values.
#pragma once

#include "engine/script/Lua.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TJWLScriptProperty {
 public:
  // Readers take this index to mean LuaIndex.
  static constexpr int ValueIndex = -100000;

  // Records the stack height, so StackDelta counts what the property pushes.
  TJWLScriptProperty(lua_State* L, std::string name, int luaIndex = 0);

  const std::string& Name() const { return FName; }
  lua_State* LuaState() const { return FLuaState; }
  int LuaIndex() const { return FLuaIndex; }
  int LuaTop() const { return FLuaTop; }

  void pushNil();
  void pushNumber(double value);
  void pushInteger(int64_t value);
  void pushString(std::string_view utf8);
  void pushBoolean(bool value);
  void pushPointer(void* value);
  void pushFunction(TJWLLuaBody body);
  // A string-list object, or nil for a null list.
  void pushStrings(std::vector<std::string>* list);

  // Non-numbers read as 0.
  double toNumber(int index = ValueIndex) const;
  // Truncated towards zero; NaN reads as 0 and the rest saturates. Callers narrow as their field needs
  // (a packed colour keeps its low 32 bits).
  int64_t toInteger(int index = ValueIndex) const;
  // Strings and numbers as UTF-8; other values as "".
  std::string toString(int index = ValueIndex) const;
  // Lua's truth: only nil and false are false.
  bool toBoolean(int index = ValueIndex) const;
  // Light or full userdata; null otherwise.
  void* toPointer(int index = ValueIndex) const;
  // The body of a function pushFunction made; null otherwise.
  TJWLLuaBody toFunction(int index = ValueIndex) const;

  // The number of values pushed since LuaTop was recorded; with reset, records the height again.
  int StackDelta(bool reset = false);

 private:
  int Index(int index) const { return index == ValueIndex ? FLuaIndex : index; }

  std::string FName;
  lua_State* FLuaState;
  int FLuaIndex;
  int FLuaTop;
};
