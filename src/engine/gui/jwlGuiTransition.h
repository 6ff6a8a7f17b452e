// TJWLGuiTransition: the cross-fade between a button's skin elements when its state changes.
#pragma once

#include "engine/graphics/jwlTypes.h"
#include "engine/gui/jwlGuiProperty.h"
#include "engine/gui/jwlGuiTypes.h"

#include <span>

class TJWLButtonSkin;
class TJWLSkinElement;

class TJWLGuiTransition {
 public:
  // The elements faded between are the skin object's, read when a fade starts.
  explicit TJWLGuiTransition(const TJWLButtonSkin& skin) : FSkin(skin) {}

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled) { FEnabled = enabled; }
  float Duration() const { return FDuration; }
  void SetDuration(float seconds) { FDuration = seconds; }
  bool Active() const { return FActive; }
  // Seconds into the fade.
  float Position() const { return FPosition; }
  const TJWLSkinElement* SrcElement() const { return FSrc; }
  const TJWLSkinElement* DstElement() const { return FDst; }

  // Starts a fade from the old state's element to the new one's; a fade back mid-way continues from the
  // mirrored point, so the picture does not jump.
  void SetControlStates(TJWLControlStates old, TJWLControlStates now);
  void Update(float frameTime);
  // Both elements stretched over (position, size): the source fading out, the destination in.
  void Render(TVector2f position, float alpha, TVector2f size) const;
  // Forgets the fade, as when the skin's elements are about to change.
  void Stop();

 private:
  const TJWLSkinElement* ElementFor(TJWLControlStates states) const;

  const TJWLButtonSkin& FSkin;
  bool FEnabled = false;
  bool FActive = false;
  float FDuration = 0.2f;
  float FPosition = 0;
  const TJWLSkinElement* FSrc = nullptr;
  const TJWLSkinElement* FDst = nullptr;
};

// [SECTION] The record (Duration, Enabled) as a piece of the owning control's property list

namespace jwl_transition_piece {

template <class C, auto Access>
TJWLGuiTransition& Of(const TJWLControl& control) {
  return (static_cast<const C&>(control).*Access)();
}

}  // namespace jwl_transition_piece

// Access: a const member function of C returning the control's TJWLGuiTransition&.
template <class C, auto Access>
std::span<const TJWLPropertyInfo> JWLTransitionProperties() {
  using jwl_transition_piece::Of;
  constexpr uint8_t kStored = pfStored | pfDebug;
  static const TJWLPropertyInfo kList[] = {
      {"TransitionDuration", ptSingle,
       [](const TJWLControl& c) -> TJWLPropertyValue { return double{Of<C, Access>(c).Duration()}; },
       [](TJWLControl& c, const TJWLPropertyValue& v) {
         Of<C, Access>(c).SetDuration(static_cast<float>(std::get<double>(v)));
       },
       0.2, {}, {}, {}, kStored},
      {"TransitionEnabled", ptBoolean,
       [](const TJWLControl& c) -> TJWLPropertyValue { return Of<C, Access>(c).Enabled(); },
       [](TJWLControl& c, const TJWLPropertyValue& v) { Of<C, Access>(c).SetEnabled(std::get<bool>(v)); }, false, {},
       {}, {}, kStored},
  };
  return kList;
}
