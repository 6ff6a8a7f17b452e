// The shared particle managers and counters, and starting an effect at a point.
#include "engine/graphics/jwlParticle.h"

#include "engine/graphics/jwlImageList.h"

TJWLParticleManager* GameParticles = nullptr;
TJWLParticleManager* ParticlesBoard = nullptr;
TJWLParticleManager* ParticlesManuais = nullptr;
TJWLParticleCounters JWLPAR_COUNTERS;

void JWLParticleResetCounters() { JWLPAR_COUNTERS = {}; }

void AdicionaParticulas(std::string_view effectName, std::string_view imageName, TJWLParticleManager* manager,
                        float x, float y) {
  TJWLParticleSystem* system = nullptr;
  AdicionaParticulas(effectName, system, imageName, manager, x, y);
}

void AdicionaParticulas(std::string_view effectName, TJWLParticleSystem*& system, std::string_view imageName,
                        TJWLParticleManager* manager, float x, float y) {
  system = nullptr;
  if (!manager) manager = GameParticles;
  TJWLImage* image = manager && manager->Textures ? manager->Textures->Find(imageName) : nullptr;
  if (!manager || !image) return;
  TJWLParticleSystem* started = nullptr;
  if (!manager->AddSystem(effectName, started)) return;
  started->Texture = image;
  started->Position = Vector3f(x, y, 1);
  // A still frame settles the previous position on the start point; the reset then restarts emission.
  started->Update(0);
  started->Reset();
  system = started;
}
