// The picture binding: its check function and its field access; it has no methods.
#include "engine/script/jwlScriptPicture.h"

#include "engine/script/jwlScriptObject.h"
#include "engine/script/jwlScriptable.h"

namespace {

constexpr const char* kPrefix = "Image.";

int Index(lua_State* L) { return JWLIndexProperty(L, JWLCheckPicture(L, 1), kPrefix); }

int NewIndex(lua_State* L) {
  JWLNewIndexProperty(L, JWLCheckPicture(L, 1), kPrefix);
  return 0;
}

const TJWLScriptObjectKind kPicture = {"TLuaImage", "this", &Index, &NewIndex, {}};

}  // namespace

void JWLPushPicture(lua_State* L, TJWLScriptable* picture) { JWLPushScriptObject(L, kPicture, picture); }

TJWLScriptable& JWLCheckPicture(lua_State* L, int index) {
  return *static_cast<TJWLScriptable*>(JWLCheckScriptObject(L, index, kPicture));
}
