// The GUI tests' engine, with test-only control classes registered under the names the routing rules
// ask about, and helpers to feed events and build files.
#pragma once

#include "engine/gui/jwlGuiBehavior.h"
#include "engine/gui/jwlGuiEngine.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// An engine that keeps what its controls heard, in order.
class TTestEngine : public TJWLGuiEngine {
 public:
  TTestEngine();
  std::vector<std::string> Heard;
};

// Logs every input hook as "<name> <hook>" and then does what the base does.
template <class TBase>
class TRecording : public TBase {
 public:
  using TBase::TBase;
  void mouseEntered(const TJWLMouseEvent& e) override { Hear("entered", [&] { TBase::mouseEntered(e); }); }
  void mouseExited(const TJWLMouseEvent& e) override { Hear("exited", [&] { TBase::mouseExited(e); }); }
  void mousePressed(const TJWLMouseEvent& e) override { Hear("pressed", [&] { TBase::mousePressed(e); }); }
  void mouseReleased(const TJWLMouseEvent& e) override { Hear("released", [&] { TBase::mouseReleased(e); }); }
  void controlDragged(const TJWLMouseEvent&, TJWLControl* over) override { Hear("dragged over " + Named(over)); }
  void controlDropped(const TJWLMouseEvent&, TJWLControl* on) override { Hear("dropped on " + Named(on)); }
  void keyPressed(const TJWLKeyboardEvent& e) override { Hear("key down " + std::to_string(e.Key)); }
  void keyReleased(const TJWLKeyboardEvent& e) override { Hear("key up " + std::to_string(e.Key)); }
  void keyCharacter(const TJWLTextEvent& e) override { Hear(std::string("text ") + e.Text); }
  void Render() override { Hear("render", [&] { TBase::Render(); }); }
  void RenderFront() override { Hear("front", [&] { TBase::RenderFront(); }); }

 private:
  static std::string Named(const TJWLControl* c) { return c ? c->Name() : "nothing"; }
  template <class TThen = void (*)()>
  void Hear(const std::string& what, TThen then = [] {}) {
    static_cast<TTestEngine&>(this->Engine()).Heard.push_back(this->Name() + " " + what);
    then();
  }
};

// "TJWLButton": a caption, a click handler name, an Enter flag from record version 51, a level 0..100
// and a style word.
class TTestButton : public TRecording<TJWLControl> {
 public:
  static const TJWLControlClass Class;
  static constexpr std::string_view StyleWords[] = {"Flat", "Raised"};
  using TRecording::TRecording;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& v) { FCaption = v; }
  const std::string& OnClick() const { return FOnClick; }
  void SetOnClick(const std::string& v) { FOnClick = v; }
  bool EnterButtonExecute() const { return FEnter; }
  void SetEnterButtonExecute(bool v) { FEnter = v; }
  int32_t Level() const { return FLevel; }
  void SetLevel(int32_t v) { FLevel = v; }
  uint8_t Style() const { return FStyle; }
  void SetStyle(uint8_t v) { FStyle = v; }
  // A click runs OnClick.
  void mousePressed(const TJWLMouseEvent& e) override;
  void mouseReleased(const TJWLMouseEvent& e) override;

 private:
  std::string FCaption;
  std::string FOnClick;
  bool FEnter = false;
  int32_t FLevel = 50;
  uint8_t FStyle = 0;
  TJWLClickBehavior FClick;
};

using TRecordingControl = TRecording<TJWLControl>;
using TRecordingContainer = TRecording<TJWLContainer>;

// Plain stand-ins: each is only a class name (and a flag) the routing rules test.
#define ARDENTINE_TEST_CONTROL(Type, Base)                                           \
  class Type : public Base {                                                         \
   public:                                                                           \
    static const TJWLControlClass Class;                                             \
    using Base::Base;                                                                \
    const TJWLControlClass& ClassInfo() const override { return Class; }             \
    bool Flag() const { return FFlag; }                                              \
    void SetFlag(bool v) { FFlag = v; }                                              \
                                                                                     \
   private:                                                                          \
    bool FFlag = false;                                                              \
  }
ARDENTINE_TEST_CONTROL(TTestButtonFont, TTestButton);    // "TJWLButtonFont", flag FocusableWithGameDialog
ARDENTINE_TEST_CONTROL(TTestPanel, TRecordingContainer);  // "TTestPanel"
ARDENTINE_TEST_CONTROL(TTestGameDialog, TRecordingContainer);  // "TGameDialog", flag Modal
ARDENTINE_TEST_CONTROL(TTestCamada, TRecordingContainer);      // "TJWLCamada"
ARDENTINE_TEST_CONTROL(TTestRadio, TRecordingControl);         // "TJWLRadioBox"
ARDENTINE_TEST_CONTROL(TTestGameContainer, TRecordingContainer);  // "TJWLGameContainer", flag ObjectSelected
#undef ARDENTINE_TEST_CONTROL

class TGuiTest : public ::testing::Test {
 protected:
  TGuiTest();

  TJWLContainer& Root() { return Engine.GetRoot(); }
  // A new control of the class at (x, y, w, h) under parent, named name.
  template <class T = TTestButton>
  T& Add(TJWLContainer& parent, const char* className, const std::string& name, float x, float y, float w,
         float h) {
    TJWLControl* c = Engine.Factory().CreateControl(className, Engine, parent);
    EXPECT_NE(c, nullptr) << className;
    c->SetName(name);
    c->SetLeft(x);
    c->SetTop(y);
    c->SetWidth(w);
    c->SetHeight(h);
    return dynamic_cast<T&>(*c);
  }
  void Move(int x, int y) { Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_MOVED, x, y, 0)); }
  void Press(int x, int y) { Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_PRESSED, x, y, 0)); }
  void Release(int x, int y) { Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_RELEASED, x, y, 0)); }
  void Key(TJWLEventType kind, int key) { Engine.HandleEvent(MakeKeyEvent(kind, key, 0)); }
  // What was heard since the last call.
  std::vector<std::string> Heard();

  TTestEngine Engine;
};

// One engine frame of 0.01 s with the key held down as the platform reports it, released after.
void UpdateWithKeyDown(TJWLGuiEngine& engine, int key);

// Sends the log to a temporary file while it lives.
class TGuiLog {
 public:
  TGuiLog();
  ~TGuiLog();
  TGuiLog(const TGuiLog&) = delete;
  TGuiLog& operator=(const TGuiLog&) = delete;
  std::string Text() const;

 private:
  TTempDir FFolder;
};
