// The typewriter label's class entry.
#include "engine/gui_ex/jwlGuiLabelWriting.h"

#include "engine/gui_ex/jwlGuiExRecord.h"

namespace {

using C = TJWLLabelWriting;
constexpr uint8_t kStored = pfStored | pfDebug;

const TJWLPropertyInfo kProperties[] = {
    {"Time", ptSingle, &JWLGetter<C, &C::Time>, &JWLSetter<C, &C::SetTime>, 5.0, {}, {}, {}, kStored},
    {"Delay", ptSingle, &JWLGetter<C, &C::Delay>, &JWLSetter<C, &C::SetDelay>, 2.0, {}, {}, {}, kStored},
    JWLReservedByte(),
};

}  // namespace

const TJWLControlClass TJWLLabelWriting::Class = {"TJWLLabelWriting", &TJWLLabel::Class, &JWLCreateControl<C>,
                                                  kProperties};
