// A GUI engine drawing on the offscreen window, with the sample font (solid glyphs) as its only font and,
// when a test asks, a skin of one-colour blocks.
#pragma once

#include "engine/graphics/jwlFontList.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiSkin.h"
#include "platform/bsl_window.h"

#include "pixel_box.h"
#include "support/font_fixture.h"
#include "support/render_fixture.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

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
    Engine.SetSkin(nullptr);
    Skin.reset();
    Fonts.Items(0).SetTexture(nullptr);
    Fonts.Clear();
    TRenderFixture::TearDown();
  }

  // The engine's skin: 4 x 4 blocks of the colours side by side, each element naming its block.
  void UseBlockSkin(std::span<const uint32_t> blocks, std::span<const std::pair<const char*, int>> elements) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 4; ++y)
      for (const uint32_t block : blocks) pixels.insert(pixels.end(), 4, block);
    Skin = std::make_unique<TJWLSkin>(MakeTexture(4 * static_cast<int>(blocks.size()), 4, pixels));
    for (const auto& [name, block] : elements) Skin->Elements().Add(name, {4 * block, 4 * block + 4, 0, 4});
    Skin->Initialize();
    Engine.SetSkin(Skin.get());
  }

  // A control of the registered class, placed at the end of the root's children.
  template <class T>
  T& Add(const char* className, float x, float y, float w, float h) {
    return Placed(dynamic_cast<T&>(*Engine.Factory().CreateControl(className, Engine, Engine.GetRoot())), x, y, w, h);
  }

  void Draw() {
    scr_Clear();
    Engine.Render();
  }

  TJWLFontList Fonts;
  std::unique_ptr<TJWLSkin> Skin;
  TJWLGuiEngine Engine;
};

}  // namespace bsl::test
