// Rendering an effect's voices into one mono track.
#pragma once

#include "sfx_params.h"

#include <vector>

// Samples at the effect's rate, scaled so the largest has the effect's peak; throws
// std::runtime_error when the effect is silent.
std::vector<float> RenderEffect(const TEffect& effect);
