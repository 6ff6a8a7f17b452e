// Class entries and drawing of the plain-colour controls.
#include "engine/gui_ex/jwlGuiExShapes.h"

#include "engine/gui_ex/jwlGuiExColor.h"
#include "platform/bsl_render2d.h"

#include <algorithm>
#include <cmath>

namespace {

uint8_t AlphaByte(float alpha) { return static_cast<uint8_t>(std::clamp(std::lround(alpha * 255), 0L, 255L)); }

void DrawRect(const TRectf& r, uint32_t color, float alpha, bool fill) {
  // Edges become width and height for pr2d_Rect. Without fill only the outline is drawn.
  pr2d_Rect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top, color, AlphaByte(alpha), fill ? PR2D_FILL : 0);
}

using R = TJWLRect;
// The defaults here, 0xFFFFFF and true, match the field initialisers in TJWLRect.
const TJWLPropertyInfo kRect[] = {
    {"Color", ptColor, &JWLGetter<R, &R::Color>, &JWLSetter<R, &R::SetColor>, int64_t{0xFFFFFF}, {}, {}, {},
     pfStored | pfDebug},
    {"Fill", ptBoolean, &JWLGetter<R, &R::Fill>, &JWLSetter<R, &R::SetFill>, true, {}, {}, {}, pfStored | pfDebug},
};

// Colour frames expose their colour through the shared colour property set rather than a table of
// their own.
const std::vector<TJWLPropertyInfo> kColorFrame =
    JWLJoinProperties({JWLColorProperties<TJWLColorFrame, &TJWLColorFrame::Color>()});

}  // namespace

// Each entry gives a class name, a parent class and a factory. Background and the basic button add
// no properties to their parents'.
const TJWLControlClass TJWLBackground::Class = {"TJWLBackground", &TJWLPicture::Class,
                                                &JWLCreateControl<TJWLBackground>};
const TJWLControlClass TJWLRect::Class = {"TJWLRect", &TJWLControl::Class, &JWLCreateControl<R>, kRect};
const TJWLControlClass TJWLColorFrame::Class = {"TJWLColorFrame", &TJWLControl::Class,
                                                &JWLCreateControl<TJWLColorFrame>, kColorFrame};
const TJWLControlClass TJWLButtonBasic::Class = {"TJWLButtonBasic", &TJWLButton::Class,
                                                 &JWLCreateControl<TJWLButtonBasic>};

// Masking to 24 bits keeps a stored alpha byte out of the colour. Alpha comes only from
// GetFinalAlpha.
void TJWLRect::Render() { DrawRect(GetClientRect(), FColor & 0xFFFFFF, GetFinalAlpha(), FFill); }

void TJWLColorFrame::Render() {
  // The colour's own alpha scales the control's alpha. 0.5 times 0.8 gives 0.4, which AlphaByte
  // turns into 102.
  DrawRect(GetClientRect(), FColor->GetColorRGB(), FColor->Color.Alpha * GetFinalAlpha(), true);
}

void TJWLButtonBasic::Render() {
  const TRectf client = GetClientRect();
  const float alpha = GetFinalAlpha();
  // The hover colour is used only when the button is both hovered and enabled, so a disabled
  // button keeps BackColor.
  DrawRect(client, HasState(csHover) && Enabled() ? HoverColor : BackColor, alpha, true);
  // Drawn in order: fill, then outline over it, then the centred caption on top.
  DrawRect(client, BorderColor, alpha, false);
  Font().TextOut(client, CaptionLocalized(), taCenter, alpha, 1.0f);
}
