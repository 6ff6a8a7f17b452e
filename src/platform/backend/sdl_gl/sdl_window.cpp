// The SDL2 window: display modes, the GL context, presentation and event translation.
#include "platform/backend/sdl_gl/sdl_window.h"

#include "platform/backend/sdl_gl/sdl_keys.h"

#include "platform/bsl_input.h"

#include <algorithm>
#include <cstring>

namespace bsl {

namespace {

// SDL numbers buttons 1 left, 2 middle, 3 right; the platform counts from 0 in the same order.
bool TranslateButton(uint8_t sdlButton, int& button) {
  // Buttons outside 1 to 3 (the side buttons, for one) are rejected and their events dropped.
  // Right, which is 3, becomes 2.
  if (sdlButton < SDL_BUTTON_LEFT || sdlButton > SDL_BUTTON_RIGHT) return false;
  button = sdlButton - SDL_BUTTON_LEFT;
  return true;
}

// Only close, focus and size changes are passed on. Any other window event returns false, so
// PollEvent goes on to the next SDL event.
bool TranslateWindowEvent(const SDL_WindowEvent& e, TWindowEvent& event) {
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE: event.Kind = TWindowEventKind::CloseRequest; return true;
    case SDL_WINDOWEVENT_FOCUS_GAINED: event.Kind = TWindowEventKind::FocusGained; return true;
    case SDL_WINDOWEVENT_FOCUS_LOST: event.Kind = TWindowEventKind::FocusLost; return true;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      event.Kind = TWindowEventKind::Resized;
      event.X = e.data1;
      event.Y = e.data2;
      return true;
    default: return false;
  }
}

// KMOD_CTRL, KMOD_ALT and KMOD_SHIFT each cover the left and right keys, so either side sets the
// flag. KMOD_CAPS is the caps lock state, not a held key.
uint32_t TranslateModifiers(uint16_t mod) {
  uint32_t modifiers = 0;
  if (mod & KMOD_CTRL) modifiers |= KM_CTRL;
  if (mod & KMOD_ALT) modifiers |= KM_ALT;
  if (mod & KMOD_SHIFT) modifiers |= KM_SHIFT;
  if (mod & KMOD_CAPS) modifiers |= KM_CAPS;
  return modifiers;
}

bool Translate(const SDL_Event& e, TWindowEvent& event) {
  // The event is reset first so that no field from an earlier event survives into this one.
  event = TWindowEvent{};
  switch (e.type) {
    case SDL_QUIT: event.Kind = TWindowEventKind::CloseRequest; return true;
    case SDL_WINDOWEVENT: return TranslateWindowEvent(e.window, event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (!TranslateButton(e.button.button, event.Button)) return false;
      event.Kind = e.type == SDL_MOUSEBUTTONDOWN ? TWindowEventKind::MouseDown : TWindowEventKind::MouseUp;
      event.X = e.button.x;
      event.Y = e.button.y;
      event.Clicks = e.button.clicks;
      return true;
    case SDL_MOUSEMOTION:
      event.Kind = TWindowEventKind::MouseMove;
      event.X = e.motion.x;
      event.Y = e.motion.y;
      return true;
    case SDL_MOUSEWHEEL:
      // Purely horizontal scrolling is dropped. Vertical amounts shrink to ±1 after undoing a
      // flipped direction; for example, flipped with y 3 gives -3 and then -1.
      if (e.wheel.y == 0) return false;
      event.Kind = TWindowEventKind::MouseWheel;
      event.Y = (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y) > 0 ? 1 : -1;
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      event.Key = TranslateScancode(e.key.keysym.scancode);
      if (event.Key == 0) return false;
      event.Kind = e.type == SDL_KEYDOWN ? TWindowEventKind::KeyDown : TWindowEventKind::KeyUp;
      event.Modifiers = TranslateModifiers(e.key.keysym.mod);
      return true;
    case SDL_TEXTINPUT:
      event.Kind = TWindowEventKind::Text;
      event.Text = e.text.text;
      return true;
    default: return false;
  }
}

// Adaptive sync where offered (a late frame tears instead of waiting a whole refresh), else plain sync.
void SetSwapInterval(bool vsync) {
  if (!vsync) {
    SDL_GL_SetSwapInterval(0);
  } else if (SDL_GL_SetSwapInterval(-1) != 0) {
    SDL_GL_SetSwapInterval(1);
  }
}

// When no display answers, SDL quietly falls back to a driver that shows nothing; a game running
// where nobody can see it would be left to run forever, so those drivers count only when asked for.
bool ShowsOnADisplay() {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // Any non-empty hint, such as the offscreen driver set through the environment, is accepted as
  // asked for.
  if (asked && *asked) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

}  // namespace

TSDLWindow::TSDLWindow() {
  // When video fails to start or shows on no display, FVideoStarted stays false. Open then
  // refuses, and the display queries report 0.
  FVideoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (FVideoStarted && !ShowsOnADisplay()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    FVideoStarted = false;
  }
}

TSDLWindow::~TSDLWindow() {
  // Close runs before the subsystem is shut down, so the device, context and window go while video
  // is still running.
  Close();
  if (FVideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void TSDLWindow::DesktopSize(int& width, int& height) const {
  SDL_DisplayMode mode{};
  width = height = 0;
  if (FVideoStarted && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    width = mode.w;
    height = mode.h;
  }
}

// The full bounds: the usable area leaves out panels, which have nothing to do with scaling.
int TSDLWindow::ScreenMetricsWidth() const {
  SDL_Rect bounds{};
  if (FVideoStarted && SDL_GetDisplayBounds(0, &bounds) == 0) return bounds.w;
  int width = 0, height = 0;
  DesktopSize(width, height);
  return width;
}

int TSDLWindow::RefreshRate() const {
  SDL_DisplayMode mode{};
  // A refresh rate of 0 means SDL does not know it. The check then falls back to the desktop mode,
  // whose rate may itself be 0.
  if (FWindow && SDL_GetWindowDisplayMode(FWindow, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  if (FVideoStarted && SDL_GetDesktopDisplayMode(0, &mode) == 0) return mode.refresh_rate;
  return 0;
}

bool TSDLWindow::Open(const TWindowMode& mode, const std::string& caption, bool showCursor) {
  // A second Open is refused while a window exists. The attributes are set before the window,
  // because SDL reads them when the window and its context are created.
  if (!FVideoStarted || FWindow) return false;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (mode.FullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // std::max keeps a zero or negative size from reaching SDL.
  FWindow = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, mode.Width),
                             std::max(1, mode.Height), flags);
  if (!FWindow) return false;
  FContext = SDL_GL_CreateContext(FWindow);
  if (!FContext) {
    Close();
    return false;
  }
  // The context must be current before the swap interval and the device, since both act on the
  // current context.
  SDL_GL_MakeCurrent(FWindow, FContext);
  SetSwapInterval(mode.VSync);
  FDevice = std::make_unique<TGLDevice>();
  if (!FDevice->Ready()) {
    // Close releases whatever was made so far: the device, the context and the window.
    Close();
    return false;
  }
  ShowCursor(showCursor);
  return true;
}

void TSDLWindow::ApplyMode(const TWindowMode& mode) {
  if (!FWindow) return;
  SDL_SetWindowFullscreen(FWindow, mode.FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Size and position are only set when windowed. A fullscreen desktop window keeps the desktop's
  // size.
  if (!mode.FullScreen) {
    SDL_SetWindowSize(FWindow, std::max(1, mode.Width), std::max(1, mode.Height));
    SDL_SetWindowPosition(FWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  SetSwapInterval(mode.VSync);
}

void TSDLWindow::Close() {
  FDevice.reset();  // its GL objects go while the context is still current
  if (FContext) SDL_GL_DeleteContext(FContext);
  if (FWindow) SDL_DestroyWindow(FWindow);
  // Nulling the handles lets Close run twice, as in an explicit Close followed by the destructor.
  FContext = nullptr;
  FWindow = nullptr;
}

void TSDLWindow::SetCaption(const std::string& caption) {
  if (FWindow) SDL_SetWindowTitle(FWindow, caption.c_str());
}

void TSDLWindow::SetIcon(int width, int height, const std::vector<uint32_t>& pixels) {
  // The vector must hold exactly width × height pixels, and each row is width × 4 bytes.
  // SDL_PIXELFORMAT_RGBA32 reads the bytes in R, G, B, A order whatever the byte order of the
  // machine.
  if (!FWindow || width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(FWindow, surface);  // SDL keeps its own copy
  SDL_FreeSurface(surface);
}

void TSDLWindow::ShowCursor(bool show) {
  if (FVideoStarted) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void TSDLWindow::WindowSize(int& width, int& height) const {
  width = height = 0;
  // This is the drawable size in pixels, which can differ from the window's size under high-DPI
  // scaling.
  if (FWindow) SDL_GL_GetDrawableSize(FWindow, &width, &height);
}

bool TSDLWindow::PollEvent(TWindowEvent& event) {
  SDL_Event e;
  // Events Translate rejects are consumed silently. False comes back only once SDL's queue is
  // empty.
  while (SDL_PollEvent(&e))
    if (Translate(e, event)) return true;
  return false;
}

void TSDLWindow::MouseState(int& x, int& y, uint32_t& buttons) const {
  const Uint32 state = SDL_GetMouseState(&x, &y);
  // SDL's masks for left, middle, right are bits 0, 1, 2: the platform's order already.
  buttons = state & (SDL_BUTTON_LMASK | SDL_BUTTON_MMASK | SDL_BUTTON_RMASK);
}

void TSDLWindow::Present() {
  // With sync on, the swap may wait for the display's refresh.
  if (FWindow) SDL_GL_SwapWindow(FWindow);
}

}  // namespace bsl
