// Script objects: a C++ object handed to Lua as a fresh table with a fresh metatable that routes field
// reads and writes to it.
#pragma once

#include "engine/script/Lua.h"

#include <span>
#include <string_view>

class TJWLScriptable;

struct TJWLLuaMethod {
  const char* Name;
  TJWLLuaBody Body;
};

// One kind of script object; each binding defines one, and its address marks the kind's metatables.
struct TJWLScriptObjectKind {
  const char* LuaClassName;  // ends "Malformed meta table for <name>."
  const char* ObjectField;   // the metatable field that holds the object: "this" or "object"
  TJWLLuaBody Index;
  TJWLLuaBody NewIndex;
  std::span<const TJWLLuaMethod> Methods;  // stored in the table itself
};

// Nothing is cached: every push makes a new table and metatable. A null object is pushed as nil.
void JWLPushScriptObject(lua_State* L, const TJWLScriptObjectKind& kind, void* object);
// The object behind the table at index; throws "Malformed meta table for <name>." when the value is
// not a table of that kind (a table of another kind with the same object field included).
void* JWLCheckScriptObject(lua_State* L, int index, const TJWLScriptObjectKind& kind);

// The __index and __newindex of objects whose fields are all properties: key at 2, value at 3. An unknown
// name throws EJWLPropertyError with prefix + key.
int JWLIndexProperty(lua_State* L, TJWLScriptable& object, std::string_view prefix);
void JWLNewIndexProperty(lua_State* L, TJWLScriptable& object, std::string_view prefix);
