// An engine whose factory knows the extended classes and whose only font is the sample (no texture), with helpers to place controls, run scripts and
// advance frames.
#pragma once

#include "engine/graphics/jwlFontList.h"
#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui_ex/jwlGuiExControls.h"
#include "support/font_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

inline TJWLControlFactory ExtendedFactory() {
  TJWLControlFactory factory = TJWLControlFactory::Standard();
  JWLAddExtendedControls(factory);
  return factory;
}

// Names and places a control.
template <class T>
T& Place(T& control, const std::string& name, float x, float y, float w, float h) {
  control.SetName(name);
  control.SetLeft(x);
  control.SetTop(y);
  control.SetWidth(w);
  control.SetHeight(h);
  return control;
}

class GuiEx : public ::testing::Test {
 protected:
  GuiEx() : Engine(ExtendedFactory()) {
    auto font = std::make_unique<TJWLFont>();
    font_fixture::FillSample(*font);
    Fonts.Add(std::move(font));
    Engine.SetFonts(&Fonts);
    Engine.SetViewport({0, 0, 1024, 768});
    Engine.Script().OnPrint = [this](TJWLScript&, const std::string& text) { Printed.push_back(text); };
    Engine.Script().OnError = [this](TJWLScript&, const std::string& text) { Printed.push_back("error " + text); };
    Engine.Init(false);
  }
  ~GuiEx() override { Engine.GetRoot().Clear(); }

  template <class T>
  T& Make(const std::string& name, float x = 0, float y = 0, float w = 100, float h = 50) {
    return Place(static_cast<T&>(Engine.GetRoot().Controls().Add(std::make_unique<T>(Engine))), name, x, y, w, h);
  }
  // Runs the chunk after Init, so the script knows the controls made since; returns what it printed.
  std::vector<std::string> Run(const std::string& text) {
    Engine.Init(false);
    Engine.Script().RunString(text);
    return std::exchange(Printed, {});
  }
  // Whole frames of step seconds until seconds have passed.
  static void Advance(TJWLControl& control, float seconds, float step = 0.05f) {
    for (float t = 0; t < seconds - step / 2; t += step) control.Update(step);
  }

  TJWLFontList Fonts;
  TJWLGuiEngine Engine;
  std::vector<std::string> Printed;
};
