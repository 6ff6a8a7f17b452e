// TValorSobeDesce: a value swinging linearly between a minimum and a maximum, for pulsing glows and scales.
#pragma once

#include "engine/graphics/jwlPathObject.h"

class TValorSobeDesce {
 public:
  // Each leg (minimum to maximum or back) lasts delay seconds.
  TValorSobeDesce(float valorMin, float valorMax, float delay);

  void doMove(float frameTime) { FPath.doMove(frameTime); }
  float GetValor() const { return FPath.PathState.Position().X; }
  void Reset() { FPath.Reset(); }

 private:
  TPathObject FPath{true, ipLinear};
};
