// The globals "Print" and "Include" that every script has, and the text "Print" makes of a value.
#pragma once

#include "engine/script/Lua.h"

#include <string>

// Sends one text per argument to the owning script's OnPrint.
int JWLScriptPrint(lua_State* L);
// Sends the string of each argument to the owning script's OnInclude.
int JWLScriptInclude(lua_State* L);

// nil, true/false, numbers and strings as themselves, a table as "{\r" + its pairs + "}", other kinds
// as "[FUNCTION]", "[USERDATA]" ...; "none" past the top of the stack.
std::string JWLValueText(lua_State* L, int index);
