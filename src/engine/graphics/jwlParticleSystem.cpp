// Particle systems: taking an effect, restarting, updating and drawing on their own.
#include "engine/graphics/jwlParticleSystem.h"

#include "engine/graphics/jwlFileName.h"
#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlParticleManager.h"
#include "platform/bsl_render2d.h"

#include <algorithm>

namespace {

// The image named after the texture, also tried without its extension.
TJWLImage* FindTexture(const TJWLImageList& images, const std::string& textureName) {
  // The exact name wins; only when it is missing is the name without its extension tried.
  if (TJWLImage* image = images.Find(textureName)) return image;
  return images.Find(JWLChangeFileExt(textureName, ""));
}

}  // namespace

void TJWLParticleSystem::SetEffect(TJWLParticleEffect& effect) {
  // Checked before any member changes, so a throw leaves the system on its previous effect.
  TJWLParticleRenderer renderer = effect.GetRenderer();
  if (!renderer) throw EJWLError("Not implemented");
  FEffect = &effect;
  FEffectName = effect.Name;
  FRenderer = renderer;
  Direction = effect.Direction;
  Texture = effect.Texture;
  // When the lookup finds nothing, Texture stays null and the renderer draws nothing.
  if (!Texture && FOwner && FOwner->Textures) Texture = FindTexture(*FOwner->Textures, effect.TextureName);
  // A negative quota gives capacity 0, so Full is always true and no particle is ever emitted.
  FCapacity = static_cast<size_t>(std::clamp(effect.Quota, 0, TJWLParticleEffect::MaxQuota));
  // Particles of the previous effect are dropped before the new capacity is reserved.
  Particles.clear();
  Particles.reserve(FCapacity);
  Reset();
}

void TJWLParticleSystem::Reset() {
  Alive = true;
  Active = true;
  Time = 0;
  EmissionTime = 0;
  EmissionDistance = 0;
  // Without an effect the counter is 0.
  EmissionCounter = FEffect ? FEffect->EmissionRepeats : 0;
}

void TJWLParticleSystem::Update(float frameTime) {
  // Systems that are dead or have no effect are skipped; the effect's Update may itself set Alive
  // to false.
  if (Alive && FEffect) FEffect->Update(*this, frameTime);
}

int TJWLParticleSystem::Render() {
  if (!Alive || Particles.empty() || !FEffect) return 0;
  // Only additive blending changes the blend state here; any other blending draws with the mode
  // already set.
  const bool additive = FEffect->Blending == bmAdd;
  if (additive) {
    fx_SetBlendMode(FX_BLEND_ADD);
    fx_SetColorMode(FX_COLOR_MIX);
  }
  const int drawn = RenderParticles();
  // Only the blend mode is put back; the colour mode stays at FX_COLOR_MIX.
  if (additive) fx_SetBlendMode(FX_BLEND_NORMAL);
  return drawn;
}

// FRenderer is null until SetEffect succeeds, so an unset system draws 0.
int TJWLParticleSystem::RenderParticles() { return FRenderer ? FRenderer(*this) : 0; }
