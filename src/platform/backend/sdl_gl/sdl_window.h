// The SDL2 window with an OpenGL 3.3 core context.
#pragma once

#include "platform/backend/sdl_gl/gl_device.h"
#include "platform/backend/window_backend.h"

#include <SDL2/SDL.h>

#include <memory>

namespace bsl {

// Owns the SDL window, its GL context and the drawing device. Open creates them in that order and
// Close destroys them in reverse, so the device's GL objects always go while their context exists.
class TSDLWindow final : public TWindowBackend {
 public:
  TSDLWindow();
  ~TSDLWindow() override;
  TSDLWindow(const TSDLWindow&) = delete;
  TSDLWindow& operator=(const TSDLWindow&) = delete;

  std::string Name() const override { return "sdl"; }
  void DesktopSize(int& width, int& height) const override;
  int ScreenMetricsWidth() const override;
  int RefreshRate() const override;
  bool Open(const TWindowMode& mode, const std::string& caption, bool showCursor) override;
  void ApplyMode(const TWindowMode& mode) override;
  void Close() override;
  void SetCaption(const std::string& caption) override;
  void SetIcon(int width, int height, const std::vector<uint32_t>& pixels) override;
  void ShowCursor(bool show) override;
  void WindowSize(int& width, int& height) const override;
  bool PollEvent(TWindowEvent& event) override;
  void MouseState(int& x, int& y, uint32_t& buttons) const override;
  // This dereferences FDevice without a check, so call it only after Open has returned true and
  // before Close.
  TRenderDevice& Device() override { return *FDevice; }
  void Present() override;

 private:
  // False when the video subsystem failed or found no visible display. Open then fails and
  // ShowCursor does nothing.
  bool FVideoStarted = false;
  SDL_Window* FWindow = nullptr;
  SDL_GLContext FContext = nullptr;
  // Reset first in Close, before the context is deleted.
  std::unique_ptr<TGLDevice> FDevice;
};

}  // namespace bsl
