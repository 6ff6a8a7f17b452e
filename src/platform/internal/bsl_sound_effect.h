// A loaded effect: one buffer of decoded samples played by several sources.
#pragma once

#include "platform/internal/bsl_al_objects.h"

#include <vector>

struct bslTSound {
  bsl::TALBuffer Buffer;
  std::vector<bsl::TALSource> Sources;  // the instances
  double Duration = 0;                  // milliseconds
};

namespace bsl {

// id >= 0 one instance, -1 all, -2 the playing ones (as snd_SetVolume takes it).
void EffectSetVolume(bslTSound& sound, int id, float volume);
double EffectGet(const bslTSound& sound, int id, int what);

}  // namespace bsl
