// The frame on screen: clearing, presenting and reading it back.
#include "platform/bsl_window.h"
#include "platform/internal/bsl_core.h"
#include "platform/internal/bsl_render2d_state.h"

void scr_Clear() {
  bsl::FlushBatch();
  if (bsl::TRenderDevice* device = bsl::ActiveDevice()) device->Clear(0, 0, 0, bsl::R2D().Target ? 0.0f : 1.0f);
}

void scr_Flush() {
  bsl::FlushBatch();
  bsl::TWindowBackend* window = bsl::ActiveWindow();
  if (!window) return;
  // No glFinish here: the CPU goes on with the next frame while the GPU draws this one.
  window->Present();
}

std::vector<uint32_t> scr_ReadPixels(int& width, int& height) {
  bsl::FlushBatch();
  bsl::TWindowBackend* window = bsl::ActiveWindow();
  width = height = 0;
  if (!window) return {};
  window->WindowSize(width, height);
  bsl::TRenderDevice& device = window->Device();
  // Reading back is the one place that must wait for the drawing (and frames must not pile up in
  // drivers whose swap never waits).
  device.Finish();
  const bool inTarget = bsl::R2D().Target != nullptr;
  if (inTarget) device.SetRenderTarget(0, width, height);
  std::vector<uint32_t> pixels = device.ReadPixels(0, 0, width, height);
  if (inTarget) bsl::BindTarget();
  return pixels;
}
