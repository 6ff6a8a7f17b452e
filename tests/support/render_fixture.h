// A fixture for rendering tests: an offscreen OpenGL window, pixels read back, colours compared with a tolerance.
#pragma once

#include "platform/bsl_types.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace bsl::test {

// RGBA as the platform stores it: bytes R, G, B, A in memory.
constexpr uint32_t Rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a = 255) {
  return r | (g << 8) | (b << 16) | (a << 24);
}

// llvmpipe output is exact, but blending rounds differently across drivers: allow two steps per channel.
constexpr int kColorTolerance = 2;

// Compares red, green and blue (and alpha when checkAlpha) within the tolerance.
::testing::AssertionResult ColorNear(uint32_t actual, uint32_t expected, int tolerance = kColorTolerance,
                                     bool checkAlpha = false);

// SDL unloads the GL driver when its last window closes; Mesa's allocations, reachable only from the
// driver's globals, then show as leaks at exit. Call with a window open: pins the loaded EGL and DRI
// libraries for the life of the process.
void KeepGLDriverLoaded();

// A texture with the given pixels (top row first); nearest filtering unless the flags ask for linear.
bslTTexture* MakeTexture(int width, int height, const std::vector<uint32_t>& pixels, uint32_t flags = TEX_CLAMP);

class TRenderFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Reopens the window at another size (design space = window pixels until the test changes the view).
  void OpenWindowOfSize(int width, int height);
  // The frame drawn so far (flushes the batch); Pixel reads one pixel of it.
  const std::vector<uint32_t>& ReadFrame();
  uint32_t Pixel(int x, int y);

  int Width = 0;
  int Height = 0;

 private:
  std::vector<uint32_t> FFrame;
};

}  // namespace bsl::test
