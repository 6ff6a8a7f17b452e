// Per-frame work of the platform modules that the frame loop runs before update.
#pragma once

#include "platform/backend/window_backend.h"

namespace bsl {

// Sound: frees the device objects of stream slots that played to their end (main thread).
void SoundHousekeeping();
// Input: one window event into the mouse and keyboard state.
void InputHandleEvent(const TWindowEvent& event);
// Input: the mouse position in window pixels, converted to design coordinates with the current view.
void InputSetMousePosition(int windowX, int windowY, uint32_t buttons);

}  // namespace bsl
