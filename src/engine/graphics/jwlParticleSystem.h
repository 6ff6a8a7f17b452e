// TJWLParticleSystem: one running instance of a particle effect at a position, with its particles.
#pragma once

#include "engine/graphics/jwlParticleEffect.h"
#include "engine/graphics/jwlParticleTypes.h"

#include <cstdint>
#include <string>
#include <vector>

class TJWLImage;
class TJWLParticleManager;

class TJWLParticleSystem {
 public:
  explicit TJWLParticleSystem(TJWLParticleManager* owner = nullptr) : FOwner(owner) {}
  TJWLParticleSystem(const TJWLParticleSystem&) = delete;
  TJWLParticleSystem& operator=(const TJWLParticleSystem&) = delete;

  TJWLParticleManager* Owner() const { return FOwner; }
  TJWLParticleEffect* Effect() const { return FEffect; }
  const std::string& EffectName() const { return FEffectName; }

  // Takes the effect's direction, renderer, texture (or the owner's image named TextureName) and quota,
  // empties the particles and resets. Throws EJWLError("Not implemented") for a shape with no renderer.
  void SetEffect(TJWLParticleEffect& effect);
  // Alive and active again, emission restarted; the particles stay.
  void Reset();
  // One frame, while alive.
  void Update(float frameTime);
  // Draws on its own, with the effect's blending, when alive and holding particles; returns the count.
  int Render();
  // Draws with whatever blend mode is set; returns the count.
  int RenderParticles();
  void ClearParticles() { Particles.clear(); }
  // No room for another particle under the effect's quota.
  bool Full() const { return Particles.size() >= FCapacity; }
  size_t Capacity() const { return FCapacity; }

  TJWLParticleSystem* Parent = nullptr;
  float Time = 0;  // age in seconds
  bool Alive = false;
  bool Active = false;  // still emitting
  TVector3f Position;
  TVector3f Direction;
  TJWLImage* Texture = nullptr;  // not owned
  std::vector<TJWLParticle> Particles;
  TBoxf Bounds;  // the system position and every particle
  float Alpha = 1;
  int32_t EmissionCounter = 0;  // bursts left when the effect limits them
  float EmissionTime = 0;
  float EmissionDistance = 0;
  int32_t EmissionIndex = 0;  // next emission point when they are used in turn
  TVector3f PreviousPosition;

 private:
  TJWLParticleManager* FOwner;
  TJWLParticleEffect* FEffect = nullptr;
  std::string FEffectName;
  TJWLParticleRenderer FRenderer = nullptr;
  size_t FCapacity = 0;
};
