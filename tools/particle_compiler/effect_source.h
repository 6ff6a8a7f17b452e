// An effect's readable source: parsed into the engine's effect, and printed back from one so that
// parsing the print gives the same effect (and so the same file bytes).
#pragma once

#include "engine/graphics/jwlParticleEffect.h"

#include "common/source_reader.h"

#include <string>
#include <string_view>

// Every setting left out keeps the engine's default; the graphs come sampled. Throws ESourceError.
TJWLParticleEffect ParseEffectSource(std::string_view text, const std::string& fileName);
// Every setting and every graph, in a fixed order.
std::string PrintEffectSource(const TJWLParticleEffect& effect);
