// Registration of the game's script functions and the argument readers they share.
#include "engine/gui_ex/jwlGuiExScript.h"

#include "engine/gui_ex/jwlGuiEngineEX.h"

#include <stdexcept>

// Each group adds its functions to the engine's script, in this order.
void JWLRegisterExtendedScript(TJWLGuiEngineEX& engine) {
  JWLRegisterVariableFunctions(engine);
  JWLRegisterSoundFunctions(engine);
  JWLRegisterMediaFunctions(engine);
  JWLRegisterVideoFunctions(engine);
  JWLRegisterWindowFunctions(engine);
  JWLRegisterSceneFunctions(engine);
}

namespace jwlExScript {

void Register(TJWLGuiEngineEX& engine, std::initializer_list<std::pair<const char*, TJWLLuaBody>> functions) {
  // Each pair is registered in list order.
  for (const auto& [name, body] : functions) engine.Script().RegisterFunction(name, body);
}

TJWLGuiEngineEX& Engine(lua_State* L) {
  // FromLua may give a plain GUI engine; then the cast yields null and the call throws.
  auto* engine = dynamic_cast<TJWLGuiEngineEX*>(TJWLGuiEngine::FromLua(L));
  if (!engine) throw std::runtime_error("No extended GUI engine runs this script.");
  return *engine;
}

// The argument is read as a string and looked up by name in the engine.
TJWLControl* Control(lua_State* L, int argument) { return Engine(L).ComponentByName(JWLCheckString(L, argument)); }

double OptNumber(lua_State* L, int argument, double def) {
  // Only a true number counts: nil, a missing argument, or the string "5" all give def.
  return lua_type(L, argument) == LUA_TNUMBER ? lua_tonumber(L, argument) : def;
}

bool OptBoolean(lua_State* L, int argument, bool def) {
  // Only a Lua boolean counts; the number 1 gives def.
  return lua_type(L, argument) == LUA_TBOOLEAN ? lua_toboolean(L, argument) != 0 : def;
}

std::string OptString(lua_State* L, int argument, const std::string& def) {
  return lua_type(L, argument) == LUA_TSTRING ? JWLToText(L, argument) : def;
}

}  // namespace jwlExScript
