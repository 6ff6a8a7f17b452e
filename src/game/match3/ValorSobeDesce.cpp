// The swinging value: a looped four-key path over the value.
#include "game/match3/ValorSobeDesce.h"

TValorSobeDesce::TValorSobeDesce(float valorMin, float valorMax, float delay) {
  for (const float valor : {valorMin, valorMax, valorMin, valorMax})
    FPath.AddKey(Vector3f(valor, 0, 0), Vector3f(0, 0, 0), clrWhite, delay);
  FPath.Reset();
}
