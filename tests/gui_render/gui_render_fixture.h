// A GUI engine drawing on the offscreen window, with the sample font (solid glyphs) as its only font.
#pragma once

#include "engine/graphics/jwlFontList.h"
#include "engine/gui/jwlGuiEngine.h"

#include "pixel_box.h"
#include "support/font_fixture.h"
#include "support/render_fixture.h"

#include <memory>

namespace bsl::test {

// The control moved to (x, y) and sized w x h.
template <class T>
T& Placed(T& control, float x, float y, float w, float h) {
  control.SetLeft(x);
  control.SetTop(y);
  control.SetWidth(w);
  control.SetHeight(h);
  return control;
}

class TGuiRenderFixture : public TRenderFixture {
 protected:
  void SetUp() override {
    TRenderFixture::SetUp();
    auto font = std::make_unique<TJWLFont>();
    font_fixture::MakeSample(*font);
    Fonts.Add(std::move(font));
    Engine.SetFonts(&Fonts);
  }
  void TearDown() override {
    Engine.GetRoot().Clear();
    Fonts.Items(0).SetTexture(nullptr);
    Fonts.Clear();
    TRenderFixture::TearDown();
  }

  TJWLFontList Fonts;
  TJWLGuiEngine Engine;
};

}  // namespace bsl::test
