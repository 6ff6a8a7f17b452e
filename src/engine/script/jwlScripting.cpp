// TJWLScript: the state's life, the process-wide list of live scripts, running chunks and calling
// global functions.
#include "engine/script/jwlScripting.h"

#include "engine/graphics/jwlText.h"
#include "engine/script/jwlScriptPrint.h"
#include "platform/bsl_log.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Lua-side functions find their script through this list, by state.
std::vector<TJWLScript*>& LiveScripts() {
  // A function-local static is created on first use. It holds only pointers, which each script
  // removes in its destructor.
  static std::vector<TJWLScript*> scripts;
  return scripts;
}

std::string DefaultName() {
  // All unnamed scripts share one counter that is never reset, so the first is "Script1".
  static int runningNumber = 0;
  return "Script" + std::to_string(++runningNumber);
}

bool IsBlank(std::string_view text) {
  // Blank means every byte is at or below the space character, control bytes included; empty text
  // counts as blank.
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

}  // namespace

TJWLScript::TJWLScript(std::string_view name)
    : FName(name.empty() ? DefaultName() : std::string(name)), FLuaState(luaL_newstate()) {
  // luaL_newstate returns null when it cannot allocate.
  if (!FLuaState) throw std::bad_alloc();
  RegisterFunction("Print", &JWLScriptPrint);
  RegisterFunction("Include", &JWLScriptInclude);
  // The script joins the list last, after Print and Include are registered.
  LiveScripts().push_back(this);
}

// std::erase removes every entry that points to this script.
TJWLScript::~TJWLScript() { std::erase(LiveScripts(), this); }

TJWLScript* TJWLScript::Find(lua_State* L) {
  for (TJWLScript* script : LiveScripts())
    if (script->LuaState() == L) return script;
  return nullptr;
}

bool TJWLScript::RunString(std::string_view text) {
  if (IsBlank(text)) return false;
  lua_State* L = LuaState();
  // Literals then read back as every other string that crossed into Lua.
  const std::string chunk = JWLUtf8ToAnsi(text);
  int status = luaL_loadbuffer(L, chunk.data(), chunk.size(), JWLUtf8ToAnsi(FName).c_str());
  // No error handler is passed, so the message has no traceback.
  if (status == 0) status = lua_pcall(L, 0, 0, 0);
  if (status == 0) return true;
  ReportError(LuaGetError(L, status));
  return false;
}

void TJWLScript::RegisterFunction(std::string_view name, TJWLLuaBody function) {
  JWLPushFunction(LuaState(), function);
  SetGlobal(name);
}

void TJWLScript::SetGlobal(std::string_view name) { lua_setglobal(LuaState(), std::string(name).c_str()); }

bool TJWLScript::IsFunction(std::string_view name) const {
  lua_State* L = LuaState();
  lua_getglobal(L, std::string(name).c_str());
  const bool function = lua_isfunction(L, -1);
  lua_pop(L, 1);
  return function;
}

int TJWLScript::CallFunction(std::string_view name, const TPushArguments& pushArguments) {
  lua_State* L = LuaState();
  // base is the stack height on entry; every path that does not throw from lua_pcall settles back
  // to it.
  const int base = lua_gettop(L);
  lua_getglobal(L, std::string(name).c_str());
  if (pushArguments) {
    try {
      pushArguments(L);
    } catch (...) {
      // The function and any arguments already pushed are dropped before the exception goes on.
      lua_settop(L, base);
      throw;
    }
  }
  // Everything above base except the function is an argument. With base 0, the function at 1 and
  // two arguments, the top is 3 and nargs is 2.
  const int status = lua_pcall(L, lua_gettop(L) - base - 1, 1, 0);
  // LuaGetError pops the message, which leaves the stack back at base.
  if (status != 0) throw EJWLScriptError(LuaGetError(L, status));
  // A result that is not a number gives 0; 3.7 gives 3, and 1e12 is then clamped to INT32_MAX.
  const int64_t result = lua_type(L, -1) == LUA_TNUMBER ? JWLNumberToInteger(lua_tonumber(L, -1)) : 0;
  lua_settop(L, base);
  return static_cast<int>(std::clamp<int64_t>(result, INT32_MIN, INT32_MAX));
}

bool TJWLScript::CallUpdate(float seconds) {
  // A script that defines no Update is not an error.
  if (!IsFunction("Update")) return false;
  try {
    CallFunction("Update", [seconds](lua_State* L) { lua_pushnumber(L, seconds); });
  } catch (const EJWLScriptError& error) {
    // Rethrows the error with the prefix added to its message.
    throw EJWLScriptError(std::string("Script error: ") + error.what());
  }
  return true;
}

void TJWLScript::ReportError(const std::string& message) {
  if (OnError)
    OnError(*this, message);
  else
    log_Add("Script error: " + message);
}

std::string LuaGetError(lua_State* L, int status) {
  // Status 0 means success, so there is no message to read.
  if (status <= 0) return {};
  // A message that is neither a string nor a number reads as "", but it is popped all the same.
  std::string message = JWLToText(L, -1);
  lua_pop(L, 1);
  return message;
}
