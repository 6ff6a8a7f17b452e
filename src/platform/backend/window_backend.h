// The window behind the platform: display modes, events, presentation, and the drawing device.
// Chosen by name at start ("sdl", "headless"); BSL_BACKEND in the environment overrides the default.
#pragma once

#include "platform/backend/render_device.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bsl {

enum class TWindowEventKind : uint8_t {
  CloseRequest,
  FocusGained,
  FocusLost,
  Resized,
  MouseDown,
  MouseUp,
  MouseMove,
  MouseWheel,
  KeyDown,
  KeyUp,
  Text,
};

struct TWindowEvent {
  TWindowEventKind Kind = TWindowEventKind::MouseMove;
  int X = 0, Y = 0;      // window pixels (mouse), new size (resize), wheel direction in Y (+1 up, -1 down)
  int Button = 0;        // 0 left, 1 middle, 2 right (after the system's swapped-buttons setting)
  int Clicks = 1;        // 2 for a double click
  int Key = 0;           // K_* code (bsl_input.h)
  uint32_t Modifiers = 0;  // KM_* bits (keys): modifier keys held, caps lock on
  std::string Text;      // UTF-8 typed text
};

struct TWindowMode {
  int Width = 0;
  int Height = 0;
  bool FullScreen = false;
  bool VSync = false;  // asks for vertical sync (adaptive where the driver offers it)
};

class TWindowBackend {
 public:
  virtual ~TWindowBackend() = default;

  virtual std::string Name() const = 0;
  // Desktop display mode in device pixels, and the primary display's full width in logical pixels (they
  // differ under desktop scaling; panels do not count).
  virtual void DesktopSize(int& width, int& height) const = 0;
  virtual int ScreenMetricsWidth() const = 0;
  // The display's refresh rate in hertz; 0 when unknown.
  virtual int RefreshRate() const = 0;

  virtual bool Open(const TWindowMode& mode, const std::string& caption, bool showCursor) = 0;
  virtual void ApplyMode(const TWindowMode& mode) = 0;
  virtual void Close() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // RGBA pixels, top row first (R, G, B, A bytes in memory).
  virtual void SetIcon(int width, int height, const std::vector<uint32_t>& pixels) = 0;
  virtual void ShowCursor(bool show) = 0;
  virtual void WindowSize(int& width, int& height) const = 0;

  virtual bool PollEvent(TWindowEvent& event) = 0;
  // The mouse position in window pixels and the held buttons (bit per button).
  virtual void MouseState(int& x, int& y, uint32_t& buttons) const = 0;

  virtual TRenderDevice& Device() = 0;
  virtual void Present() = 0;
};

std::unique_ptr<TWindowBackend> CreateWindowBackend(const std::string& name);

}  // namespace bsl
