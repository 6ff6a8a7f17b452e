// The headless window and its scripted input.
#include "platform/backend/headless/headless_window.h"

#include "platform/formats/bsl_image.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>

namespace bsl {

namespace {

// A function-local static shared by every headless window, reset by Close.
TImage& Icon() {
  static TImage icon;
  return icon;
}

// Events queue up in push order; the mouse fields are overwritten by each SetMouseState.
struct TScriptedInput {
  std::deque<TWindowEvent> Events;
  int MouseX = 0, MouseY = 0;
  uint32_t Buttons = 0;
};

// The single scripted input shared by all headless windows and the headless namespace functions.
TScriptedInput& Input() {
  static TScriptedInput input;
  return input;
}

}  // namespace

void THeadlessWindow::DesktopSize(int& width, int& height) const {
  width = 1920;
  height = 1080;
  int w = 0, h = 0;
  // Both numbers must parse and be positive. "1280x720" gives 1280 by 720, while "0x720" or "1280"
  // keeps 1920 by 1080.
  if (const char* text = std::getenv("BSL_HEADLESS_DESKTOP");
      text && std::sscanf(text, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
    width = w;
    height = h;
  }
}

int THeadlessWindow::ScreenMetricsWidth() const {
  int width = 0, height = 0;
  DesktopSize(width, height);
  return width;
}

void THeadlessWindow::SetSize(const TWindowMode& mode) {
  if (mode.FullScreen) {
    // Full screen takes the desktop size and ignores mode's width and height.
    DesktopSize(FWidth, FHeight);
  } else {
    // Sizes are clamped to at least 1, so a mode of 0 by 0 gives 1 by 1.
    FWidth = std::max(1, mode.Width);
    FHeight = std::max(1, mode.Height);
  }
}

bool THeadlessWindow::Open(const TWindowMode& mode, const std::string&, bool) {
  SetSize(mode);
  return true;
}

void THeadlessWindow::ApplyMode(const TWindowMode& mode) {
  const int oldWidth = FWidth, oldHeight = FHeight;
  SetSize(mode);
  // A Resized event is queued only when the size actually changed; it carries the new size in X
  // and Y.
  if (FWidth == oldWidth && FHeight == oldHeight) return;
  TWindowEvent resized;
  resized.Kind = TWindowEventKind::Resized;
  resized.X = FWidth;
  resized.Y = FHeight;
  Input().Events.push_back(resized);
}

void THeadlessWindow::Close() {
  // Drops pending events, mouse state and icon, so the next window starts with empty input.
  Input() = TScriptedInput{};
  Icon() = TImage{};
}

void THeadlessWindow::SetIcon(int width, int height, const std::vector<uint32_t>& pixels) {
  Icon() = TImage{width, height, pixels};
}

void THeadlessWindow::WindowSize(int& width, int& height) const {
  width = FWidth;
  height = FHeight;
}

bool THeadlessWindow::PollEvent(TWindowEvent& event) {
  auto& events = Input().Events;
  if (events.empty()) return false;
  // Events come out in the order they were pushed.
  event = std::move(events.front());
  events.pop_front();
  return true;
}

void THeadlessWindow::MouseState(int& x, int& y, uint32_t& buttons) const {
  x = Input().MouseX;
  y = Input().MouseY;
  buttons = Input().Buttons;
}

namespace headless {

void PushEvent(const TWindowEvent& event) { Input().Events.push_back(event); }

const TImage& WindowIcon() { return Icon(); }

void SetMouseState(int x, int y, uint32_t buttons) {
  Input().MouseX = x;
  Input().MouseY = y;
  Input().Buttons = buttons;
}

}  // namespace headless

}  // namespace bsl
