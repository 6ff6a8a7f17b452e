// The flat check box and radio button: class entries, drawing and the group's click.
#include "engine/gui_ex/jwlGuiCheckBasic.h"

#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui_ex/jwlGuiRadioGroup.h"
#include "platform/bsl_render2d.h"

#include <cmath>

namespace {

using R = TJWLRadioButtonBasic;
// The gap, in pixels, between the box border and the check fill, and between the box and the
// caption.
constexpr float kInset = 3;

const TJWLPropertyInfo kRadioProperties[] = {
    {"Group", ptInteger, &JWLGetter<R, &R::Group>, &JWLSetter<R, &R::SetGroup>, int64_t{0}, {}, {}, {},
     pfStored | pfDebug},
};

}  // namespace

const TJWLControlClass TJWLCheckBoxBasic::Class = {"TJWLCheckBoxBasic", &TJWLCheckbox::Class,
                                                   &JWLCreateControl<TJWLCheckBoxBasic>, {}};
const TJWLControlClass TJWLRadioButtonBasic::Class = {"TJWLRadioButtonBasic", &TJWLCheckbox::Class,
                                                      &JWLCreateControl<R>, kRadioProperties};

void TJWLFlatColors::Draw(TJWLCheckbox& box) const {
  const float alpha = box.GetFinalAlpha();
  // Maps alpha 0..1 to a byte; for example 0.5 gives lround(127.5) = 128.
  const auto a = static_cast<uint8_t>(std::lround(alpha * 255));
  const TRectf client = box.GetClientRect();
  // The box is a square whose side is the control's height, whatever its width.
  const float side = box.Height();
  const uint32_t back = box.HasState(csHover) && box.Enabled() ? HoverColor : BackColor;
  pr2d_Rect(client.Left, client.Top, side, side, back, a, PR2D_FILL);
  pr2d_Rect(client.Left, client.Top, side, side, BorderColor, a);
  // The fill is drawn only when side exceeds 6, so the inner square, side - 6, keeps a positive
  // size.
  if (box.Checked() && side > 2 * kInset)
    pr2d_Rect(client.Left + kInset, client.Top + kInset, side - 2 * kInset, side - 2 * kInset, BorderColor, a,
              PR2D_FILL);
  box.Font().TextOut(Rectf(client.Left + side + kInset, client.Top, client.Right, client.Top + side),
                     box.CaptionLocalized(), taLeft, alpha, 1.0f);
}

// OnChange runs only when going from unchecked to checked. Clicking a checked button just plays
// the sound.
void TJWLRadioButtonBasic::Clicked() {
  if (!Checked()) Engine().ExecuteEvent(this, OnChange());
  SetChecked(true);
  if (Parent()) {
    std::vector<TJWLControl*> radios;
    // Collects the parent's components whose class name is exactly this class's. The current
    // button is among them and is passed along with its group.
    Parent()->ComponentsByType(Class.Name, radios);
    for (TJWLControl* radio : radios) JWLUncheckOtherOfGroup<R>(*radio, *this, FGroup);
  }
  Engine().PlaySfx("click");
}
