// An effect's readable source: parsed into the engine's effect, and printed back from one so that
// parsing the print gives the same effect (and so the same file bytes).
#pragma once

#include "engine/graphics/jwlParticleEffect.h"

#include <stdexcept>
#include <string>
#include <string_view>

// A fault in a source; Line is 0 for a fault of the whole source (a missing setting).
class ESourceError : public std::runtime_error {
 public:
  ESourceError(int line, const std::string& message)
      : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message), Line(line) {}
  int Line;
};

// Every setting left out keeps the engine's default; the graphs come sampled.
TJWLParticleEffect ParseEffectSource(std::string_view text);
// Every setting and every graph, in a fixed order.
std::string PrintEffectSource(const TJWLParticleEffect& effect);
