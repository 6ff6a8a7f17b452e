// The control and engine script objects: fresh tables whose metatables route field reads and writes to
// the control's properties and children, and to the engine's few fields.
#pragma once

#include "engine/script/Lua.h"

class TJWLControl;
class TJWLGuiEngine;

// A null control is pushed as nil.
void JWLPushControl(lua_State* L, TJWLControl* control);
// Throws "Malformed meta table for TLuaControl." for anything else, and "The control no longer exists."
// for a table that outlived its control.
TJWLControl& JWLCheckControl(lua_State* L, int index);
void JWLPushEngine(lua_State* L, TJWLGuiEngine* engine);
// Throws "Malformed meta table for TLuaEngine." for anything else.
TJWLGuiEngine& JWLCheckEngine(lua_State* L, int index);
