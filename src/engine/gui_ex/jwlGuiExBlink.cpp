// The blink cycle.
#include "engine/gui_ex/jwlGuiExBlink.h"

void TAutoBlink::Update(float frameTime, bool layerVisible) {
  if (!Active) {
    FVisible = layerVisible;
    return;
  }
  // The delay is tested before this frame's time is added, so with Delay 0 the first frame is
  // hidden and showing starts one frame later. A restart needs both twice Time and DelayFinal to
  // have passed.
  const bool delayPassed = FDelayTickCount > Delay;
  FDelayTickCount += frameTime;
  if (!delayPassed) {
    FVisible = false;
    return;
  }
  FTickCount += frameTime;
  if (FTickCount < Time) {
    FVisible = true;
    return;
  }
  FVisible = false;
  if (FTickCount > 2 * Time && FDelayTickCount > DelayFinal) Restart();
}
