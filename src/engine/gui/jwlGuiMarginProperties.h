// Margins as a property-list piece: int32 Left, Top, Right, Bottom in the record, shared by every class
// that keeps a TRecti of margins with the four setters.
#pragma once

#include "engine/gui/jwlGuiProperty.h"
#include "engine/graphics/jwlTypes.h"

#include <span>

namespace jwl_margin_piece {

template <class C, int32_t TRecti::*Side>
TJWLPropertyValue Get(const TJWLControl& c) {
  return int64_t{static_cast<const C&>(c).Margins().*Side};
}

}  // namespace jwl_margin_piece

template <class C>
std::span<const TJWLPropertyInfo> JWLMarginProperties() {
  using namespace jwl_margin_piece;
  constexpr uint8_t kStored = pfStored | pfDebug;
  static const TJWLPropertyInfo kList[] = {
      {"MarginLeft", ptInteger, &Get<C, &TRecti::Left>, &JWLSetter<C, &C::SetMarginLeft>, int64_t{0}, {}, {}, {},
       kStored},
      {"MarginTop", ptInteger, &Get<C, &TRecti::Top>, &JWLSetter<C, &C::SetMarginTop>, int64_t{0}, {}, {}, {},
       kStored},
      {"MarginRight", ptInteger, &Get<C, &TRecti::Right>, &JWLSetter<C, &C::SetMarginRight>, int64_t{0}, {}, {}, {},
       kStored},
      {"MarginBottom", ptInteger, &Get<C, &TRecti::Bottom>, &JWLSetter<C, &C::SetMarginBottom>, int64_t{0}, {}, {},
       {}, kStored},
  };
  return kList;
}
