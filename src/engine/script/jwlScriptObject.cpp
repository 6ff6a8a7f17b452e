// Making and recognising script objects, and routing their fields to properties.
#include "engine/script/jwlScriptObject.h"

#include "engine/script/jwlScriptProperty.h"
#include "engine/script/jwlScriptable.h"

#include <stdexcept>
#include <string>

namespace {

// The kind's own address is its mark, a light userdata key that differs for every kind without any
// registry. The const_cast is there only because lua_pushlightuserdata takes a non-const pointer.
void* KindTag(const TJWLScriptObjectKind& kind) { return const_cast<TJWLScriptObjectKind*>(&kind); }

}  // namespace

void JWLPushScriptObject(lua_State* L, const TJWLScriptObjectKind& kind, void* object) {
  if (!object) {
    lua_pushnil(L);
    return;
  }
  // Methods live in the table itself, so __index runs only for keys the table does not hold.
  lua_createtable(L, 0, static_cast<int>(kind.Methods.size()));
  for (const TJWLLuaMethod& method : kind.Methods) {
    JWLPushFunction(L, method.Body);
    lua_setfield(L, -2, method.Name);
  }
  // The metatable has four hashed fields: the object, the kind mark, __index and __newindex.
  lua_createtable(L, 0, 4);
  lua_pushlightuserdata(L, object);
  lua_setfield(L, -2, kind.ObjectField);
  // Scripts cannot reach metatables, let alone make light userdata keys: this mark cannot be forged.
  lua_pushlightuserdata(L, KindTag(kind));
  lua_pushboolean(L, 1);
  lua_rawset(L, -3);
  JWLPushFunction(L, kind.Index);
  lua_setfield(L, -2, "__index");
  JWLPushFunction(L, kind.NewIndex);
  lua_setfield(L, -2, "__newindex");
  lua_setmetatable(L, -2);
}

void* JWLCheckScriptObject(lua_State* L, int index, const TJWLScriptObjectKind& kind) {
  void* object = nullptr;
  // lua_getmetatable pushes nothing when there is no metatable, so only this branch pushes the
  // metatable, the mark and the object that the pop of 3 removes.
  if (lua_istable(L, index) && lua_getmetatable(L, index)) {
    lua_pushlightuserdata(L, KindTag(kind));
    lua_rawget(L, -2);
    const bool marked = lua_toboolean(L, -1);
    lua_pushstring(L, kind.ObjectField);
    lua_rawget(L, -3);
    // Both tests are needed. The mark ties the metatable to this kind, and the type test makes
    // sure the field holds a pointer.
    if (marked && lua_islightuserdata(L, -1)) object = lua_touserdata(L, -1);
    lua_pop(L, 3);
  }
  if (!object) throw std::runtime_error(std::string("Malformed meta table for ") + kind.LuaClassName + ".");
  return object;
}

int JWLIndexProperty(lua_State* L, TJWLScriptable& object, std::string_view prefix) {
  // A key that is neither a string nor a number gives an empty name.
  TJWLScriptProperty prop(L, JWLToText(L, 2));
  if (!object.PushProperty(prop)) throw EJWLPropertyError(std::string(prefix) + prop.Name());
  // The count of values PushProperty left becomes the number of results __index returns.
  return prop.StackDelta();
}

void JWLNewIndexProperty(lua_State* L, TJWLScriptable& object, std::string_view prefix) {
  TJWLScriptProperty prop(L, JWLToText(L, 2), 3);
  if (!object.ReadProperty(prop)) throw EJWLPropertyError(std::string(prefix) + prop.Name());
}
