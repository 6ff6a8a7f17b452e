// TLuaEvents: the script functions the main menu and the level screen share (the options window, the
// credits command and the awards window), registered as Lua globals on the current GUI engine.
#pragma once

#include "engine/script/Lua.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

class TJWLControl;
class TGame;
class TJWLGuiEngineEX;
class TPlayer;

class TLuaEvents {
 public:
  // Only AccessInstance may construct one; anything else throws "Access class TLuaEvents through
  // Instance only".
  TLuaEvents();
  ~TLuaEvents();
  TLuaEvents(const TLuaEvents&) = delete;
  TLuaEvents& operator=(const TLuaEvents&) = delete;

  // The one instance, made on first use.
  static TLuaEvents& Instance();
  // 0: the instance or null; 1: the instance, made when missing; 2: forgets the instance and returns it
  // (the caller then owns it). Any other request throws "Illegal request %d in AccessInstance".
  static TLuaEvents* AccessInstance(int request);
  static void ReleaseInstance();

  // Registers the ten functions on the script of the current GUI engine (GuiEngineEX).
  void RegisterDefaultEvents();

  // The level screen's music start (its TocaMusica), which that screen sets: "ChangeMusicVolume" calls it
  // when no music plays and the main menu is not the active screen.
  std::function<void()> TocaMusica;

  // Settings when the options window was opened.
  bool oldCustomCursor = false;
  bool oldFullScreen = false;
  int32_t oldSfxVolume = 0;
  int32_t oldMusicVolume = 0;

  // The functions, as Lua calls them: arguments are ignored and nothing is returned.
  int LoadOptions(lua_State* L);
  int OptionsOk(lua_State* L);
  int OptionsCancel(lua_State* L);
  int OptionsShow(lua_State* L);
  int ChangeFullScreen(lua_State* L);
  int ChangeMusicVolume(lua_State* L);
  int ChangeSfxVolume(lua_State* L);
  int ChangeCustomCursor(lua_State* L);
  int Credits(lua_State* L);
  int Awards(lua_State* L);

 private:
  // Windows show and hide in this many seconds.
  static constexpr float kWindowTime = 0.2f;

  // The game, the current GUI engine (with the game) and the active player; null, logged for the
  // function, when missing.
  static TGame* GameFor(std::string_view function);
  static TJWLGuiEngineEX* Engine(std::string_view function);
  static TPlayer* Player(std::string_view function);
  // The control of class T named name in the engine. A GUI file without it is at fault: null, and the
  // fault is logged once per name.
  template <class T>
  T* Control(TJWLGuiEngineEX& engine, std::string_view name, std::string_view kind) {
    T* control = dynamic_cast<T*>(Named(engine, name));
    if (!control) ReportMissing(name, kind);
    return control;
  }
  static TJWLControl* Named(TJWLGuiEngineEX& engine, std::string_view name);
  void ReportMissing(std::string_view name, std::string_view kind);
  TJWLControl* Window(TJWLGuiEngineEX& engine, std::string_view name);
  // The slider's position rounded; -1 when the slider is missing.
  int SliderPercent(TJWLGuiEngineEX& engine, std::string_view name);
  void SetChecked(TJWLGuiEngineEX& engine, std::string_view name, bool checked);
  void HideOptions(TJWLGuiEngineEX& engine);

  std::set<std::string, std::less<>> FMissingControls;
};
