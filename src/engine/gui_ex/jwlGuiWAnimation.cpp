// Class entries of the key-frame animation family.
#include "engine/gui_ex/jwlGuiWAnimation.h"

namespace {

using A = TWAnimation;
using O = TWAnimationObject;
using F = TWAnimationFrame;
constexpr uint8_t kStored = pfStored | pfDebug;
constexpr uint32_t kRelativeVersion = 48;
constexpr std::string_view kStatusWords[] = {"anWPlaying", "anWEnded", "anWEditing"};
constexpr std::string_view kInterpolationWords[] = {"ipLinear", "ipCubic", "ipStep"};

const TJWLPropertyInfo kAnimationProperties[] = {
    {"Time", ptSingle, &JWLGetter<A, &A::Time>, &JWLSetter<A, &A::SetTime>, 0.0, {}, {}, {}, kStored},
    {"TimeTotal", ptSingle, &JWLGetter<A, &A::TimeTotal>, &JWLSetter<A, &A::SetTimeTotal>, 0.0, {}, {}, {}, kStored},
    {"Looped", ptBoolean, &JWLGetter<A, &A::Looped>, &JWLSetter<A, &A::SetLooped>, false, {}, {}, {}, kStored},
    {"OnAnimationEnded", ptString, &JWLGetter<A, &A::OnAnimationEnded>, &JWLSetter<A, &A::SetOnAnimationEnded>,
     std::string(), {}, {}, {}, kStored},
    {"Active", ptBoolean, &JWLGetter<A, &A::Active>, &JWLSetter<A, &A::SetActive>, false, {}, {}, {}, kStored,
     A::ActiveVersion},
    {"Status", ptEnumeration, &JWLGetter<A, &A::Status>, &JWLSetter<A, &A::SetStatus>, int64_t{anWEditing}, {}, {},
     kStatusWords, kStored, A::ActiveVersion},
    {"RelativeToOriginalObject", ptBoolean, &JWLGetter<A, &A::RelativeToOriginalObject>,
     &JWLSetter<A, &A::SetRelativeToOriginalObject>, true, {}, {}, {}, kStored, kRelativeVersion},
};

void ReadAnimationTail(TJWLControl& control, TJWLReader&, uint32_t version) {
  if (version < A::ActiveVersion) static_cast<A&>(control).SetActive(true);
}

const TJWLPropertyInfo kObjectProperties[] = {
    {"ControlName", ptString, &JWLGetter<O, &O::ControlName>, &JWLSetter<O, &O::SetControlName>, std::string(), {},
     {}, {}, kStored},
};

const TJWLPropertyInfo kFrameProperties[] = {
    {"Duration", ptSingle, &JWLGetter<F, &F::Duration>, &JWLSetter<F, &F::SetDuration>, 1.0, {}, {}, {}, kStored},
    {"Interpolation", ptEnumeration, &JWLGetter<F, &F::Interpolation>, &JWLSetter<F, &F::SetInterpolation>,
     int64_t{ipCubic}, {}, {}, kInterpolationWords, kStored},
};

}  // namespace

const TJWLControlClass TWAnimation::Class = {"TWAnimation", &TJWLContainer::Class, &JWLCreateControl<A>,
                                             kAnimationProperties, &ReadAnimationTail};
const TJWLControlClass TWAnimationObject::Class = {"TWAnimationObject", &TJWLContainer::Class, &JWLCreateControl<O>,
                                                   kObjectProperties};
const TJWLControlClass TWAnimationFrame::Class = {"TWAnimationFrame", &TJWLControl::Class, &JWLCreateControl<F>,
                                                  kFrameProperties};
const TJWLControlClass TWAnimationGridPoint::Class = {"TWAnimationGridPoint", &TJWLControl::Class,
                                                      &JWLCreateControl<TWAnimationGridPoint>, {}};
const TJWLControlClass TWAnimationGrid::Class = {"TWAnimationGrid", &TWAnimation::Class,
                                                 &JWLCreateControl<TWAnimationGrid>, {}};
