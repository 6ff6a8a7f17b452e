// The string-list binding: its check function, its methods and its field access.
#include "engine/script/jwlScriptStrings.h"

#include "engine/graphics/jwlText.h"
#include "engine/script/jwlScriptObject.h"

#include <algorithm>
#include <stdexcept>

namespace {

[[noreturn]] void ThrowOutOfBounds(int64_t index) {
  // The message carries the index the script asked for.
  throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

int Clear(lua_State* L) {
  JWLCheckStrings(L, 1).clear();
  return 0;
}

int Add(lua_State* L) {
  auto& list = JWLCheckStrings(L, 1);
  // Each argument is checked in turn; a bad one throws after the earlier ones were already added.
  for (int argument = 2; argument <= lua_gettop(L); ++argument) list.push_back(JWLCheckString(L, argument));
  return 0;
}

int Insert(lua_State* L) {
  auto& list = JWLCheckStrings(L, 1);
  // Both arguments are checked before the bounds, so a bad argument is reported first.
  const int64_t index = JWLCheckInteger(L, 2);
  std::string text = JWLCheckString(L, 3);
  // An index equal to the size is allowed and appends: a list of 3 with index 3 adds at the end.
  if (index < 0 || index > static_cast<int64_t>(list.size())) ThrowOutOfBounds(index);
  list.insert(list.begin() + index, std::move(text));
  return 0;
}

// Negative positions are skipped; each deletion moves the later strings down before the next.
int Delete(lua_State* L) {
  auto& list = JWLCheckStrings(L, 1);
  // With the list a, b, c, Delete(0, 0) removes a and then b, because b has moved down to 0.
  for (int argument = 2; argument <= lua_gettop(L); ++argument) {
    const int64_t index = JWLCheckInteger(L, argument);
    if (index < 0) continue;
    if (index >= static_cast<int64_t>(list.size())) ThrowOutOfBounds(index);
    list.erase(list.begin() + index);
  }
  return 0;
}

int IndexOf(lua_State* L) {
  const auto& list = JWLCheckStrings(L, 1);
  const int count = lua_gettop(L) - 1;
  // One result is pushed per argument after the list itself, and the room for them is checked
  // first.
  if (!lua_checkstack(L, count)) throw std::runtime_error("stack overflow");
  for (int argument = 2; argument <= count + 1; ++argument) {
    const auto found = std::find(list.begin(), list.end(), JWLCheckString(L, argument));
    // Positions count from 0 and come from the first match; a missing string gives -1.
    lua_pushnumber(L, found == list.end() ? -1 : static_cast<lua_Number>(found - list.begin()));
  }
  return count;
}

// t[i] gives the i-th string or nil, t.Count the number of strings, any other key nothing.
int Index(lua_State* L) {
  const auto& list = JWLCheckStrings(L, 1);
  if (lua_type(L, 2) == LUA_TNUMBER) {
    // A fractional position is truncated, so 1.5 reads string 1. A negative position, or one at or
    // past the size, gives nil.
    const lua_Number position = lua_tonumber(L, 2);
    if (position >= 0 && position < static_cast<lua_Number>(list.size()))
      JWLPushText(L, list[static_cast<size_t>(position)]);
    else
      lua_pushnil(L);
    return 1;
  }
  // Method names are never looked up here, because they are stored in the table.
  if (lua_type(L, 2) == LUA_TSTRING && JWLSameText(JWLToText(L, 2), "Count")) {
    lua_pushnumber(L, static_cast<lua_Number>(list.size()));
    return 1;
  }
  // Returning no values gives the script nil.
  return 0;
}

// Writes are ignored.
int NewIndex(lua_State* L) {
  // The check still runs, so a write to a table that is not a string list throws.
  JWLCheckStrings(L, 1);
  return 0;
}

constexpr TJWLLuaMethod kMethods[] = {
    {"Clear", &Clear}, {"Add", &Add}, {"Insert", &Insert}, {"Delete", &Delete}, {"IndexOf", &IndexOf},
};

const TJWLScriptObjectKind kStrings = {"TLuaStrings", "object", &Index, &NewIndex, kMethods};

}  // namespace

void JWLPushStrings(lua_State* L, std::vector<std::string>* list) { JWLPushScriptObject(L, kStrings, list); }

std::vector<std::string>& JWLCheckStrings(lua_State* L, int index) {
  return *static_cast<std::vector<std::string>*>(JWLCheckScriptObject(L, index, kStrings));
}
