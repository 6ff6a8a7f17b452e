// Option bits, engine values (version, folders, desktop, viewport, fps), the log file name, memory.
#include "platform/bsl_app.h"

#include "platform/internal/bsl_app_internal.h"
#include "platform/internal/bsl_core.h"
#include "platform/internal/bsl_window_internal.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>

namespace {

// The option bits every program starts with; the three resolution-correction bits and English-only
// input start cleared.
constexpr uint32_t kInitialOptions = COLOR_BUFFER_CLEAR | APP_USE_AUTOPAUSE | APP_USE_LOG |
                                     APP_USE_DT_CORRECTION | WND_USE_AUTOCENTER | CLIP_INVISIBLE |
                                     APP_USE_FRAME_CAP;
// The bits that change how the window maps onto the viewport; a change to any of them while a
// window is active recomputes the view.
constexpr uint32_t kViewOptions = CORRECT_RESOLUTION | CORRECT_WIDTH | CORRECT_HEIGHT;

// Process-wide state behind the option functions and the log file name, created on first use
// through Values().
struct TValuesState {
  uint32_t Options = kInitialOptions;
  std::string LogFileName = "log.txt";
};

TValuesState& Values() {
  static TValuesState state;
  return state;
}

// XOR keeps only the bits that actually differ, so setting bits that are already set causes no
// view refresh: with CORRECT_WIDTH already on, enabling it again gives changed == 0.
void SetOptions(uint32_t options) {
  const uint32_t changed = Values().Options ^ options;
  Values().Options = options;
  if ((changed & kViewOptions) && bsl::ActiveWindow()) bsl::RefreshView();
}

std::string WithTrailingSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// SDL_GetBasePath hands back a string the caller must release with SDL_free; when it fails the
// current folder "./" is used instead.
std::string ApplicationFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return "./";
  std::string folder = base;
  SDL_free(base);
  return WithTrailingSlash(folder);
}

// The per-user data folder of the XDG base-directory rules (relative values are ignored).
std::string HomeFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return WithTrailingSlash(dataHome);
  const char* home = std::getenv("HOME");
  // An unset or empty HOME falls back to "./.local/share/".
  return WithTrailingSlash(std::string(home && *home ? home : ".") + "/.local/share");
}

// Window size less the border on both sides, divided by the scale, with a scale of zero or less
// taken as 1: window 1280, offset 40, scale 1.5 gives (1280 - 80) / 1.5 = 800.
int ViewportSize(int windowSize, int offset, float scale) {
  return static_cast<int>(std::lround((windowSize - 2 * offset) / (scale > 0 ? scale : 1)));
}

}  // namespace

void bsl_Enable(uint32_t flags) {
  // Enabling CORRECT_RESOLUTION also sets both axis bits, while disabling clears only the bits
  // passed, so disabling it alone leaves the axis bits set.
  if (flags & CORRECT_RESOLUTION) flags |= CORRECT_WIDTH | CORRECT_HEIGHT;
  SetOptions(Values().Options | flags);
}

void bsl_Disable(uint32_t flags) { SetOptions(Values().Options & ~flags); }

// True only when every requested bit is set, so a mask of 0 always answers true.
bool bsl_IsEnabled(uint32_t flags) { return (Values().Options & flags) == flags; }

// Unknown kinds, including the text kinds served by bsl_GetStr, return 0.
int64_t bsl_Get(int what) {
  const bsl::TView& view = bsl::CurrentView();
  int desktopWidth = 0, desktopHeight = 0;
  switch (what) {
    case SYS_VERSION: return 0x307;
    case DESKTOP_WIDTH:
    case DESKTOP_HEIGHT:
      bsl::DesktopSize(desktopWidth, desktopHeight);
      return what == DESKTOP_WIDTH ? desktopWidth : desktopHeight;
    case SCREEN_METRICS_WIDTH: return bsl::ScreenMetricsWidth();
    case VIEWPORT_WIDTH: return ViewportSize(view.WindowWidth, view.OffsetX, view.ScaleX);
    case VIEWPORT_HEIGHT: return ViewportSize(view.WindowHeight, view.OffsetY, view.ScaleY);
    case VIEWPORT_OFFSET_X: return view.OffsetX;
    case VIEWPORT_OFFSET_Y: return view.OffsetY;
    case WINDOW_WIDTH: return view.WindowWidth;
    case WINDOW_HEIGHT: return view.WindowHeight;
    case RENDER_FPS: return bsl::FramesPerSecond();
    default: return 0;
  }
}

std::string bsl_GetStr(int what) {
  switch (what) {
    case SYS_VERSION_STR: return "1.0.0";
    case SYS_VERSION_DATE: return "2026.12.01";
    case DIRECTORY_APPLICATION: return ApplicationFolder();
    case DIRECTORY_HOME: return HomeFolder();
    case LOG_FILENAME: return Values().LogFileName;
    default: return {};
  }
}

void bsl_SetLogFileName(const std::string& fileName) { Values().LogFileName = fileName; }

// calloc zeroes the block; a request for 0 bytes asks for 1 so that a successful call never
// returns the null that means failure.
void* bsl_GetMem(size_t size) { return std::calloc(1, size > 0 ? size : 1); }

// The caller's pointer is set to null, so calling this twice on the same variable passes null to
// free, which does nothing.
void bsl_FreeMem(void*& mem) {
  std::free(mem);
  mem = nullptr;
}
