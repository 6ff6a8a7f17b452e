// Script functions for sound effects, music and streams.
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlGuiExScript.h"

using namespace jwlExScript;

namespace {

// name, then the looped flag and the delay in either order, then the volume factor.
int PlaySfx(lua_State* L) {
  const std::string name = JWLCheckString(L, 1);
  bool looped = false;
  double delay = 0;
  // The type of argument 2 picks the order. PlaySfx("x", true, 2) loops with delay 2, and
  // PlaySfx("x", 1.5, true) waits 1.5 and loops. Any other type there, such as nil, means no loop
  // and no delay, and argument 3 is ignored.
  if (lua_type(L, 2) == LUA_TBOOLEAN) {
    looped = lua_toboolean(L, 2) != 0;
    delay = OptNumber(L, 3, 0);
  } else if (lua_type(L, 2) == LUA_TNUMBER) {
    delay = lua_tonumber(L, 2);
    looped = OptBoolean(L, 3, false);
  }
  // The volume factor defaults to 1, the full SFX volume.
  Engine(L).PlaySfx(name, looped, static_cast<float>(delay), static_cast<float>(OptNumber(L, 4, 1)));
  return 0;
}

int StopSfx(lua_State* L) {
  Engine(L).StopSfx(JWLCheckString(L, 1));
  return 0;
}

int LoadSfx(lua_State* L) {
  Engine(L).LoadSfx(JWLCheckString(L, 1));
  return 0;
}

int PlayMusic(lua_State* L) {
  Engine(L).PlayMusic(JWLCheckString(L, 1), OptBoolean(L, 2, false));
  return 0;
}

int PlayStream(lua_State* L) {
  const std::string name = JWLCheckString(L, 1);
  // Pushes the engine's stream id. That is 0 when nothing started, including when the stream was
  // queued with a delay.
  lua_pushinteger(L, Engine(L).PlayStream(name, static_cast<float>(OptNumber(L, 2, 0))));
  return 1;
}

int StopStream(lua_State* L) {
  // An id of 0, the default, makes the engine stop the last stream it started.
  Engine(L).StopStream(static_cast<int>(OptNumber(L, 1, 0)));
  return 0;
}

int FadeOutStream(lua_State* L) {
  // As with StopStream, 0 means the last stream started.
  Engine(L).FadeOutStream(static_cast<int>(OptNumber(L, 1, 0)));
  return 0;
}

}  // namespace

void JWLRegisterSoundFunctions(TJWLGuiEngineEX& engine) {
  // "playsfx" is a lower-case alias of the same function.
  Register(engine, {{"PlaySfx", PlaySfx}, {"playsfx", PlaySfx}, {"StopSfx", StopSfx}, {"LoadSfx", LoadSfx},
                    {"PlayMusic", PlayMusic}, {"PlayStream", PlayStream}, {"StopStream", StopStream},
                    {"FadeOutStream", FadeOutStream}});
}
