// The boundary between C++ and Lua 5.1: every C function Lua can call is pushed here and runs inside one
// guard that turns C++ exceptions into Lua errors.
#pragma once

#include <lua.hpp>

#include <cstdint>
#include <string>
#include <string_view>

// The C++ side of a Lua function. It reports failures by throwing; the guard around it turns the
// exception into a Lua error once every C++ object of the call is gone, because Lua 5.1 raises errors
// with longjmp, which would skip destructors.
using TJWLLuaBody = int (*)(lua_State* L);

// Pushes body as a Lua function, with the upvalueCount values on top of the stack as its upvalues
// (read them with JWLUpvalueIndex). The only way this program hands a C function to Lua.
void JWLPushFunction(lua_State* L, TJWLLuaBody body, int upvalueCount = 0);
// The pseudo-index of upvalue n (from 1) of a function pushed by JWLPushFunction.
inline int JWLUpvalueIndex(int n) { return lua_upvalueindex(n + 1); }
// The body of a function pushed by JWLPushFunction; null for any other value.
TJWLLuaBody JWLToBody(lua_State* L, int index);

// [SECTION] Arguments, read without raising Lua errors (they throw instead)

// "bad argument #n to 'f' (...)", numbered as Lua numbers them for method calls.
std::string JWLArgumentError(lua_State* L, int argument, std::string_view problem);
double JWLCheckNumber(lua_State* L, int argument);
// Truncated towards zero; NaN reads as 0 and the rest saturates.
int64_t JWLCheckInteger(lua_State* L, int argument);
// A string or a number, as UTF-8 from the 8-bit code page.
std::string JWLCheckString(lua_State* L, int argument);

// [SECTION] Values and text

// Lua's own number format.
std::string JWLNumberText(lua_Number value);
// A Lua number as an integer, truncated towards zero: NaN gives 0, the rest saturates.
int64_t JWLNumberToInteger(lua_Number value);
// Strings cross into Lua in the 8-bit code page (Windows-1252); the program's text is UTF-8.
void JWLPushText(lua_State* L, std::string_view utf8);
// The string (or number) at index as UTF-8; empty for other values.
std::string JWLToText(lua_State* L, int index);
