// The rendering test fixture.
#include "support/render_fixture.h"

#include "platform/bsl_textures.h"
#include "platform/bsl_window.h"
#include "platform/internal/bsl_core.h"
#include "platform/internal/bsl_texture_store.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bsl::test {

::testing::AssertionResult ColorNear(uint32_t actual, uint32_t expected, int tolerance, bool checkAlpha) {
  // Channel 0 is the low byte (red) and channel 3 is alpha, which is compared only with
  // checkAlpha; for example, actual Rgba(10, 20, 30) against expected Rgba(12, 20, 30) differs by
  // 2 in red, which is within kColorTolerance.
  for (int channel = 0; channel < (checkAlpha ? 4 : 3); ++channel) {
    const int a = static_cast<int>((actual >> (channel * 8)) & 0xFF);
    const int e = static_cast<int>((expected >> (channel * 8)) & 0xFF);
    if (std::abs(a - e) > tolerance) {
      char text[128];
      std::snprintf(text, sizeof(text), "RGBA %d,%d,%d,%d differs from %d,%d,%d,%d beyond %d", actual & 0xFF,
                    (actual >> 8) & 0xFF, (actual >> 16) & 0xFF, actual >> 24, expected & 0xFF, (expected >> 8) & 0xFF,
                    (expected >> 16) & 0xFF, expected >> 24, tolerance);
      // The first channel beyond the tolerance ends the check, and the message gives both whole
      // colours.
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

bslTTexture* MakeTexture(int width, int height, const std::vector<uint32_t>& pixels, uint32_t flags) {
  // The texture is made blank at the size asked for, then filled from the pixels.
  bslTTexture* texture = tex_CreateZero(width, height, 0, flags);
  tex_SetData(texture, pixels);
  return texture;
}

void KeepGLDriverLoaded() {
  // RTLD_NOLOAD only finds libraries already mapped, and RTLD_NODELETE then keeps them when SDL
  // unloads them; returning 0 goes on to the next object.
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const std::string name = info->dlpi_name ? info->dlpi_name : "";
        if (name.find("_dri.so") != std::string::npos || name.find("libEGL") != std::string::npos)
          dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

void TRenderFixture::SetUp() {
  // The final 0 keeps any SDL_VIDEODRIVER already set in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  OpenWindowOfSize(256, 256);
  KeepGLDriverLoaded();
}

void TRenderFixture::TearDown() {
  CloseWindow();
  FreeAllTextures();
}

void TRenderFixture::OpenWindowOfSize(int width, int height) {
  CloseWindow();
  TWindowMode mode;
  mode.Width = width;
  mode.Height = height;
  // A fatal assertion here returns only from this function, so SetUp still goes on.
  ASSERT_TRUE(OpenWindow("sdl", mode, "render test", false)) << "no offscreen OpenGL window";
  // Width and Height come from the window itself and are checked against the size asked for.
  ActiveWindow()->WindowSize(Width, Height);
  ASSERT_EQ(Width, width);
  ASSERT_EQ(Height, height);
  scr_Clear();
}

const std::vector<uint32_t>& TRenderFixture::ReadFrame() {
  int width = 0, height = 0;
  // The size scr_ReadPixels reports is dropped; Pixel indexes with the fixture's Width.
  FFrame = scr_ReadPixels(width, height);
  return FFrame;
}

uint32_t TRenderFixture::Pixel(int x, int y) {
  ReadFrame();
  // Each call reads the whole frame again; in a 256-wide window, (3, 2) is index 515, and at()
  // throws past the frame's end.
  return FFrame.at(static_cast<size_t>(y) * Width + x);
}

}  // namespace bsl::test
