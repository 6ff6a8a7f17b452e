// The guard every Lua-callable function runs in, and value conversions that never raise Lua errors.
#include "engine/script/Lua.h"

#include "engine/graphics/jwlText.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <span>
#include <stdexcept>

namespace {

constexpr int kFailed = -1;

std::string CurrentExceptionMessage() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "Unknown exception";
  }
}

// Raises the string the light userdata argument points at. Run through lua_cpcall, so that even a
// memory error while copying it stays inside Lua's protection instead of leaving a catch block.
int RaiseText(lua_State* L) {
  const auto* text = static_cast<const std::string*>(lua_touserdata(L, 1));
  lua_pushlstring(L, text->data(), text->size());
  return lua_error(L);
}

// Runs the body. On a C++ exception leaves its message on the stack and returns kFailed; nothing this
// frame owns outlives it, so the caller may raise.
int RunBody(lua_State* L, TJWLLuaBody body) noexcept {
  try {
    return body(L);
  } catch (...) {
    const std::string message = JWLUtf8ToAnsi(CurrentExceptionMessage());
    lua_cpcall(L, &RaiseText, const_cast<std::string*>(&message));  // leaves one error value
    return kFailed;
  }
}

// Every function JWLPushFunction makes is this closure; upvalue 1 holds the body.
int Trampoline(lua_State* L) {
  const auto body = reinterpret_cast<TJWLLuaBody>(lua_touserdata(L, lua_upvalueindex(1)));
  const int results = RunBody(L, body);
  if (results != kFailed) return results;
  // Only Lua values are left: prefix where the script was, then raise.
  luaL_where(L, 1);
  lua_insert(L, -2);
  lua_concat(L, 2);
  return lua_error(L);
}

}  // namespace

void JWLPushFunction(lua_State* L, TJWLLuaBody body, int upvalueCount) {
  lua_pushlightuserdata(L, reinterpret_cast<void*>(body));
  lua_insert(L, -upvalueCount - 1);
  lua_pushcclosure(L, &Trampoline, upvalueCount + 1);
}

TJWLLuaBody JWLToBody(lua_State* L, int index) {
  if (lua_tocfunction(L, index) != &Trampoline) return nullptr;
  lua_getupvalue(L, index, 1);
  const auto body = reinterpret_cast<TJWLLuaBody>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return body;
}

// [SECTION] Arguments

std::string JWLArgumentError(lua_State* L, int argument, std::string_view problem) {
  lua_Debug record;
  if (!lua_getstack(L, 0, &record))
    return "bad argument #" + std::to_string(argument) + " (" + std::string(problem) + ")";
  lua_getinfo(L, "n", &record);
  const std::string name = record.name ? record.name : "?";
  if (record.namewhat && std::string_view(record.namewhat) == "method") {
    if (--argument == 0) return "calling '" + name + "' on bad self (" + std::string(problem) + ")";
  }
  return "bad argument #" + std::to_string(argument) + " to '" + name + "' (" + std::string(problem) + ")";
}

namespace {

[[noreturn]] void ThrowTypeError(lua_State* L, int argument, const char* expected) {
  throw std::runtime_error(JWLArgumentError(
      L, argument, std::string(expected) + " expected, got " + lua_typename(L, lua_type(L, argument))));
}

}  // namespace

double JWLCheckNumber(lua_State* L, int argument) {
  if (!lua_isnumber(L, argument)) ThrowTypeError(L, argument, "number");
  return lua_tonumber(L, argument);
}

int64_t JWLCheckInteger(lua_State* L, int argument) { return JWLNumberToInteger(JWLCheckNumber(L, argument)); }

std::string JWLCheckString(lua_State* L, int argument) {
  if (!lua_isstring(L, argument)) ThrowTypeError(L, argument, "string");
  return JWLToText(L, argument);
}

// [SECTION] Values and text

std::string JWLNumberText(lua_Number value) {
  char text[LUAI_MAXNUMBER2STR];
  std::snprintf(text, sizeof text, LUA_NUMBER_FMT, value);
  return text;
}

int64_t JWLNumberToInteger(lua_Number value) {
  if (std::isnan(value)) return 0;
  // 2^63 is exact as a double; anything from there on does not fit.
  constexpr double kLimit = 9223372036854775808.0;
  if (value >= kLimit) return std::numeric_limits<int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

void JWLPushText(lua_State* L, std::string_view utf8) {
  const std::string ansi = JWLUtf8ToAnsi(utf8);
  lua_pushlstring(L, ansi.data(), ansi.size());
}

std::string JWLToText(lua_State* L, int index) {
  // lua_tolstring turns a number into a string in place; read a copy so the caller's value is kept.
  lua_pushvalue(L, index);
  size_t size = 0;
  const char* bytes = lua_tolstring(L, -1, &size);
  std::string text = bytes ? JWLAnsiToUtf8(std::span(reinterpret_cast<const uint8_t*>(bytes), size)) : std::string();
  lua_pop(L, 1);
  return text;
}
