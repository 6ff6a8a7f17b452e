// The scroll bar: its class entry, geometry, drawing and input.
#include "engine/gui/jwlGuiScrollBar.h"

#include "engine/gui/jwlGuiControlDraw.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiRange.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using C = TJWLScrollBar;

const TJWLPropertyInfo kOwn[] = {
    {"Kind", ptEnumeration, &JWLGetter<C, &C::Kind>, &JWLSetter<C, &C::StoreKind>, int64_t{skVertical}, {}, {},
     C::KindWords, pfStored | pfDebug},
    {"Max", ptInteger, &JWLGetter<C, &C::Max>, &JWLSetter<C, &C::SetMax>, int64_t{100}, {}, {}, {}, pfAll},
    {"Min", ptInteger, &JWLGetter<C, &C::Min>, &JWLSetter<C, &C::SetMin>, int64_t{0}, {}, {}, {}, pfAll},
    {"Position", ptInteger, &JWLGetter<C, &C::Position>, &JWLSetter<C, &C::SetPosition>, int64_t{0}, {}, {}, {}, pfAll},
    {"OnChange", ptString, &JWLGetter<C, &C::OnChange>, &JWLSetter<C, &C::SetOnChange>, std::string(), {}, {}, {},
     pfStored | pfDebug},
};

const std::vector<TJWLPropertyInfo> kProperties = JWLJoinProperties({kOwn, JWLSkinProperties<C, &C::Skin>()});

bool Inside(const TRectf& r, float x, float y) { return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom; }

TRectf Shifted(const TRectf& r, const TRectf& by) {
  return Rectf(r.Left + by.Left, r.Top + by.Top, r.Right + by.Left, r.Bottom + by.Top);
}

}  // namespace

const TJWLControlClass TJWLScrollBar::Class = {"TJWLScrollBar", &TJWLControl::Class, &JWLCreateControl<C>,
                                               kProperties};

TJWLScrollBar::TJWLScrollBar(TJWLGuiEngine& engine) : TJWLControl(engine) {
  SetWidth(16);
  SetHeight(128);
}

// Swapping width and height turns the bar around, so a 16×128 vertical bar becomes a 128×16
// horizontal one. The early return keeps a repeated set of the same kind from swapping the size
// back.
void TJWLScrollBar::SetKind(TJWLScrollKind kind) {
  if (kind == FKind) return;
  FKind = kind;
  const float width = Width();
  SetWidth(Height());
  SetHeight(width);
}

// Taking the smaller and larger of Min and Max keeps the clamp valid when Min exceeds Max: with
// Min 10 and Max 0, a position of 20 becomes 10. OnChange runs even when the stored value does not
// change.
void TJWLScrollBar::SetPosition(int32_t position) {
  FPosition = std::clamp(position, std::min(FMin, FMax), std::max(FMin, FMax));
  if (!FOnChange.empty()) Engine().ExecuteEvent(this, FOnChange);
}

TRectf TJWLScrollBar::ButtonDec() const { return BoundsF(0, 0, Thickness(), Thickness()); }

TRectf TJWLScrollBar::ButtonInc() const {
  const float t = Thickness();
  return Vertical() ? BoundsF(0, Height() - t, t, t) : BoundsF(Width() - t, 0, t, t);
}

float TJWLScrollBar::ThumbLength() const {
  const TVector2f size = JWLElementSize(FSkin.ThumbNormal);
  return Vertical() ? size.Y : size.X;
}

// The thumb slides between the two buttons. With Length 128, thickness 16, thumb length 20 and a
// range fraction of 0.5, the offset is 16 + (128 − 20 − 32) × 0.5 = 54. Without a ThumbNormal
// element the offset stays 0.
TRectf TJWLScrollBar::ThumbRect() const {
  const float t = Thickness();
  const float length = ThumbLength();
  const float offset =
      FSkin.ThumbNormal ? t + (Length() - length - 2 * t) * JWLRangeFraction(FPosition, FMin, FMax) : 0.0f;
  return Vertical() ? BoundsF(0, offset, t, length) : BoundsF(offset, 0, length, t);
}

