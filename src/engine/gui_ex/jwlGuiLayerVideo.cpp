// Class entries of the video layers.
#include "engine/gui_ex/jwlGuiLayerVideo.h"

namespace {

using C = TJWLLayerVideo;
constexpr uint8_t kStored = pfStored | pfDebug;

const TJWLPropertyInfo kProperties[] = {
    {"Video", ptString, &JWLGetter<C, &C::Video>, &JWLSetter<C, &C::SetVideo>, std::string(), {}, {}, {}, kStored, 73},
    {"Speed", ptSingle, &JWLGetter<C, &C::Speed>, &JWLSetter<C, &C::SetSpeed>, 1.0, {}, {}, {}, kStored, 74},
    {"Active", ptBoolean, &JWLGetter<C, &C::Active>, &JWLSetter<C, &C::SetActive>, true, {}, {}, {}, kStored, 87},
    {"Looped", ptBoolean, &JWLGetter<C, &C::Looped>, &JWLSetter<C, &C::SetLooped>, true, {}, {}, {}, kStored, 87},
    {"OnVideoCompleted", ptString, &JWLGetter<C, &C::OnVideoCompleted>, &JWLSetter<C, &C::SetOnVideoCompleted>,
     std::string(), {}, {}, {}, kStored, 88},
    {"Focusable", ptBoolean, &JWLGetter<C, &C::Focusable>, &JWLSetter<C, &C::SetFocusable>, false, {}, {}, {},
     kStored, 92},
};

}  // namespace

const TJWLControlClass TJWLLayerVideo::Class = {"TJWLLayerVideo", &TJWLLayerBase::Class, &JWLCreateControl<C>,
                                                kProperties};
const TJWLControlClass TJWLLayerVideoMask::Class = {"TJWLLayerVideoMask", &TJWLLayerVideo::Class,
                                                    &JWLCreateControl<TJWLLayerVideoMask>, {}};
