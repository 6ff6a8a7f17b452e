// Drawing from the named patterns of a control's picture, shared by the controls drawn from image pieces.
#pragma once

#include "engine/graphics/jwlTypes.h"

#include <string_view>

class TJWLGuiEngine;
class TJWLGuiPicture;
class TJWLImage;

// The picture's image, resolved through the engine when it is not yet; null when none is found.
TJWLImage* JWLPictureImage(TJWLGuiPicture& picture, TJWLGuiEngine& engine);
// The size of the named pattern; 0 x 0 without image or pattern.
TVector2f JWLPatternSize(TJWLImage* image, std::string_view pattern);
// The named pattern stretched over rect; false (and nothing drawn) when the image lacks it.
bool JWLDrawPattern(TJWLImage* image, std::string_view pattern, const TRectf& rect, float alpha);
// The pattern of that index (the whole image when it has no patterns) stretched over rect.
bool JWLDrawPattern(TJWLImage* image, int index, const TRectf& rect, float alpha);
// Three pieces across rect: prefix + "left" at the left end, prefix + "right" at the right end and
// prefix + "middle" repeated between them, the last copy cut to the width left.
void JWLDrawThreePieces(TJWLImage* image, std::string_view prefix, const TRectf& rect, float alpha);
