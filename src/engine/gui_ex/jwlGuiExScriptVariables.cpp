// Script functions for variables and the global variable file.
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlGuiExScript.h"

using namespace jwlExScript;

namespace {

int PegaInteger(lua_State* L) {
  const std::string name = JWLCheckString(L, 1);
  // The default, -1 when omitted, is used only if this call creates the variable. An existing
  // variable returns its stored value.
  const auto def = static_cast<int32_t>(OptNumber(L, 2, -1));
  lua_pushinteger(L, Engine(L).Variables().Integer(name, true, def)->Value);
  return 1;
}

int SetaInteger(lua_State* L) {
  const std::string name = JWLCheckString(L, 1);
  const auto value = static_cast<int32_t>(JWLCheckInteger(L, 2));
  // Creates the variable with -1 if needed and then overwrites it, so the set always lands.
  Engine(L).Variables().Integer(name, true, -1)->Value = value;
  return 0;
}

int PegaString(lua_State* L) {
  // A missing name is created empty, so reading a string variable also adds it.
  JWLPushText(L, Engine(L).Variables().String(JWLCheckString(L, 1)).Value);
  return 1;
}

int SetaString(lua_State* L) {
  const std::string name = JWLCheckString(L, 1);
  // When argument 2 is a number, its text form is the fallback given to OptString. Otherwise the
  // fallback is empty.
  Engine(L).Variables().String(name).Value = OptString(L, 2, lua_type(L, 2) == LUA_TNUMBER ? JWLToText(L, 2) : "");
  return 0;
}

int SaveGlobal(lua_State* L) {
  Engine(L).SaveGlobal();
  return 0;
}

int LoadGlobal(lua_State* L) {
  Engine(L).LoadGlobal();
  return 0;
}

// The hidden-object scene keeps which of its objects are active in an integer variable; 2 is stored as 3.
int ActivateHO(lua_State* L) {
  const std::string name = JWLCheckString(L, 1);
  auto value = static_cast<int32_t>(JWLCheckInteger(L, 2));
  // 2 is written as 3, and every other value is stored as given, 0 and 1 included.
  Engine(L).Variables().Integer(name, true, -1)->Value = value == 2 ? 3 : value;
  return 0;
}

}  // namespace

void JWLRegisterVariableFunctions(TJWLGuiEngineEX& engine) {
  Register(engine, {{"PegaInteger", PegaInteger}, {"SetaInteger", SetaInteger}, {"PegaString", PegaString},
                    {"SetaString", SetaString}, {"SaveGlobal", SaveGlobal}, {"LoadGlobal", LoadGlobal},
                    {"ActivateHO", ActivateHO}});
}
