// The open window, its device and the design-space view shared by the platform modules.
#include "platform/internal/bsl_core.h"

#include <cmath>
#include <cstdlib>

namespace bsl {

namespace {

struct TCoreState {
  std::unique_ptr<TWindowBackend> Window;
  TView View;
};

TCoreState& Core() {
  static TCoreState state;
  return state;
}

}  // namespace

// Without correction, or when the design size is still not positive, the design size becomes the
// window size with scale 1 and offset 0; a design side of 0 or less falls back to the window's
// side. Example: a 1280x720 window with an 800x600 design gives sx = 1.6 and sy = 1.2; with
// correctWidth, ScaleX becomes 1.2 and OffsetX = round((1280 - 960) / 2) = 160.
TView ComputeView(int windowWidth, int windowHeight, int designWidth, int designHeight, bool correct,
                  bool correctWidth, bool correctHeight) {
  TView view;
  view.WindowWidth = windowWidth;
  view.WindowHeight = windowHeight;
  view.DesignWidth = designWidth > 0 ? designWidth : windowWidth;
  view.DesignHeight = designHeight > 0 ? designHeight : windowHeight;
  if (!correct || view.DesignWidth <= 0 || view.DesignHeight <= 0) {
    view.DesignWidth = windowWidth;
    view.DesignHeight = windowHeight;
    return view;
  }
  const float sx = static_cast<float>(windowWidth) / static_cast<float>(view.DesignWidth);
  const float sy = static_cast<float>(windowHeight) / static_cast<float>(view.DesignHeight);
  view.ScaleX = sx;
  view.ScaleY = sy;
  // The window is relatively wider than the design. The correction bit for that axis makes both
  // axes use the smaller scale and centres the picture; without it, each axis stretches on its
  // own.
  if (sx >= sy) {
    if (correctWidth) {
      view.ScaleX = sy;
      view.OffsetX = static_cast<int>(std::lround((windowWidth - view.DesignWidth * sy) / 2.0f));
    }
  } else if (correctHeight) {
    view.ScaleY = sx;
    view.OffsetY = static_cast<int>(std::lround((windowHeight - view.DesignHeight * sx) / 2.0f));
  }
  return view;
}

const TView& CurrentView() { return Core().View; }

TWindowBackend* ActiveWindow() { return Core().Window.get(); }

TRenderDevice* ActiveDevice() { return Core().Window ? &Core().Window->Device() : nullptr; }

bool OpenWindow(const std::string& backendName, const TWindowMode& mode, const std::string& caption,
                bool showCursor) {
  std::string name = backendName;
  // A non-empty BSL_BACKEND variable replaces the requested name.
  if (const char* forced = std::getenv("BSL_BACKEND"); forced && *forced) name = forced;
  return OpenWindow(CreateWindowBackend(name), mode, caption, showCursor);
}

bool OpenWindow(std::unique_ptr<TWindowBackend> window, const TWindowMode& mode, const std::string& caption,
                bool showCursor) {
  // On failure nothing is stored, so ActiveWindow keeps its previous value.
  if (!window || !window->Open(mode, caption, showCursor)) return false;
  Core().Window = std::move(window);
  int width = 0, height = 0;
  Core().Window->WindowSize(width, height);
  // A fresh window starts uncorrected: its design size is its own size.
  Core().View = ComputeView(width, height, width, height, false, false, false);
  // This runs after the window is stored, because the renderer reaches the device through
  // ActiveDevice.
  Render2DBegin();
  return true;
}

void CloseWindow() {
  if (!Core().Window) return;
  // The renderer is told first, while the device still exists, and only then is the window closed.
  Render2DEnd();
  Core().Window->Close();
  Core().Window.reset();
  Core().View = TView{};
}

void UpdateView(int designWidth, int designHeight, bool correct, bool correctWidth, bool correctHeight) {
  // With no window open, the last view's window size stands in. The renderer is notified only when
  // a window exists.
  int width = Core().View.WindowWidth, height = Core().View.WindowHeight;
  if (Core().Window) Core().Window->WindowSize(width, height);
  Core().View = ComputeView(width, height, designWidth, designHeight, correct, correctWidth, correctHeight);
  if (Core().Window) Render2DViewChanged();
}

}  // namespace bsl
