// The slider: its class entry, drawing and dragging.
#include "engine/gui/jwlGuiSlider.h"

#include "engine/gui/jwlGuiControlDraw.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiRange.h"
#include "platform/bsl_input.h"

#include <algorithm>

namespace {

using C = TJWLSlider;

// Defaults match the field initialisers, so a control whose record leaves a value out keeps the
// same Max 100, Min 0 and Position 0.
const TJWLPropertyInfo kOwn[] = {
    {"Max", ptSingle, &JWLGetter<C, &C::Max>, &JWLSetter<C, &C::SetMax>, 100.0, {}, {}, {}, pfAll},
    {"Min", ptSingle, &JWLGetter<C, &C::Min>, &JWLSetter<C, &C::SetMin>, 0.0, {}, {}, {}, pfAll},
    {"Position", ptSingle, &JWLGetter<C, &C::Position>, &JWLSetter<C, &C::SetPosition>, 0.0, {}, {}, {}, pfAll},
    {"OnChange", ptString, &JWLGetter<C, &C::OnChange>, &JWLSetter<C, &C::SetOnChange>, std::string(), {}, {}, {},
     pfStored | pfDebug},
};

// The skin piece adds one string property per TJWLSliderSkin slot, the four track and thumb
// element names, after these own entries.
const std::vector<TJWLPropertyInfo> kProperties = JWLJoinProperties({kOwn, JWLSkinProperties<C, &C::Skin>()});

}  // namespace

const TJWLControlClass TJWLSlider::Class = {"TJWLSlider", &TJWLControl::Class, &JWLCreateControl<C>, kProperties};

TJWLSlider::TJWLSlider(TJWLGuiEngine& engine) : TJWLControl(engine) {
  SetWidth(128);
  SetHeight(16);
}

void TJWLSlider::SetPosition(float position) {
  // The bounds are ordered first because std::clamp needs low not above high; with Min 100 and Max
  // 0 a position of 150 still becomes 100.
  FPosition = std::clamp(position, std::min(FMin, FMax), std::max(FMin, FMax));
  // The event runs on every call, including each drag step and sets that leave the value
  // unchanged.
  if (!FOnChange.empty()) Engine().ExecuteEvent(this, FOnChange);
}

void TJWLSlider::Render() {
  const TRectf client = GetClientRect();
  const float alpha = GetFinalAlpha();
  JWLDrawElement(FSkin.TrackNormal, client, alpha);
  TJWLSkinElement* thumb = Enabled() ? FSkin.ThumbNormal : FSkin.ThumbDisabled;
  const TVector2f size = JWLElementSize(thumb);
  // The thumb's left edge moves over the width left by the thumb: with Width 128, a 16-wide thumb
  // and a fraction of 0.5 it sits at Left + 56.
  const float x = client.Left + (Width() - size.X) * JWLRangeFraction(FPosition, FMin, FMax);
  JWLDrawElement(thumb, {x, client.Top}, size, alpha);
}

void TJWLSlider::mousePressed(const TJWLMouseEvent& event) {
  TJWLControl::mousePressed(event);
  // A press is handled as a first drag step, so clicking the track jumps the thumb there at once.
  mouseDragged(event);
}

void TJWLSlider::mouseDragged(const TJWLMouseEvent& event) {
  if (!Enabled()) return;
  // Once the left button is up, the control gives up the engine's drag only if it holds it, and
  // leaves the dragged state.
  if (!mouse_Down(M_BLEFT)) {
    if (Engine().Dragged() == this) Engine().SetDragged(nullptr);
    ExcludeState(csDragged);
    return;
  }
  const TRectf client = GetClientRect();
  const float half = JWLElementSize(FSkin.ThumbNormal).X / 2;
  const float start = client.Left + half;
  const float end = client.Right - half;
  // Positions are measured between the thumb centre's extreme places. With Left 0, Right 128 and a
  // 16-wide thumb, start is 8 and end 120, and X 64 gives 0.5, which is 50 on 0..100. Values
  // outside 0..1 are clamped by SetPosition. A thumb as wide as the client gives 0, that is Min.
  const float along = end > start ? (static_cast<float>(event.X) - start) / (end - start) : 0.0f;
  SetPosition(FMin + along * (FMax - FMin));
}
