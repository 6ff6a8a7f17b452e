// The options and awards windows as the build makes them, added to a real extended engine that is the
// current GUI engine, with the game's script events registered on it; and screens that only sit on the
// stack, for the events that look at the active screen.
#pragma once

#include "engine/core/jwlGameScreen.h"
#include "engine/gui/jwlGuiCheckbox.h"
#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiSlider.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlGuiExLayer.h"
#include "game/app/screens/game_lua.h"
#include "game/globals/Game_Global.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

class TIdleScreen : public TJWLGameScreen {
 public:
  using TJWLGameScreen::TJWLGameScreen;
  void Init() override {}
  void Shutdown() override {}
  void Update(float) override {}
  void Render() override {}
};

class TLuaEventsWorld {
 public:
  static inline const std::string kGuiFolder = ARDENTINE_DATA_DIR "/gui/";

  TLuaEventsWorld() {
    Engine.RandomSide = [] { return 0; };
    for (const char* file : {"formOptions", "formAwards"})
      EXPECT_TRUE(Engine.LoadFromFile(kGuiFolder + file + ".jwlgui", false)) << file;
    Engine.Init(true);
    GuiEngineEX = &Engine;
    TLuaEvents::Instance().RegisterDefaultEvents();
  }
  ~TLuaEventsWorld() {
    GuiEngineEX = nullptr;
    TLuaEvents::ReleaseInstance();
  }
  TLuaEventsWorld(const TLuaEventsWorld&) = delete;
  TLuaEventsWorld& operator=(const TLuaEventsWorld&) = delete;

  TJWLControl& Control(const std::string& name) {
    TJWLControl* control = Engine.GetRoot().ComponentByName(name);
    if (!control) throw std::runtime_error("no control " + name);
    return *control;
  }
  TJWLCheckbox& Check(const std::string& name) { return dynamic_cast<TJWLCheckbox&>(Control(name)); }
  TJWLSlider& Slider(const std::string& name) { return dynamic_cast<TJWLSlider&>(Control(name)); }
  TJWLLayer& Layer(const std::string& name) { return dynamic_cast<TJWLLayer&>(Control(name)); }

  // Calls the script's global as a script would; a failing call fails the test.
  void Call(const std::string& function) {
    EXPECT_NO_THROW(Engine.Script().CallFunction(function)) << function;
  }
  // A press and a release in the middle of the control, as the player clicks it.
  void Click(const std::string& name) {
    const TRectf area = Control(name).GetClientRect();
    const int x = static_cast<int>((area.Left + area.Right) / 2);
    const int y = static_cast<int>((area.Top + area.Bottom) / 2);
    for (const TJWLEventType kind : {JWL_MOUSE_MOVED, JWL_MOUSE_PRESSED, JWL_MOUSE_RELEASED})
      Engine.HandleEvent(MakeMouseEvent(kind, x, y, 0));
  }
  // Frames until the windows' animations of that long have run.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) Engine.Update(0.05f);
  }

  TJWLGuiEngineEX Engine;
};
