// The headless window: no display, a configurable desktop, scripted events and mouse state.
#pragma once

#include "platform/backend/headless/headless_device.h"
#include "platform/backend/window_backend.h"

#include <memory>

namespace bsl {

// A window without a display. Its only state is the size set by SetSize; input comes from the
// scripted queue and mouse state in the .cpp file.
class THeadlessWindow final : public TWindowBackend {
 public:
  std::string Name() const override { return "headless"; }
  // 1920 x 1080 unless BSL_HEADLESS_DESKTOP holds WIDTHxHEIGHT.
  void DesktopSize(int& width, int& height) const override;
  int ScreenMetricsWidth() const override;
  // 0 because there is no display to report a rate for.
  int RefreshRate() const override { return 0; }
  bool Open(const TWindowMode& mode, const std::string& caption, bool showCursor) override;
  void ApplyMode(const TWindowMode& mode) override;
  void Close() override;
  void SetCaption(const std::string&) override {}
  void SetIcon(int width, int height, const std::vector<uint32_t>& pixels) override;
  void ShowCursor(bool) override {}
  void WindowSize(int& width, int& height) const override;
  bool PollEvent(TWindowEvent& event) override;
  void MouseState(int& x, int& y, uint32_t& buttons) const override;
  // The device is a member, so it lives exactly as long as the window.
  TRenderDevice& Device() override { return FDevice; }
  void Present() override {}

 private:
  void SetSize(const TWindowMode& mode);

  // Written only by SetSize, on Open and ApplyMode.
  int FWidth = 0;
  int FHeight = 0;
  THeadlessDevice FDevice;
};

}  // namespace bsl
