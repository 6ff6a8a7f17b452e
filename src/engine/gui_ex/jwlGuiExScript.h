// The game's script functions on an extended engine, and the small readers they share.
#pragma once

#include "engine/script/Lua.h"

#include <initializer_list>
#include <string>
#include <utility>

class TJWLControl;
class TJWLGuiEngineEX;

void JWLRegisterExtendedScript(TJWLGuiEngineEX& engine);
void JWLRegisterVariableFunctions(TJWLGuiEngineEX& engine);
void JWLRegisterSoundFunctions(TJWLGuiEngineEX& engine);
void JWLRegisterMediaFunctions(TJWLGuiEngineEX& engine);
void JWLRegisterWindowFunctions(TJWLGuiEngineEX& engine);
void JWLRegisterSceneFunctions(TJWLGuiEngineEX& engine);
void JWLRegisterVideoFunctions(TJWLGuiEngineEX& engine);

namespace jwlExScript {

// Makes each name a global of the engine's script calling its body.
void Register(TJWLGuiEngineEX& engine, std::initializer_list<std::pair<const char*, TJWLLuaBody>> functions);

// The extended engine running the script; throws for any other state.
TJWLGuiEngineEX& Engine(lua_State* L);
// The control named by the string argument; null when none has the name.
TJWLControl* Control(lua_State* L, int argument);
// Optional arguments count only when present with the expected type.
double OptNumber(lua_State* L, int argument, double def);
bool OptBoolean(lua_State* L, int argument, bool def);
std::string OptString(lua_State* L, int argument, const std::string& def);

}  // namespace jwlExScript
