// Drawing from the named patterns of a control's picture, shared by the controls drawn from image pieces.
#pragma once

#include "engine/graphics/jwlTypes.h"

#include <string_view>

class TJWLImage;

// The size of the named pattern; 0 x 0 without image or pattern.
TVector2f JWLPatternSize(TJWLImage* image, std::string_view pattern);
// The named pattern stretched over rect; false (and nothing drawn) when the image lacks it.
bool JWLDrawPattern(TJWLImage* image, std::string_view pattern, const TRectf& rect, float alpha);
// The pattern of that index (the whole image when it has no patterns) stretched over rect.
bool JWLDrawPattern(TJWLImage* image, int index, const TRectf& rect, float alpha);
