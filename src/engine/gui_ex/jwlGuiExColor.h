// TJWLLayerColor: a colour of four float channels 0..1 as the extended controls store it, and its record
// (four float32) as a property-list piece with the script's packed integer "Color".
#pragma once

#include "engine/graphics/jwlTypes.h"
#include "engine/gui/jwlGuiProperty.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

struct TJWLLayerColor {
  float Red = 1, Green = 1, Blue = 1, Alpha = 1;

  // One byte per channel, 0xAARRGGBB.
  uint32_t Packed() const;
  void SetPacked(uint32_t packed);
  // 0xRRGGBB, as the drawing calls take it.
  uint32_t RGB() const { return Packed() & 0xFFFFFF; }
  bool operator==(const TJWLLayerColor&) const = default;
};

namespace jwl_color_piece {

template <class C, auto Color>
TJWLLayerColor& Of(const TJWLControl& control) {
  return (static_cast<const C&>(control).*Color)();
}

template <class C, auto Color, float TJWLLayerColor::*Channel>
TJWLPropertyValue Get(const TJWLControl& c) {
  return double{Of<C, Color>(c).*Channel};
}

template <class C, auto Color, float TJWLLayerColor::*Channel>
void Set(TJWLControl& c, const TJWLPropertyValue& v) {
  Of<C, Color>(c).*Channel = static_cast<float>(std::get<double>(v));
}

}  // namespace jwl_color_piece

// Color: a const member function of C returning the control's TJWLLayerColor&; Version: the record version
// that brought the colour.
template <class C, auto Color, uint32_t Version = 0>
std::span<const TJWLPropertyInfo> JWLColorProperties() {
  using namespace jwl_color_piece;
  constexpr uint8_t kStored = pfStored | pfDebug;
  static const TJWLPropertyInfo kList[] = {
      {"ColorRed", ptSingle, &Get<C, Color, &TJWLLayerColor::Red>, &Set<C, Color, &TJWLLayerColor::Red>, 1.0, {}, {}, {},
       kStored, Version},
      {"ColorGreen", ptSingle, &Get<C, Color, &TJWLLayerColor::Green>, &Set<C, Color, &TJWLLayerColor::Green>, 1.0, {}, {}, {},
       kStored, Version},
      {"ColorBlue", ptSingle, &Get<C, Color, &TJWLLayerColor::Blue>, &Set<C, Color, &TJWLLayerColor::Blue>, 1.0, {}, {}, {},
       kStored, Version},
      {"ColorAlpha", ptSingle, &Get<C, Color, &TJWLLayerColor::Alpha>, &Set<C, Color, &TJWLLayerColor::Alpha>, 1.0, {}, {}, {},
       kStored, Version},
      {"Color", ptColor,
       [](const TJWLControl& c) -> TJWLPropertyValue { return int64_t{Of<C, Color>(c).Packed()}; },
       [](TJWLControl& c, const TJWLPropertyValue& v) {
         Of<C, Color>(c).SetPacked(static_cast<uint32_t>(std::get<int64_t>(v)));
       },
       int64_t{0xFFFFFFFF}, {}, {}, {}, pfScriptable | pfListed},
  };
  return kList;
}
