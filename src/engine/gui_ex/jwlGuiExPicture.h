// The picture an extended control owns besides its own: made for the control's engine and resolved when
// first drawn.
#pragma once

#include "engine/gui/jwlGuiPicture.h"

#include <memory>

class TJWLGuiEngine;
class TJWLImage;

// A new picture whose script writes resolve through engine.
std::unique_ptr<TJWLGuiPicture> JWLMakePicture(TJWLGuiEngine& engine);
// The picture's image, resolved now when it was not yet; null when it cannot be found.
TJWLImage* JWLResolvedImage(TJWLGuiPicture& picture, TJWLGuiEngine& engine);
