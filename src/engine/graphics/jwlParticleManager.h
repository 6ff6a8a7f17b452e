// TJWLParticleManager: a fixed pool of particle systems started by effect name, updated and drawn together.
#pragma once

#include "engine/graphics/jwlParticleEffect.h"
#include "engine/graphics/jwlParticleSystem.h"

#include <memory>
#include <string_view>
#include <vector>

class TJWLImageList;

class TJWLParticleManager {
 public:
  // A pool of quota systems and an effect list of its own.
  explicit TJWLParticleManager(int quota);
  // The same, starting effects of a list another manager owns; that list must outlive this manager.
  TJWLParticleManager(int quota, TJWLParticleEffectList& sharedEffects);
  TJWLParticleManager(const TJWLParticleManager&) = delete;
  TJWLParticleManager& operator=(const TJWLParticleManager&) = delete;

  TJWLParticleEffectList& Effects() const { return *FEffects; }
  // Whether the effect list is this manager's own (freed with it).
  bool AutoFreeEffects() const { return FEffects == &FOwnEffects; }
  int Quota() const { return static_cast<int>(FPool.size()); }
  // Frees every system and fills the pool with n new ones; systems handed out before are gone.
  void SetQuota(int n);

  // Starts the named effect with the last idle system of the pool. False (and no system) when the effect
  // is unknown, cannot be drawn, or the pool is used up.
  bool AddSystem(std::string_view effectName, TJWLParticleSystem*& system);
  // Updates the live systems in order; those that died go back to the pool without their particles.
  void Update(float frameTime);
  // Draws the live systems from the last to the first; returns the number of particles drawn.
  int Render();
  // Every live system dies; the next Update returns them to the pool.
  void KillAlive();
  // Every live system goes back to the pool at once, without its particles.
  void Clear();
  // Re-samples every effect's graphs.
  void Initialize();

  const std::vector<TJWLParticleSystem*>& SystemsAlive() const { return FAlive; }
  const std::vector<TJWLParticleSystem*>& SystemsDead() const { return FDead; }

  // Images SetEffect takes a texture from when the effect has none; not owned, may be null.
  TJWLImageList* Textures = nullptr;

 private:
  // Moves the systems that are no longer alive from the live list to the pool.
  void RetireDead();

  TJWLParticleEffectList FOwnEffects;
  TJWLParticleEffectList* FEffects;
  std::vector<std::unique_ptr<TJWLParticleSystem>> FPool;
  std::vector<TJWLParticleSystem*> FAlive;
  std::vector<TJWLParticleSystem*> FDead;
};