// The pressed element replaces the state element only while the control is enabled, holds
// csPressed, and this button is the one the press began on.
void TJWLScrollBar::RenderButton(const TJWLButtonSkin& skin, TButton button, const TRectf& rect, float alpha) const {
  TJWLSkinElement* element = JWLStateElement(*this, skin.Normal, skin.Hover, skin.Disabled);
  if (Enabled() && FButtonState == button && HasState(csPressed)) element = skin.Pressed;
  JWLDrawElement(element, rect, alpha);
}

// The track is drawn first and the thumb last, so the thumb sits on top of the track and the
// buttons.
void TJWLScrollBar::Render() {
  const TRectf client = GetClientRect();
  const float alpha = GetFinalAlpha();
  JWLDrawElement(Enabled() ? FSkin.TrackNormal : FSkin.TrackDisabled, client, alpha);
  RenderButton(FSkin.DecButton, sbDec, Shifted(ButtonDec(), client), alpha);
  RenderButton(FSkin.IncButton, sbInc, Shifted(ButtonInc(), client), alpha);
  const TRectf thumb = Shifted(ThumbRect(), client);
  TJWLSkinElement* element = JWLStateElement(*this, FSkin.ThumbNormal, FSkin.ThumbHover, FSkin.ThumbDisabled);
  JWLDrawElement(element, thumb, alpha);
}

// The increment button is tested first, so it wins where the two rectangles overlap.
TJWLScrollBar::TButton TJWLScrollBar::ButtonAt(const TJWLMouseEvent& event) const {
  const TVector2f p = ScreenToClient({static_cast<float>(event.X), static_cast<float>(event.Y)});
  if (Inside(ButtonInc(), p.X, p.Y)) return sbInc;
  if (Inside(ButtonDec(), p.X, p.Y)) return sbDec;
  return sbNone;
}

void TJWLScrollBar::mousePressed(const TJWLMouseEvent& event) {
  TJWLControl::mousePressed(event);
  FButtonState = Enabled() ? ButtonAt(event) : sbNone;
}

void TJWLScrollBar::mouseReleased(const TJWLMouseEvent& event) {
  TJWLControl::mouseReleased(event);
  // The button state is cleared before any early return, so a release always ends the press. A
  // step is taken only when the pointer is released over the same button it pressed. At Max, the
  // increment adds 0, but SetPosition still runs OnChange.
  const TButton pressed = std::exchange(FButtonState, sbNone);
  if (!Enabled() || pressed == sbNone || ButtonAt(event) != pressed) return;
  SetPosition(pressed == sbInc ? FPosition + (FPosition < FMax) : FPosition - (FPosition > FMin));
}

// Drags move the thumb only when the press did not start on a button and the engine reports this
// control as the one being dragged.
void TJWLScrollBar::mouseDragged(const TJWLMouseEvent& event) {
  if (!Enabled() || FButtonState != sbNone || Engine().Dragged() != this) return;
  const TVector2f p = ScreenToClient({static_cast<float>(event.X), static_cast<float>(event.Y)});
  const float half = ThumbLength() / 2;
  const float start = Thickness() + half;
  const float end = Length() - Thickness() - half;
  // The pointer is mapped onto the span the thumb's centre can travel. With thickness 16, length
  // 128 and thumb 20, start is 26 and end is 102, so a pointer at 64 gives along 0.5, which is 50
  // for a range of 0 to 100. A bar too short for that span returns here, which avoids dividing by
  // zero.
  if (end <= start) return;
  const float along = ((Vertical() ? p.Y : p.X) - start) / (end - start);
  // The range is worked out in double, so Max − Min cannot overflow int32. A value of along
  // outside 0..1 is later clamped by SetPosition.
  const double target = FMin + static_cast<double>(along) * (static_cast<double>(FMax) - FMin);
  SetPosition(static_cast<int32_t>(std::clamp(std::lround(target), long{INT32_MIN}, long{INT32_MAX})));
}
