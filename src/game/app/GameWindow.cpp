// Window sizing and side-bar geometry.
#include "game/app/GameWindow.h"

#include "platform/bsl_render2d.h"
#include "platform/bsl_window.h"

#include <cmath>

TWindowSize ChooseWindowSize(int desktopWidth, int desktopHeight, float coeficiente, bool fullScreen) {
  if (fullScreen) return {desktopWidth, desktopHeight};
  TWindowSize size;
  if (desktopHeight == 800) {
    size = {800, 600};
  } else if (desktopHeight > 768) {
    size = {1024, 768};
  } else if (desktopHeight > 600) {
    size = {800, 600};
  } else {
    size = {640, 480};
  }
  if (coeficiente <= 0) coeficiente = 1;
  return {static_cast<int>(std::lround(size.Width / coeficiente)),
          static_cast<int>(std::lround(size.Height / coeficiente))};
}

TBarGeometry ComputeBars(int desktopWidth, int desktopHeight, int viewportOffsetX, int barTextureWidth) {
  TBarGeometry bars;
  if (desktopWidth <= 0 || desktopHeight <= 0) return bars;
  const float aspect = static_cast<float>(desktopWidth) / static_cast<float>(desktopHeight);
  bars.CorrectionWidth = static_cast<int>(std::lround(aspect * 768));
  const float unitsPerPixel = aspect * 768 / static_cast<float>(desktopWidth);
  bars.Width = static_cast<float>(barTextureWidth) * unitsPerPixel;
  bars.LeftX = static_cast<float>(viewportOffsetX - barTextureWidth) * unitsPerPixel;
  bars.RightX = static_cast<float>(viewportOffsetX + barTextureWidth) * unitsPerPixel + 1024;
  return bars;
}

void DrawSideBars(bslTTexture* bar, int desktopWidth, int desktopHeight, int viewportOffsetX) {
  const TBarGeometry bars = ComputeBars(desktopWidth, desktopHeight, viewportOffsetX, bar->Width);
  scr_CorrectResolution(bars.CorrectionWidth, 768);
  ssprite2d_Draw(bar, bars.LeftX, 0, bars.Width, 768, 0, 255, FX_BLEND);
  ssprite2d_Draw(bar, bars.RightX, 0, -bars.Width, 768, 0, 255, FX_BLEND);
  scr_CorrectResolution(1024, 768);
}
