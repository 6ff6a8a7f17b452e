// Property values crossing between Lua and scriptable objects.
#include "engine/script/jwlScriptProperty.h"

#include "engine/script/jwlScriptStrings.h"
#include "engine/script/jwlScriptable.h"

#include <utility>

// For example, the name "Image.Foo" gives: Property "Image.Foo" is not scriptable.
EJWLPropertyError::EJWLPropertyError(std::string_view name)
    : std::runtime_error("Property \"" + std::string(name) + "\" is not scriptable.") {}

// luaIndex is where readers find the value; it is left at 0 when the property is only pushed.
TJWLScriptProperty::TJWLScriptProperty(lua_State* L, std::string name, int luaIndex)
    : FName(std::move(name)), FLuaState(L), FLuaIndex(luaIndex), FLuaTop(lua_gettop(L)) {}

void TJWLScriptProperty::pushNil() { lua_pushnil(FLuaState); }
void TJWLScriptProperty::pushNumber(double value) { lua_pushnumber(FLuaState, value); }
// Through a double, as Lua 5.1 keeps every number: integers beyond 2^53 round.
void TJWLScriptProperty::pushInteger(int64_t value) { lua_pushnumber(FLuaState, static_cast<lua_Number>(value)); }
void TJWLScriptProperty::pushString(std::string_view utf8) { JWLPushText(FLuaState, utf8); }
void TJWLScriptProperty::pushBoolean(bool value) { lua_pushboolean(FLuaState, value); }
void TJWLScriptProperty::pushPointer(void* value) { lua_pushlightuserdata(FLuaState, value); }
void TJWLScriptProperty::pushFunction(TJWLLuaBody body) { JWLPushFunction(FLuaState, body); }
void TJWLScriptProperty::pushStrings(std::vector<std::string>* list) { JWLPushStrings(FLuaState, list); }

// Index maps ValueIndex to FLuaIndex, so the readers with no argument read the value being
// assigned.
double TJWLScriptProperty::toNumber(int index) const { return lua_tonumber(FLuaState, Index(index)); }
// 2.9 reads as 2 and -2.9 as -2.
int64_t TJWLScriptProperty::toInteger(int index) const { return JWLNumberToInteger(toNumber(index)); }
std::string TJWLScriptProperty::toString(int index) const { return JWLToText(FLuaState, Index(index)); }
bool TJWLScriptProperty::toBoolean(int index) const { return lua_toboolean(FLuaState, Index(index)) != 0; }
// lua_touserdata gives null for anything that is not userdata.
void* TJWLScriptProperty::toPointer(int index) const { return lua_touserdata(FLuaState, Index(index)); }
TJWLLuaBody TJWLScriptProperty::toFunction(int index) const { return JWLToBody(FLuaState, Index(index)); }

// If the top was 3 at construction and the property pushed one value, the top is now 4 and the
// delta is 1. With reset, the next call counts only what is pushed after this one.
int TJWLScriptProperty::StackDelta(bool reset) {
  const int top = lua_gettop(FLuaState);
  const int delta = top - FLuaTop;
  if (reset) FLuaTop = top;
  return delta;
}
