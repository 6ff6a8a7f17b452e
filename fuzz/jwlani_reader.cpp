// Fuzzes the frame-animation reader.
#include "engine/graphics/jwlAnimation.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TJWLReader reader({data, size});
  TJWLAnimation animation;
  try {
    animation.LoadFromStream(reader);
  } catch (const EJWLError&) {
    return 0;
  }
  // Whatever was read must time without trouble.
  TJWLAnimationState state;
  animation.Reset(state);
  for (int i = 0; i < 4; ++i) animation.Update(state, 0.3f);
  return 0;
}
