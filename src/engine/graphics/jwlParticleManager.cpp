// The particle manager: the system pool, starting effects, updating, drawing and killing systems.
#include "engine/graphics/jwlParticleManager.h"

#include "platform/bsl_render2d.h"

#include <algorithm>
#include <exception>

// Without a shared list the manager looks effects up in its own list.
TJWLParticleManager::TJWLParticleManager(int quota) : FEffects(&FOwnEffects) { SetQuota(quota); }

TJWLParticleManager::TJWLParticleManager(int quota, TJWLParticleEffectList& sharedEffects)
    : FEffects(&sharedEffects) {
  SetQuota(quota);
}

// Every current system is dropped, live ones included; a negative quota means none. Each new
// system is owned by this manager and starts dead. Reserving the full quota lets the live and dead
// lists hold every system.
void TJWLParticleManager::SetQuota(int n) {
  FAlive.clear();
  FDead.clear();
  FPool.clear();
  const size_t count = static_cast<size_t>(std::max(n, 0));
  FPool.reserve(count);
  FDead.reserve(count);
  FAlive.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    FPool.push_back(std::make_unique<TJWLParticleSystem>(this));
    FDead.push_back(FPool.back().get());
  }
}

// Takes the most recently retired system; fails when the effect is unknown, has no renderer or the
// pool is empty. OnSystemCreated runs after the system is already live.
bool TJWLParticleManager::AddSystem(std::string_view effectName, TJWLParticleSystem*& system) {
  system = nullptr;
  TJWLParticleEffect* effect = FEffects->Find(effectName);
  if (!effect || FDead.empty() || !effect->GetRenderer()) return false;
  TJWLParticleSystem* started = FDead.back();
  started->Parent = nullptr;
  started->Alpha = 1;
  started->SetEffect(*effect);
  FDead.pop_back();
  FAlive.push_back(started);
  system = started;
  if (effect->OnSystemCreated) effect->OnSystemCreated(*started);
  return true;
}

void TJWLParticleManager::Update(float frameTime) {
  // By index: a handler may start systems while the list is walked.
  for (size_t i = 0; i < FAlive.size(); ++i) FAlive[i]->Update(frameTime);
  // Systems that died during this frame go back to the pool only after every system has updated.
  RetireDead();
}

int TJWLParticleManager::Render() {
  int drawn = 0;
  bool failed = false;
  // Walked backwards, so the newest systems are drawn first and the oldest end up on top.
  for (size_t i = FAlive.size(); i-- > 0;) {
    TJWLParticleSystem* system = FAlive[i];
    if (system->Particles.empty() || !system->Effect()) continue;
    // Blending is set per system from its effect.
    fx_SetBlendMode(system->Effect()->Blending == bmAdd ? FX_BLEND_ADD : FX_BLEND_NORMAL);
    fx_SetColorMode(FX_COLOR_MIX);
    try {
      drawn += system->RenderParticles();
    } catch (const std::exception&) {
      // A system that cannot be drawn is dropped rather than failing every frame.
      system->Alive = false;
      failed = true;
    }
  }
  // Leaves normal blending set for whatever draws next.
  fx_SetBlendMode(FX_BLEND_NORMAL);
  // Only systems dropped here are retired at once; others wait for the next Update.
  if (failed) RetireDead();
  return drawn;
}

// This only marks systems dead; they leave the live list at the next RetireDead.
void TJWLParticleManager::KillAlive() {
  for (TJWLParticleSystem* system : FAlive) system->Alive = false;
}

void TJWLParticleManager::Clear() {
  KillAlive();
  RetireDead();
}

void TJWLParticleManager::Initialize() {
  for (int i = 0; i < FEffects->Count(); ++i) FEffects->Items(i).Initialize();
}

// Live systems keep their order; each dead one has its particles cleared and goes back onto the
// dead stack.
void TJWLParticleManager::RetireDead() {
  std::erase_if(FAlive, [this](TJWLParticleSystem* system) {
    if (system->Alive) return false;
    system->ClearParticles();
    FDead.push_back(system);
    return true;
  });
}
