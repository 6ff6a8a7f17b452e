// Shared drawing steps of the skinned controls.
#include "engine/gui/jwlGuiControlDraw.h"

#include "engine/graphics/jwlFont.h"
#include "engine/gui/jwlGuiControl.h"
#include "engine/gui/jwlGuiFont.h"
#include "engine/gui/jwlGuiSkin.h"

// Disabled takes priority over hover, so a hovered but disabled control gets the disabled element.
// Any of the three may be null.
TJWLSkinElement* JWLStateElement(const TJWLControl& control, TJWLSkinElement* normal, TJWLSkinElement* hover,
                                 TJWLSkinElement* disabled) {
  if (!control.Enabled()) return disabled;
  return control.HasState(csHover) ? hover : normal;
}

void JWLDrawElement(const TJWLSkinElement* element, TVector2f position, TVector2f size, float alpha) {
  // The white tint 0xFFFFFF leaves the element's own colours unchanged.
  if (element) element->Render(position, 0xFFFFFF, alpha, size);
}

void JWLDrawElement(const TJWLSkinElement* element, const TRectf& rect, float alpha) {
  // For example, rect {10, 20, 110, 45} draws at (10, 20) with size 100 x 25.
  JWLDrawElement(element, {rect.Left, rect.Top}, {rect.Right - rect.Left, rect.Bottom - rect.Top}, alpha);
}

TVector2f JWLElementSize(const TJWLSkinElement* element) {
  if (!element) return {0, 0};
  return {static_cast<float>(element->GetWidth()), static_cast<float>(element->GetHeight())};
}

void JWLDrawTextLine(const TJWLGuiFont& style, const TRectf& rect, const std::string& text, float alpha) {
  TJWLFont* font = style.Font();
  if (!font || text.empty()) return;
  // Scales the colour's own alpha by alpha. For example, a packed alpha of 128 at alpha 0.5 gives
  // about 0.25.
  const auto color = [alpha](uint32_t packed) {
    return Color4f(packed, static_cast<float>(GetAValue(packed)) / 255.0f * alpha);
  };
  const TRectf moved = Rectf(rect.Left + style.Offset.X, rect.Top + style.Offset.Y, rect.Right + style.Offset.X,
                             rect.Bottom + style.Offset.Y);
  font->TextOut(moved, text, taLeft, color(style.Color1), color(style.Color2), 1.0f);
}

// Measures with the same font that JWLDrawTextLine uses, so a caret placed from this width lines
// up with the drawn text.
float JWLTextWidth(const TJWLGuiFont& style, const std::string& text) {
  TJWLFont* font = style.Font();
  return font ? static_cast<float>(font->TextWidth(text)) : 0.0f;
}
