// Script functions for the scene: levels, input, text helpers and the hidden-object calls this game
// registers without using.
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlGuiExScript.h"
#include "engine/gui_ex/jwlHiddenObjectGame.h"
#include "platform/bsl_input.h"

#include <cmath>

using namespace jwlExScript;

namespace {

int LoadLevel(lua_State* L) {
  TJWLGuiEngineEX& engine = Engine(L);
  engine.LevelToLoad = engine.DataPath() + "levels/" + JWLCheckString(L, 1) + ".jwlgui";
  engine.LevelToLoadTickCount = 0;
  return 0;
}

int TravaGui(lua_State* L) {
  Engine(L).SetTravaGuiTickCont(static_cast<float>(JWLCheckNumber(L, 1)));
  return 0;
}

int MouseX(lua_State* L) {
  lua_pushinteger(L, mouse_X());
  return 1;
}

int MouseY(lua_State* L) {
  lua_pushinteger(L, mouse_Y());
  return 1;
}

int MouseDown(lua_State* L) {
  lua_pushboolean(L, Engine(L).TravaGuiTickCont() <= 0 && mouse_Down(M_BLEFT));
  return 1;
}

int MouseClick(lua_State* L) {
  lua_pushboolean(L, Engine(L).TravaGuiTickCont() <= 0 && mouse_Click(M_BLEFT));
  return 1;
}

int Pos(lua_State* L) {
  const std::string needle = JWLCheckString(L, 1);
  const std::string text = JWLCheckString(L, 2);
  const size_t at = text.find(needle);
  lua_pushinteger(L, at == std::string::npos ? 0 : static_cast<lua_Integer>(at) + 1);
  return 1;
}

int Arredonda(lua_State* L) {
  lua_pushinteger(L, static_cast<lua_Integer>(std::lround(JWLCheckNumber(L, 1))));
  return 1;
}

int LuaRandom(lua_State* L) {
  const int64_t low = JWLCheckInteger(L, 1);
  const int64_t high = JWLCheckInteger(L, 2);
  const int64_t span = high - low;
  const int64_t offset = span > 0 ? static_cast<int64_t>(Engine(L).Random() % static_cast<uint64_t>(span)) : 0;
  lua_pushinteger(L, static_cast<lua_Integer>(low + offset));
  return 1;
}

int TranslateTag(lua_State* L) {
  const std::string tag = JWLCheckString(L, 1);
  TJWLHiddenObjectGame* game = Engine(L).HOGame();
  JWLPushText(L, game ? game->Translations().TranslateTag(tag) : tag);
  return 1;
}

int DoNothing(lua_State*) { return 0; }

int ItemNaMao(lua_State* L) {
  JWLPushText(L, Engine(L).ItemInventarioNaMao);
  return 1;
}

int UsaItem(lua_State* L) {
  Engine(L).ItemInventarioNaMao.clear();
  return 0;
}

}  // namespace

void JWLRegisterSceneFunctions(TJWLGuiEngineEX& engine) {
  Register(engine, {{"LoadLevel", LoadLevel}, {"TravaGui", TravaGui}, {"MouseX", MouseX}, {"MouseY", MouseY},
                    {"MouseDown", MouseDown}, {"MouseClick", MouseClick}, {"pos", Pos}, {"arredonda", Arredonda},
                    {"LuaRandom", LuaRandom}, {"TranslateTag", TranslateTag}, {"ItemNaMao", ItemNaMao},
                    {"UsaItem", UsaItem}});
  // Hidden-object scene calls: accepted, with nothing to act on in this game.
  for (const char* name : {"AchouItem", "AchouItemInventario", "TemItemInventario", "DiaryEvent", "BackToOrigin",
                           "gruda", "CreateBubbles", "MostraWellDone", "BlackHint", "Mensagem"})
    engine.Script().RegisterFunction(name, DoNothing);
}
