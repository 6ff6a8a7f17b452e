// Script functions for the scene: levels, input, text helpers and the hidden-object calls this game
// registers without using.
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlGuiExScript.h"
#include "engine/gui_ex/jwlHiddenObjectGame.h"
#include "engine/gui/jwlGuiControl.h"
#include "engine/gui/jwlGuiScriptObjects.h"
#include "platform/bsl_input.h"
#include "platform/bsl_render2d.h"

#include <cmath>

using namespace jwlExScript;

namespace {

// Records the level file to load and zeroes its tick count; this call loads nothing itself. For
// example, "intro" becomes DataPath() + "levels/intro.jwlgui".
int LoadLevel(lua_State* L) {
  TJWLGuiEngineEX& engine = Engine(L);
  engine.LevelToLoad = engine.DataPath() + "levels/" + JWLCheckString(L, 1) + ".jwlgui";
  engine.LevelToLoadTickCount = 0;
  return 0;
}

int SaveScene(lua_State* L) {
  Engine(L).SalvaCena();
  return 0;
}

int LoadScene(lua_State* L) {
  Engine(L).CarregaCena();
  return 0;
}

// Scripts get the source control only while the engine's IsLive accepts it; otherwise nullptr is
// pushed in its place.
int Source(lua_State* L) {
  TJWLGuiEngineEX& engine = Engine(L);
  JWLPushControl(L, engine.IsLive(engine.SourceControl) ? engine.SourceControl : nullptr);
  return 1;
}

// Only "s" or "S" sets the lock. Any other string, the empty one included, clears it.
int TravaUpdate(lua_State* L) {
  const std::string text = JWLCheckString(L, 1);
  Engine(L).TravaUpdates = text == "s" || text == "S";
  return 0;
}

// The first control's rectangle against a band of the second: inset 10 on each side, 40 high.
int Collide(lua_State* L) {
  // A missing control on either side leaves hit false.
  const TJWLControl* a = Control(L, 1);
  const TJWLControl* b = Control(L, 2);
  bool hit = false;
  if (a && b) {
    // Worked example: b at Left 100, Width 200, Top 50 gives a band of x 110 to 290 and y 50 to
    // 90. The comparisons are strict, so rectangles that only touch edges do not collide.
    const float bLeft = b->Left() + 10, bRight = bLeft + b->Width() - 20, bTop = b->Top(), bBottom = bTop + 40;
    hit = a->Left() < bRight && bLeft < a->Left() + a->Width() && a->Top() < bBottom && bTop < a->Top() + a->Height();
  }
  lua_pushboolean(L, hit);
  return 1;
}

int DrawLine(lua_State* L) {
  const auto x1 = static_cast<float>(JWLCheckNumber(L, 1)), y1 = static_cast<float>(JWLCheckNumber(L, 2));
  const auto x2 = static_cast<float>(JWLCheckNumber(L, 3)), y2 = static_cast<float>(JWLCheckNumber(L, 4));
  const auto color = static_cast<uint32_t>(JWLCheckInteger(L, 5));
  // Only the low 24 bits reach the renderer, so any alpha byte in the script's integer is dropped.
  pr2d_Line(x1, y1, x2, y2, color & 0xFFFFFF);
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
  // While the TravaGui countdown is above zero this reports false, so a locked GUI also hides
  // presses from scripts.
  lua_pushboolean(L, Engine(L).TravaGuiTickCont() <= 0 && mouse_Down(M_BLEFT));
  return 1;
}

int MouseClick(lua_State* L) {
  // Same lock as MouseDown, applied to clicks.
  lua_pushboolean(L, Engine(L).TravaGuiTickCont() <= 0 && mouse_Click(M_BLEFT));
  return 1;
}

int Pos(lua_State* L) {
  const std::string needle = JWLCheckString(L, 1);
  const std::string text = JWLCheckString(L, 2);
  const size_t at = text.find(needle);
  // Returns a 1-based position with 0 for not found, like Lua's own indices. Pos("b", "abc") finds
  // index 1 and returns 2. An empty needle returns 1.
  lua_pushinteger(L, at == std::string::npos ? 0 : static_cast<lua_Integer>(at) + 1);
  return 1;
}

int Arredonda(lua_State* L) {
  // lround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
  lua_pushinteger(L, static_cast<lua_Integer>(std::lround(JWLCheckNumber(L, 1))));
  return 1;
}

int LuaRandom(lua_State* L) {
  const int64_t low = JWLCheckInteger(L, 1);
  const int64_t high = JWLCheckInteger(L, 2);
  // The result lies in [low, high), so high itself is never returned, and high <= low returns low.
  // For low 3 and high 7, span is 4, the offset is 0 to 3, and the result is 3 to 6.
  const int64_t span = high - low;
  const int64_t offset = span > 0 ? static_cast<int64_t>(Engine(L).Random() % static_cast<uint64_t>(span)) : 0;
  lua_pushinteger(L, static_cast<lua_Integer>(low + offset));
  return 1;
}

int TranslateTag(lua_State* L) {
  const std::string tag = JWLCheckString(L, 1);
  TJWLHiddenObjectGame* game = Engine(L).HOGame();
  // Without a hidden-object game the tag comes back untranslated.
  JWLPushText(L, game ? game->Translations().TranslateTag(tag) : tag);
  return 1;
}

// Target of every accepted-but-idle call registered below.
int DoNothing(lua_State*) { return 0; }

int ItemNaMao(lua_State* L) {
  JWLPushText(L, Engine(L).ItemInventarioNaMao);
  return 1;
}

int UsaItem(lua_State* L) {
  // Empties the item in hand, so ItemNaMao returns an empty string afterwards.
  Engine(L).ItemInventarioNaMao.clear();
  return 0;
}

}  // namespace

void JWLRegisterSceneFunctions(TJWLGuiEngineEX& engine) {
  // Scripts call "pos" and "arredonda" in lower case, so those names must stay as written.
  Register(engine, {{"LoadLevel", LoadLevel}, {"SaveScene", SaveScene}, {"LoadScene", LoadScene}, {"Source", Source},
                    {"TravaUpdate", TravaUpdate}, {"Collide", Collide}, {"DrawLine", DrawLine},
                    {"TravaGui", TravaGui}, {"MouseX", MouseX}, {"MouseY", MouseY}, {"MouseDown", MouseDown},
                    {"MouseClick", MouseClick}, {"pos", Pos}, {"arredonda", Arredonda}, {"LuaRandom", LuaRandom},
                    {"TranslateTag", TranslateTag}, {"ItemNaMao", ItemNaMao}, {"UsaItem", UsaItem}});
  // Hidden-object scene calls: accepted, with nothing to act on in this game.
  for (const char* name : {"AchouItem", "AchouItemInventario", "TemItemInventario", "DiaryEvent", "BackToOrigin",
                           "gruda", "CreateBubbles", "MostraWellDone", "BlackHint", "Treme", "Mensagem"})
    engine.Script().RegisterFunction(name, DoNothing);
}
