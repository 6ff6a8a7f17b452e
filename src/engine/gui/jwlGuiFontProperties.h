// The font-style record as a property-list piece: every class owning a TJWLGuiFont joins it into its list,
// so the record fields, their text names and the script's "Font" object are declared once.
#pragma once

#include "engine/gui/jwlGuiFont.h"
#include "engine/gui/jwlGuiProperty.h"
#include "engine/script/jwlScriptProperty.h"

#include <span>

namespace jwl_font_piece {

template <class C, auto Style>
TJWLGuiFont& Of(const TJWLControl& control) {
  return (static_cast<const C&>(control).*Style)();
}

template <class C, auto Style, float TVector2f::*Axis>
TJWLPropertyValue GetOffset(const TJWLControl& c) {
  return double{Of<C, Style>(c).Offset.*Axis};
}

template <class C, auto Style, float TVector2f::*Axis>
void SetOffset(TJWLControl& c, const TJWLPropertyValue& v) {
  Of<C, Style>(c).Offset.*Axis = static_cast<float>(std::get<double>(v));
}

template <class C, auto Style, uint32_t TJWLGuiFont::*Color>
TJWLPropertyValue GetColor(const TJWLControl& c) {
  return int64_t{Of<C, Style>(c).*Color};
}

template <class C, auto Style, uint32_t TJWLGuiFont::*Color>
void SetColor(TJWLControl& c, const TJWLPropertyValue& v) {
  Of<C, Style>(c).*Color = static_cast<uint32_t>(std::get<int64_t>(v));
}

}  // namespace jwl_font_piece

// Style: a const member function of C returning the control's TJWLGuiFont&.
template <class C, auto Style>
std::span<const TJWLPropertyInfo> JWLFontProperties() {
  using namespace jwl_font_piece;
  constexpr uint8_t kStored = pfStored | pfDebug;
  static const TJWLPropertyInfo kList[] = {
      {"FontName", ptString, [](const TJWLControl& c) -> TJWLPropertyValue { return Of<C, Style>(c).Name(); },
       [](TJWLControl& c, const TJWLPropertyValue& v) { Of<C, Style>(c).SetName(std::get<std::string>(v)); },
       std::string(), {}, {}, {}, kStored},
      {"FontColor1", ptColor, &GetColor<C, Style, &TJWLGuiFont::Color1>, &SetColor<C, Style, &TJWLGuiFont::Color1>,
       int64_t{0xFFFFFFFF}, {}, {}, {}, kStored},
      {"FontColor2", ptColor, &GetColor<C, Style, &TJWLGuiFont::Color2>, &SetColor<C, Style, &TJWLGuiFont::Color2>,
       int64_t{0xFFFFFFFF}, {}, {}, {}, kStored},
      {"FontOffsetX", ptSingle, &GetOffset<C, Style, &TVector2f::X>, &SetOffset<C, Style, &TVector2f::X>, 0.0, {}, {},
       {}, kStored},
      {"FontOffsetY", ptSingle, &GetOffset<C, Style, &TVector2f::Y>, &SetOffset<C, Style, &TVector2f::Y>, 0.0, {}, {},
       {}, kStored},
      JWLObjectProperty("Font", [](TJWLControl& c, TJWLScriptProperty& prop) {
        JWLPushFont(prop.LuaState(), &Of<C, Style>(c));
      }),
  };
  return kList;
}
