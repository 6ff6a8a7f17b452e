// The colour record (TJWLColor: four float32) as a property-list piece, with the script's integer
// "Color" in TJWLColor's packed form.
#pragma once

#include "engine/graphics/jwlClasses.h"
#include "engine/gui/jwlGuiProperty.h"

#include <cstdint>
#include <span>

namespace jwl_color_piece {

template <class C, auto Color>
TJWLColor& Of(const TJWLControl& control) {
  return (static_cast<const C&>(control).*Color)();
}

template <class C, auto Color, float TColor4f::*Channel>
TJWLPropertyValue Get(const TJWLControl& c) {
  return double{Of<C, Color>(c).Color.*Channel};
}

template <class C, auto Color, float TColor4f::*Channel>
void Set(TJWLControl& c, const TJWLPropertyValue& v) {
  Of<C, Color>(c).Color.*Channel = static_cast<float>(std::get<double>(v));
}

}  // namespace jwl_color_piece

// Color: a const member function of C returning the control's TJWLColor&; Version: the record version
// that brought the colour.
template <class C, auto Color, uint32_t Version = 0>
std::span<const TJWLPropertyInfo> JWLColorProperties() {
  using namespace jwl_color_piece;
  constexpr uint8_t kStored = pfStored | pfDebug;
  static const TJWLPropertyInfo kList[] = {
      {"ColorRed", ptSingle, &Get<C, Color, &TColor4f::Red>, &Set<C, Color, &TColor4f::Red>, 1.0, {}, {}, {}, kStored,
       Version},
      {"ColorGreen", ptSingle, &Get<C, Color, &TColor4f::Green>, &Set<C, Color, &TColor4f::Green>, 1.0, {}, {}, {},
       kStored, Version},
      {"ColorBlue", ptSingle, &Get<C, Color, &TColor4f::Blue>, &Set<C, Color, &TColor4f::Blue>, 1.0, {}, {}, {},
       kStored, Version},
      {"ColorAlpha", ptSingle, &Get<C, Color, &TColor4f::Alpha>, &Set<C, Color, &TColor4f::Alpha>, 1.0, {}, {}, {},
       kStored, Version},
      {"Color", ptInteger,
       [](const TJWLControl& c) -> TJWLPropertyValue { return int64_t{Of<C, Color>(c).GetColor()}; },
       [](TJWLControl& c, const TJWLPropertyValue& v) {
         Of<C, Color>(c).SetColor(static_cast<uint32_t>(std::get<int64_t>(v)));
       },
       int64_t{0xFFFFFF}, {}, {}, {}, pfScriptable | pfListed},
  };
  return kList;
}
