// Particle effects as the game uses them: the shared managers, the per-frame counters and
// AdicionaParticulas, which starts an effect at a point.
#pragma once

#include "engine/graphics/jwlParticleEffect.h"
#include "engine/graphics/jwlParticleManager.h"
#include "engine/graphics/jwlParticleRandom.h"
#include "engine/graphics/jwlParticleSystem.h"

#include <cstdint>
#include <string_view>

class TJWLImageList;

// The game's managers; not owned here (the game creates GameParticles at start-up).
extern TJWLParticleManager* GameParticles;
extern TJWLParticleManager* ParticlesBoard;
extern TJWLParticleManager* ParticlesManuais;

// Work done since the update handler last zeroed them.
struct TJWLParticleCounters {
  int32_t SystemsUpdated = 0;
  int32_t ParticlesUpdated = 0;
  int32_t ParticlesDrawn = 0;
};
extern TJWLParticleCounters JWLPAR_COUNTERS;
// Called once per frame by the update handler.
void JWLParticleResetCounters();

// Starts the effect at (x, y, 1) in the manager (GameParticles when null), textured with the named image of
// the manager's texture list; nothing is started without that list, when the image or the effect is unknown
// or when the pool is used up.
void AdicionaParticulas(std::string_view effectName, std::string_view imageName, TJWLParticleManager* manager,
                        float x, float y);
// The same, giving back the started system (null when none started) for the caller to move, fade and stop.
void AdicionaParticulas(std::string_view effectName, TJWLParticleSystem*& system, std::string_view imageName,
                        TJWLParticleManager* manager, float x, float y);
