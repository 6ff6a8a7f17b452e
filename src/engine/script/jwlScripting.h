// TJWLScript: one Lua 5.1 state without any standard library, in which a GUI project's script runs and
// the game's functions are registered as globals.
#pragma once

#include "engine/script/Lua.h"

#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// A failed call into a script; the message is Lua's, with chunk name and line where Lua has them.
class EJWLScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TJWLScript {
 public:
  using TErrorEvent = std::function<void(TJWLScript& script, const std::string& message)>;
  using TPrintEvent = std::function<void(TJWLScript& script, const std::string& text)>;
  using TIncludeEvent = std::function<void(TJWLScript& script, const std::string& fileName)>;
  // Pushes the arguments of a call.
  using TPushArguments = std::function<void(lua_State* L)>;

  // Without a name the script is called "Script" followed by a process-wide running number. The state
  // has the globals "Print" and "Include" and no standard library: no print, string, io, os, require ...
  explicit TJWLScript(std::string_view name = {});
  ~TJWLScript();
  TJWLScript(const TJWLScript&) = delete;
  TJWLScript& operator=(const TJWLScript&) = delete;

  const std::string& Name() const { return FName; }
  lua_State* LuaState() const { return FLuaState.get(); }
  // The live script that owns the state; null when none does.
  static TJWLScript* Find(lua_State* L);

  // Called with the message of a failed RunString; without it the message goes to the log.
  TErrorEvent OnError;
  // One text per argument of "Print".
  TPrintEvent OnPrint;
  // The string of each argument of "Include".
  TIncludeEvent OnInclude;

  // Runs text as a chunk named after the script. False for text that is blank and when loading or
  // running fails, which is reported through OnError; what ran before the error stays defined.
  bool RunString(std::string_view text);

  // Makes the global name call function.
  void RegisterFunction(std::string_view name, TJWLLuaBody function);
  // Makes the global name call object.method with the Lua state; the method returns its result count.
  template <class TObject>
  void RegisterFunction(std::string_view name, TObject& object, int (TObject::*method)(lua_State*));

  bool IsFunction(std::string_view name) const;
  // Calls the global name with what pushArguments pushes and returns its first result when that is a
  // number (truncated; saturated to int), else 0. Throws EJWLScriptError when the call fails.
  int CallFunction(std::string_view name, const TPushArguments& pushArguments = {});
  // Calls the global "Update" with the frame time when the script defines it; false when it does not.
  // Throws EJWLScriptError("Script error: " + message) when it fails.
  bool CallUpdate(float seconds);

 private:
  struct TStateClose {
    void operator()(lua_State* L) const { lua_close(L); }
  };

  // Pops the value on top of the stack into the global name.
  void SetGlobal(std::string_view name);
  void ReportError(const std::string& message);

  std::string FName;
  std::unique_ptr<lua_State, TStateClose> FLuaState;
};

// Empty for status <= 0; otherwise the error message on top of the stack (popped) as UTF-8.
std::string LuaGetError(lua_State* L, int status);

// Calls the method in upvalue 1 (its bytes in a userdata) on the object in upvalue 2.
template <class TObject>
int LuaObjectEventCall(lua_State* L) {
  int (TObject::*method)(lua_State*);
  std::memcpy(&method, lua_touserdata(L, JWLUpvalueIndex(1)), sizeof method);
  return (static_cast<TObject*>(lua_touserdata(L, JWLUpvalueIndex(2)))->*method)(L);
}

template <class TObject>
void TJWLScript::RegisterFunction(std::string_view name, TObject& object, int (TObject::*method)(lua_State*)) {
  lua_State* L = LuaState();
  std::memcpy(lua_newuserdata(L, sizeof method), &method, sizeof method);
  lua_pushlightuserdata(L, &object);
  JWLPushFunction(L, &LuaObjectEventCall<TObject>, 2);
  SetGlobal(name);
}
