// The GUI render fixture with an image list of the test's own and controls made directly by class.
#pragma once

#include "engine/graphics/jwlImageList.h"
#include "gui_render_fixture.h"
#include "platform/bsl_window.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace bsl::test {

class TExRenderFixture : public TGuiRenderFixture {
 protected:
  void SetUp() override {
    TGuiRenderFixture::SetUp();
    Engine.SetImages(&Images);
  }
  void TearDown() override {
    Engine.GetRoot().Clear();
    Images.Clear();
    TGuiRenderFixture::TearDown();
  }
  // An image of w x h pixels named name, with patterns added by the caller.
  TJWLImage& AddImage(const char* name, int w, int h, const std::vector<uint32_t>& pixels) {
    TJWLImage& image = Images.Add(name);
    image.SetTexture(MakeTexture(w, h, pixels));
    return image;
  }
  // "two": a white and a red 4 x 4 pattern side by side, named "plain" and "red".
  TJWLImage& AddTwoPatternImage(uint32_t white, uint32_t red) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x) pixels.push_back(x < 4 ? white : red);
    TJWLImage& two = AddImage("two", 8, 4, pixels);
    two.Patterns.Add("plain", 0, 0, 4, 4);
    two.Patterns.Add("red", 4, 0, 4, 4);
    return two;
  }
  // Where the frame shows the colour.
  std::optional<TBox> BoxOf(uint32_t color) { return PixelBox(ReadFrame(), Width, color, 40); }
  template <class T>
  T& Make(float x, float y, float w, float h) {
    return Placed(static_cast<T&>(Engine.GetRoot().Controls().Add(std::make_unique<T>(Engine))), x, y, w, h);
  }

  TJWLImageList Images;
};

}  // namespace bsl::test
