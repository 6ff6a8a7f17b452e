// The string-list script object (a list box's "Items"): t[i] from 0, t.Count, and five methods.
#pragma once

#include "engine/script/Lua.h"

#include <string>
#include <vector>

void JWLPushStrings(lua_State* L, std::vector<std::string>* list);
// Throws "Malformed meta table for TLuaStrings." for anything else.
std::vector<std::string>& JWLCheckStrings(lua_State* L, int index);
