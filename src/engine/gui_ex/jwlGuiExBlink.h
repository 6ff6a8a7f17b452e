// TAutoBlink: the on-off cycle a layer can run by itself: hidden for Delay, shown for Time, hidden
// again until DelayFinal from the cycle's start.
#pragma once

class TAutoBlink {
 public:
  float Time = 10;
  bool Active = false;
  float Delay = 0;
  float DelayFinal = 0;

  // Inactive, it follows the layer's own visibility.
  void Update(float frameTime, bool layerVisible);
  bool Visible() const { return FVisible; }
  void Restart() { FTickCount = FDelayTickCount = 0; }

 private:
  float FTickCount = 0;
  float FDelayTickCount = 0;
  bool FVisible = true;
};
