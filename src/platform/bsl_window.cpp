// Window and screen options: caption, cursor, display mode and resolution correction.
#include "platform/bsl_window.h"

#include "platform/bsl_app.h"
#include "platform/bsl_log.h"
#include "platform/formats/bsl_image.h"
#include "platform/internal/bsl_core.h"
#include "platform/internal/bsl_window_internal.h"

#include <cstdlib>

namespace {

struct TWindowState {
  // The back end that answers desktop queries before the window exists, and then opens it: starting SDL's
  // video costs milliseconds each time.
  std::unique_ptr<bsl::TWindowBackend> Probe;
  std::string Caption;
  bsl::TImage Icon;
  bool ShowCursor = true;
  bsl::TWindowMode Mode{800, 600, false, false};
  int Refresh = 0;  // 0: the display's own rate, not known here
  int DesignWidth = 0;  // 0 until scr_CorrectResolution: the design space is the window
  int DesignHeight = 0;
};

TWindowState& Window() {
  static TWindowState state;
  return state;
}

std::string BackendName() {
  const char* forced = std::getenv("BSL_BACKEND");
  return forced && *forced ? forced : bsl::kDefaultBackend;
}

std::unique_ptr<bsl::TWindowBackend>& Probe() {
  auto& probe = Window().Probe;
  if (!probe || probe->Name() != BackendName()) probe = bsl::CreateWindowBackend(BackendName());
  return probe;
}

// Runs a query on the open window, or on the unopened back end before the window exists.
template <typename TQuery>
void WithBackend(TQuery query) {
  if (const bsl::TWindowBackend* window = bsl::ActiveWindow()) {
    query(*window);
  } else if (const auto& probe = Probe()) {
    query(*probe);
  }
}

// The mode as the back end gets it: the frame cap asks for vertical sync too.
bsl::TWindowMode BackendMode() {
  bsl::TWindowMode mode = Window().Mode;
  mode.VSync = mode.VSync || bsl_IsEnabled(APP_USE_FRAME_CAP);
  return mode;
}

}  // namespace

namespace bsl {

bool OpenAppWindow() {
  if (!OpenWindow(std::move(Probe()), BackendMode(), Window().Caption, Window().ShowCursor)) return false;
  const TImage& icon = Window().Icon;
  if (!icon.Pixels.empty()) ActiveWindow()->SetIcon(icon.Width, icon.Height, icon.Pixels);
  RefreshView();
  return true;
}

void RefreshView() {
  UpdateView(Window().DesignWidth, Window().DesignHeight, bsl_IsEnabled(CORRECT_RESOLUTION),
             bsl_IsEnabled(CORRECT_WIDTH), bsl_IsEnabled(CORRECT_HEIGHT));
}

void DesktopSize(int& width, int& height) {
  width = height = 0;
  WithBackend([&](const TWindowBackend& window) { window.DesktopSize(width, height); });
}

int ScreenMetricsWidth() {
  int width = 0;
  WithBackend([&](const TWindowBackend& window) { width = window.ScreenMetricsWidth(); });
  return width;
}

bool SystemCursorShown() { return Window().ShowCursor; }

int VSyncRefreshRate() { return Window().Mode.VSync ? Window().Refresh : 0; }

int DisplayRefreshRate() {
  int rate = 0;
  WithBackend([&](const TWindowBackend& window) { rate = window.RefreshRate(); });
  return rate;
}

}  // namespace bsl

void wnd_SetCaption(const std::string& caption) {
  Window().Caption = caption;
  if (bsl::TWindowBackend* window = bsl::ActiveWindow()) window->SetCaption(caption);
}

void wnd_SetIcon(int width, int height, const std::vector<uint32_t>& pixels) {
  Window().Icon = bsl::TImage{width, height, pixels};
  if (bsl::TWindowBackend* window = bsl::ActiveWindow()) window->SetIcon(width, height, pixels);
}

void wnd_ShowCursor(bool show) {
  Window().ShowCursor = show;
  if (bsl::TWindowBackend* window = bsl::ActiveWindow()) window->ShowCursor(show);
}

void scr_SetOptions(int width, int height, int refresh, bool fullScreen, bool vsync) {
  int desktopWidth = 0, desktopHeight = 0;
  bsl::DesktopSize(desktopWidth, desktopHeight);
  // A window that cannot fit under the desktop's own height only makes sense as full screen.
  if (desktopHeight > 0 && height >= desktopHeight) fullScreen = true;
  Window().Mode = bsl::TWindowMode{width, height, fullScreen, vsync};
  Window().Refresh = refresh;
  log_Add("Screen options changed to: " + std::to_string(width) + " x " + std::to_string(height) +
          (fullScreen ? " fullscreen" : " windowed"));
  if (bsl::TWindowBackend* window = bsl::ActiveWindow()) {
    window->ApplyMode(BackendMode());
    bsl::RefreshView();
  }
}

void scr_CorrectResolution(int width, int height) {
  Window().DesignWidth = width;
  Window().DesignHeight = height;
  bsl::RefreshView();
}
