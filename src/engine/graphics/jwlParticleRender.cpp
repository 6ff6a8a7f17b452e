// The particle renderer: one sprite batch per system, each particle a frame of the texture's frame grid.
#include "engine/graphics/jwlParticleRender.h"

#include "engine/graphics/jwlImage.h"
#include "engine/graphics/jwlParticle.h"
#include "engine/graphics/jwlParticleSystem.h"
#include "platform/bsl_render2d.h"

#include <cmath>

namespace {

int AlphaByte(float alpha) {
  const float scaled = std::round(alpha * 255.0f);
  if (!(scaled > 0)) return 0;
  return scaled >= 255 ? 255 : static_cast<int>(scaled);
}

}  // namespace

int JWLRenderParticlesAlignZ(TJWLParticleSystem& system) {
  TJWLImage* image = system.Texture;
  bslTTexture* texture = image ? image->Texture() : nullptr;
  if (!texture || !system.Effect()) return 0;
  int drawn = 0;
  batch2d_Begin();
  for (const TJWLParticle& particle : system.Particles) {
    const float size = particle.Size;
    fx2d_SetColor(particle.ColorRGB);
    // Frames of the texture's grid count from 1. No scale flag: the particle's size is the quad's size,
    // whatever scale an earlier draw left behind.
    asprite2d_Draw(texture, particle.Position.X - size / 2, particle.Position.Y - size / 2, size, size, particle.Angle,
                   static_cast<uint16_t>(particle.Pattern + 1), static_cast<uint8_t>(AlphaByte(particle.Color.Alpha)),
                   FX_BLEND | FX_COLOR);
    ++drawn;
  }
  batch2d_End();
  fx2d_SetColor(0xFFFFFF);
  JWLPAR_COUNTERS.ParticlesDrawn += drawn;
  return drawn;
}
