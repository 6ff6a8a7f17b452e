// Particle effect defaults, renderer choice and the effect list.
#include "engine/graphics/jwlParticleEffect.h"

#include "engine/graphics/jwlParticleRender.h"
#include "engine/graphics/jwlText.h"

#include <utility>

// A default-constructed effect holds every stored default; TakeStoredFields moves them in while
// Texture, GlobalAlpha and both handlers keep their current values.
void TJWLParticleEffect::LoadDefaults() { TakeStoredFields(TJWLParticleEffect()); }

// The runtime fields are copied into the other effect first and only then is it move-assigned over
// this one, so the wholesale assignment brings this effect's own runtime values back rather than
// the other's.
void TJWLParticleEffect::TakeStoredFields(TJWLParticleEffect&& other) {
  other.GlobalAlpha = GlobalAlpha;
  other.Texture = Texture;
  other.OnSystemCreated = std::move(OnSystemCreated);
  other.OnSystemDestroyed = std::move(OnSystemDestroyed);
  *this = std::move(other);
}

// Only the two Z-aligned shapes get a renderer; AddSystem refuses effects whose renderer is null,
// so systems can only be started for these shapes.
TJWLParticleRenderer TJWLParticleEffect::GetRenderer() const {
  return Shape == psAlignZ || Shape == psAlignZRotated ? &JWLRenderParticlesAlignZ : nullptr;
}

TJWLParticleEffect& TJWLParticleEffectList::Add() {
  FItems.push_back(std::make_unique<TJWLParticleEffect>());
  return *FItems.back();
}

// A linear scan, so with duplicate names the first effect added wins.
int TJWLParticleEffectList::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (JWLSameText(FItems[i]->Name, name)) return static_cast<int>(i);
  return -1;
}

TJWLParticleEffect* TJWLParticleEffectList::Find(std::string_view name) const {
  const int index = IndexOf(name);
  return index < 0 ? nullptr : FItems[static_cast<size_t>(index)].get();
}
