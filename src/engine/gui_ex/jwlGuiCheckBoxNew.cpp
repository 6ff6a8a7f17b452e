// The image check box and the radio box: class entries, drawing and the group's click.
#include "engine/gui_ex/jwlGuiCheckBoxNew.h"

#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui_ex/jwlGuiExDraw.h"
#include "engine/gui_ex/jwlGuiExPicture.h"
#include "engine/gui/jwlGuiPictureProperties.h"
#include "engine/gui_ex/jwlGuiRadioGroup.h"

namespace {

using C = TJWLCheckBoxNew;
// Combines the stored flag with the debug flag; the own entries below use this, and Focusable uses
// pfAll.
constexpr uint8_t kStored = pfStored | pfDebug;
constexpr uint32_t kCheckOffSetVersion = 67;
constexpr uint32_t kFocusableVersion = 91;

const TJWLPropertyInfo kOwn[] = {
    {"PatternName", ptString, &JWLGetter<C, &C::PatternName>, &JWLSetter<C, &C::SetPatternName>,
     std::string("checkbox_"), {}, {}, {}, kStored},
    {"CheckOffSetX", ptInteger, &JWLGetter<C, &C::CheckOffSetX>, &JWLSetter<C, &C::SetCheckOffSetX>, int64_t{0}, {},
     {}, {}, kStored, kCheckOffSetVersion},
    {"CheckOffSetY", ptInteger, &JWLGetter<C, &C::CheckOffSetY>, &JWLSetter<C, &C::SetCheckOffSetY>, int64_t{0}, {},
     {}, {}, kStored, kCheckOffSetVersion},
    {"Focusable", ptBoolean, &JWLGetter<C, &C::Focusable>, &JWLSetter<C, &C::SetFocusable>, true, {}, {}, {}, pfAll,
     kFocusableVersion},
};

// The joined list keeps the order given: the Image picture entries come first, then kOwn.
const std::vector<TJWLPropertyInfo> kProperties =
    JWLJoinProperties({JWLPictureProperties<C, &C::Image>("Image"), kOwn});

const TJWLPropertyInfo kRadioProperties[] = {
    {"Group", ptInteger, &JWLGetter<TJWLRadioBox, &TJWLRadioBox::Group>,
     &JWLSetter<TJWLRadioBox, &TJWLRadioBox::SetGroup>, int64_t{0}, {}, {}, {}, kStored},
};

}  // namespace

const TJWLControlClass TJWLCheckBoxNew::Class = {"TJWLCheckBoxNew", &TJWLCheckbox::Class, &JWLCreateControl<C>,
                                                 kProperties};
// The radio box's parent class is TJWLCheckBoxNew, so Group comes on top of the check box's
// entries.
const TJWLControlClass TJWLRadioBox::Class = {"TJWLRadioBox", &TJWLCheckBoxNew::Class,
                                              &JWLCreateControl<TJWLRadioBox>, kRadioProperties};

void TJWLCheckBoxNew::Render() {
  TJWLImage* image = JWLResolvedImage(FImage, Engine());
  const float alpha = GetFinalAlpha();
  const TRectf client = GetClientRect();
  // The box size is taken from the "normal" pattern even when disabled, so the disabled pattern is
  // stretched to that size.
  const TVector2f box = JWLPatternSize(image, FPatternName + "normal");
  const std::string back = FPatternName + (Enabled() ? "normal" : "disabled");
  JWLDrawPattern(image, back, Rectf(client.Left, client.Top, client.Left + box.X, client.Top + box.Y), alpha);
  if (Checked()) {
    const TVector2f mark = JWLPatternSize(image, FPatternName + "checked");
    // The check mark sits at the client origin plus the offset, in its own pattern's size,
    // independent of the box pattern.
    const float x = client.Left + static_cast<float>(FCheckOffSet.X);
    const float y = client.Top + static_cast<float>(FCheckOffSet.Y);
    JWLDrawPattern(image, FPatternName + "checked", Rectf(x, y, x + mark.X, y + mark.Y), alpha);
  }
  // The caption starts right of the box and is as tall as the box or the control, whichever is
  // greater. Example: a box 16 high in a control 24 high gives 24.
  const TRectf text = Rectf(client.Left + box.X, client.Top, client.Right, client.Top + std::max(box.Y, Height()));
  Font().TextOut(text, CaptionLocalized(), taLeft, alpha, 1.0f);
}

void TJWLRadioBox::Clicked() {
  // OnChange runs only on the change from unchecked to checked.
  if (!Checked()) Engine().ExecuteEvent(this, OnChange());
  SetChecked(true);
  if (Parent()) {
    // Only the parent's direct Controls() are visited, this box included, unlike the basic radio
    // button's collection by class name.
    for (const auto& sibling : Parent()->Controls())
      JWLUncheckOtherOfGroup<TJWLRadioBox>(*sibling, *this, FGroup);
  }
  Engine().PlaySfx("click");
}
