// The struck-through label: its class entry and the bar drawn over the caption.
#include "engine/gui_ex/jwlGuiLabelStrike.h"

#include "engine/graphics/jwlFont.h"
#include "platform/bsl_render2d.h"

#include <cmath>

namespace {

using C = TJWLLabelStrike;

const TJWLPropertyInfo kProperties[] = {
    {"Strike", ptBoolean, &JWLGetter<C, &C::Strike>, &JWLSetter<C, &C::SetStrike>, false, {}, {}, {},
     pfStored | pfScriptable | pfDebug},
};

}  // namespace

const TJWLControlClass TJWLLabelStrike::Class = {"TJWLLabelStrike", &TJWLLabel::Class, &JWLCreateControl<C>,
                                                 kProperties};

void TJWLLabelStrike::Render() {
  TJWLLabel::Render();
  TJWLFont* font = Font().Font();
  if (!FStrike || !font) return;
  const float width = static_cast<float>(font->TextWidth(CaptionLocalized())) * Scale();
  const TRectf client = GetClientRect();
  const float x = (client.Left + client.Right - width) / 2;
  const float y = (client.Top + client.Bottom - StrikeHeight) / 2;
  // The font's colours hold red in the low byte; the drawing calls take it high.
  const uint32_t color = ColorToRGB(Color4f(Font().Color1, 1));
  const auto alpha = static_cast<uint8_t>(std::lround(GetFinalAlpha() * 255));
  pr2d_Rect(x, y, width, StrikeHeight, color, alpha, PR2D_FILL);
}
