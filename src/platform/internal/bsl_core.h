// Shared state of the platform modules: the open window and device, and the design-space view.
#pragma once

#include "platform/backend/window_backend.h"

namespace bsl {

// Resolution correction: design coordinates map to window pixels as
// pixel = design * Scale + Offset.
struct TView {
  int WindowWidth = 0;
  int WindowHeight = 0;
  int DesignWidth = 0;
  int DesignHeight = 0;
  float ScaleX = 1;
  float ScaleY = 1;
  int OffsetX = 0;
  int OffsetY = 0;
};

// Computes the view for a window and a design size under the correction bits.
TView ComputeView(int windowWidth, int windowHeight, int designWidth, int designHeight, bool correct,
                  bool correctWidth, bool correctHeight);

const TView& CurrentView();

// The window while the platform runs, null before bsl_Start and after bsl_Stop.
TWindowBackend* ActiveWindow();
TRenderDevice* ActiveDevice();

// Hooks of the 2D renderer, called by the window and frame modules.
void Render2DBegin();      // device opened: default state, default texture
void Render2DViewChanged(); // window size or resolution correction changed
void Render2DFlush();      // submit what is batched
void Render2DEnd();        // device about to close

}  // namespace bsl

namespace bsl {

// Creates the named back end ("sdl", "headless"; BSL_BACKEND overrides), opens its window and
// starts the 2D renderer. False when the window or device cannot be made.
bool OpenWindow(const std::string& backendName, const TWindowMode& mode, const std::string& caption,
                bool showCursor);
// The same with a back end already made (null fails).
bool OpenWindow(std::unique_ptr<TWindowBackend> window, const TWindowMode& mode, const std::string& caption,
                bool showCursor);
void CloseWindow();
// Recomputes the view from the window size and the stored design size and correction bits.
void UpdateView(int designWidth, int designHeight, bool correct, bool correctWidth, bool correctHeight);

}  // namespace bsl
