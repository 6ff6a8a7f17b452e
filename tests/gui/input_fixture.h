// Input as the platform delivers it: typed text and keys reach the platform's text buffer first and the
// engine after, as in a frame of the game; the left button's state is the platform's too. Scripts print
// (and fail) into a list, so events that run script handlers can be followed; a test that names controls
// in scripts makes them first and then runs the engine's Init.
#pragma once

#include "gui_fixture.h"

#include "platform/backend/window_backend.h"
#include "platform/bsl_input.h"
#include "platform/internal/bsl_frame_hooks.h"

#include <string>
#include <vector>

class TInputTest : public TGuiTest {
 protected:
  TInputTest() {
    Engine.Script().OnPrint = [this](TJWLScript&, const std::string& text) { Printed.push_back(text); };
    Engine.Script().OnError = [this](TJWLScript&, const std::string& message) { Printed.push_back(message); };
  }
  ~TInputTest() override {
    key_EndReadText();
    LeftButton(false);
  }

  // A script function "name" printing its sender's name.
  void PrintingHandler(const std::string& name) {
    Engine.Script().RunString("function " + name + "(sender) Print(sender.Name .. ' " + name + "') end");
  }
  std::vector<std::string> TakePrinted() { return std::exchange(Printed, {}); }

  static void Platform(bsl::TWindowEventKind kind, int key = 0, const std::string& text = {}) {
    bsl::TWindowEvent event;
    event.Kind = kind;
    event.Key = key;
    event.Text = text;
    bsl::InputHandleEvent(event);
  }
  void Type(const std::string& text) {
    Platform(bsl::TWindowEventKind::Text, 0, text);
    Engine.HandleEvent(MakeTextEvent(text, 0));
  }
  void Stroke(int key) {
    Platform(bsl::TWindowEventKind::KeyDown, key);
    Platform(bsl::TWindowEventKind::KeyUp, key);
    Key(JWL_KEY_PRESSED, key);
    Key(JWL_KEY_RELEASED, key);
  }
  static void LeftButton(bool down) {
    bsl::TWindowEvent event;
    event.Kind = down ? bsl::TWindowEventKind::MouseDown : bsl::TWindowEventKind::MouseUp;
    bsl::InputHandleEvent(event);
  }
  // A press, a drag to each point, and the release at the last, with the platform's button held between.
  void Drag(std::vector<std::pair<int, int>> points) {
    LeftButton(true);
    Press(points.front().first, points.front().second);
    for (const auto& [x, y] : points) Move(x, y);
    LeftButton(false);
    Release(points.back().first, points.back().second);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Engine.Update(1.0f / 60);
  }

  std::vector<std::string> Printed;
};
