// The GUI render fixture with an image list of the test's own and controls made directly by class.
#pragma once

#include "engine/graphics/jwlImageList.h"
#include "gui_render_fixture.h"
#include "platform/bsl_window.h"

#include <memory>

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
  template <class T>
  T& Make(float x, float y, float w, float h) {
    return Placed(static_cast<T&>(Engine.GetRoot().Controls().Add(std::make_unique<T>(Engine))), x, y, w, h);
  }
  void Draw() {
    scr_Clear();
    Engine.Render();
  }

  TJWLImageList Images;
};

}  // namespace bsl::test
