// What tests see of the headless back end: the recorded draw calls and the scripted input.
#pragma once

#include "platform/backend/render_device.h"
#include "platform/backend/window_backend.h"
#include "platform/formats/bsl_image.h"

#include <vector>

namespace bsl::headless {

struct TDrawCall {
  TPrimitive Primitive = TPrimitive::Triangles;
  TDrawState State;
  TScissor Scissor;
  uint32_t Target = 0;  // texture drawn into, 0 for the window
  std::vector<TVertex2D> Vertices;
};

// Draw calls of the open headless device since it opened or since the last clear; empty without one.
const std::vector<TDrawCall>& DrawCalls();
void ClearDrawCalls();

// Scripted input: events handed out in order by PollEvent, and the mouse state reported by MouseState.
// Both are kept until the headless window closes.
void PushEvent(const TWindowEvent& event);
void SetMouseState(int x, int y, uint32_t buttons);

// The icon the open headless window was given (empty when none).
const TImage& WindowIcon();

}  // namespace bsl::headless
