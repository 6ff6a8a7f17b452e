// Window sizing and side-bar geometry.
#include "game/app/GameWindow.h"

#include "platform/bsl_app.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_window.h"

#include <cmath>

TWindowSize ChooseWindowSize(int desktopWidth, int desktopHeight, float coeficiente, bool fullScreen) {
  if (fullScreen) return {desktopWidth, desktopHeight};
  TWindowSize size;
  // A desktop exactly 800 high takes 800 x 600 although it is above 768; for example, 1080 gives
  // 1024 x 768, 720 gives 800 x 600 and 600 gives 640 x 480.
  if (desktopHeight == 800) {
    size = {800, 600};
  } else if (desktopHeight > 768) {
    size = {1024, 768};
  } else if (desktopHeight > 600) {
    size = {800, 600};
  } else {
    size = {640, 480};
  }
  // A coefficient of zero or less counts as 1, which keeps the division finite; for example, 1024
  // x 768 at 1.25 gives 819 x 614.
  if (coeficiente <= 0) coeficiente = 1;
  return {static_cast<int>(std::lround(size.Width / coeficiente)),
          static_cast<int>(std::lround(size.Height / coeficiente))};
}

TBarGeometry ComputeBars(int windowWidth, int windowHeight, int viewportOffsetX, int barTextureWidth) {
  TBarGeometry bars;
  // A window with no width or height gets all-zero geometry instead of a division by zero.
  if (windowWidth <= 0 || windowHeight <= 0) return bars;
  const float aspect = static_cast<float>(windowWidth) / static_cast<float>(windowHeight);
  // The height stays 768 design units, so the width follows the aspect: a 1920 x 1080 window gives
  // 1365.
  bars.CorrectionWidth = static_cast<int>(std::lround(aspect * 768));
  // Converts window pixels to design units; at 1920 x 1080 that is about 0.711 units per pixel.
  const float unitsPerPixel = aspect * 768 / static_cast<float>(windowWidth);
  bars.Width = static_cast<float>(barTextureWidth) * unitsPerPixel;
  bars.LeftX = static_cast<float>(viewportOffsetX - barTextureWidth) * unitsPerPixel;
  // The right bar draws leftwards from RightX with width -Width, so it covers the Width units just
  // right of the offset plus the 1024-wide game area.
  bars.RightX = static_cast<float>(viewportOffsetX + barTextureWidth) * unitsPerPixel + 1024;
  return bars;
}

// The window, not the desktop: a window the window manager resized has a shape of its own (in full
// screen the two agree).
void DrawSideBars(bslTTexture* bar) {
  const TBarGeometry bars = ComputeBars(static_cast<int>(bsl_Get(WINDOW_WIDTH)), static_cast<int>(bsl_Get(WINDOW_HEIGHT)),
                                        static_cast<int>(bsl_Get(VIEWPORT_OFFSET_X)), bar->Width);
  // The widened space holds only while the two bars draw; the last call restores 1024 x 768 for
  // everything drawn after.
  scr_CorrectResolution(bars.CorrectionWidth, 768);
  ssprite2d_Draw(bar, bars.LeftX, 0, bars.Width, 768, 0, 255, FX_BLEND);
  ssprite2d_Draw(bar, bars.RightX, 0, -bars.Width, 768, 0, 255, FX_BLEND);
  scr_CorrectResolution(1024, 768);
}
