// Drawing steps the skinned standard controls share: a skin element by control state, an element that
// may be missing, and one line of text in a font style.
#pragma once

#include "engine/graphics/jwlTypes.h"

#include <string>

class TJWLControl;
class TJWLGuiFont;
class TJWLSkinElement;

// disabled when the control is disabled, else hover while hovered, else normal.
TJWLSkinElement* JWLStateElement(const TJWLControl& control, TJWLSkinElement* normal, TJWLSkinElement* hover,
                                 TJWLSkinElement* disabled);
// Untinted at (position, size); nothing for a missing element.
void JWLDrawElement(const TJWLSkinElement* element, TVector2f position, TVector2f size, float alpha);
// Stretched over rect.
void JWLDrawElement(const TJWLSkinElement* element, const TRectf& rect, float alpha);
// The element's own size; 0 x 0 for a missing one.
TVector2f JWLElementSize(const TJWLSkinElement* element);
// One line at rect's left, vertically centred, moved by the style's offset, in its colours at alpha.
void JWLDrawTextLine(const TJWLGuiFont& style, const TRectf& rect, const std::string& text, float alpha);
// The width of text in the style's font; 0 without a font.
float JWLTextWidth(const TJWLGuiFont& style, const std::string& text);
