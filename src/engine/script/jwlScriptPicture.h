// The picture script object (a picture control's "Image", the engine's "Cursor"): its fields are the
// picture's properties, "Image" and "Pattern".
#pragma once

#include "engine/script/Lua.h"

class TJWLScriptable;

// A null picture is pushed as nil.
void JWLPushPicture(lua_State* L, TJWLScriptable* picture);
// Throws "Malformed meta table for TLuaImage." for anything else.
TJWLScriptable& JWLCheckPicture(lua_State* L, int index);
