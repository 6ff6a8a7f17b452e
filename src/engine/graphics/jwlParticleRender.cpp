// The particle renderer: one sprite batch per system, each particle a pattern draw of the texture image.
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
  if (!image || !image->Texture() || !system.Effect()) return 0;
  // The image's draws put the blend mode back after every quad, so each one asks for its own.
  const TDrawEffect effect = system.Effect()->Blending == bmAdd ? dfADD : dfNormal;
  const int patterns = image->Patterns.Count();
  int drawn = 0;
  batch2d_Begin();
  for (const TJWLParticle& particle : system.Particles) {
    // A pattern past the image's last draws the first, as a frame past the grid would show nothing useful.
    const int index = particle.Pattern < patterns ? particle.Pattern : 0;
    const bslTRect frame = patterns == 0 ? image->ImageRect() : image->PatternRect(index);
    if (!(frame.W > 0 && frame.H > 0)) continue;
    // Scaled about its centre from W x H to Size x Size.
    image->Draw(particle.Position.X - frame.W / 2, particle.Position.Y - frame.H / 2, index, particle.Size / frame.W,
                particle.Angle, AlphaByte(particle.Color.Alpha), particle.ColorRGB, true, effect, FX_BLEND, 1,
                frame.W / frame.H);
    ++drawn;
  }
  batch2d_End();
  fx2d_SetColor(0xFFFFFF);
  JWLPAR_COUNTERS.ParticlesDrawn += drawn;
  return drawn;
}
