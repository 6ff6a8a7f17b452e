// Fuzzes the particle effect reader, then runs whatever loaded for a few frames and saves it again.
#include "engine/graphics/jwlParticle.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TJWLReader reader({data, size});
  TJWLParticleManager manager(2);
  TJWLParticleEffect& effect = manager.Effects().Add();
  try {
    effect.LoadFromStream(reader);
  } catch (const EJWLError&) {
    return 0;
  }
  // Whatever was read must emit, age and die in bounded time, and what it saves must read back the same.
  JWLParticleRandom().Seed(1);
  TJWLParticleSystem* system = nullptr;
  if (manager.AddSystem(effect.Name, system)) {
    for (int i = 0; i < 6; ++i) {
      system->Position.X += 7;
      manager.Update(0.1f);
    }
  }
  TJWLWriter writer;
  effect.SaveToStream(writer);
  TJWLReader again(writer.Bytes());
  TJWLParticleEffect reloaded;
  reloaded.LoadFromStream(again);
  TJWLWriter rewriter;
  reloaded.SaveToStream(rewriter);
  if (rewriter.Bytes() != writer.Bytes()) __builtin_trap();
  return 0;
}
