// The font-style record as a property-list piece: every class owning a TJWLGuiFont joins it into its list,
// so the record fields, their text names and the script's "Font" object are declared once.
#pragma once

#include "engine/gui/jwlGuiFont.h"
#include "engine/gui/jwlGuiProperty.h"
#include "engine/script/jwlScriptProperty.h"

#include <span>
#include <string>
#include <string_view>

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

// Style: a const member function of C returning the control's TJWLGuiFont&. A control with several
// styles names each by its prefix ("FontHover": "FontHoverName", ..., and the script object "FontHover").
template <class C, auto Style>
std::span<const TJWLPropertyInfo> JWLFontProperties(std::string_view prefix = "Font") {
  using namespace jwl_font_piece;
  constexpr uint8_t kStored = pfStored | pfDebug;
  static const std::string kNames[] = {std::string(prefix) + "Name", std::string(prefix) + "Color1",
                                       std::string(prefix) + "Color2", std::string(prefix) + "OffsetX",
                                       std::string(prefix) + "OffsetY", std::string(prefix)};
  static const TJWLPropertyInfo kList[] = {
      {kNames[0], ptString, [](const TJWLControl& c) -> TJWLPropertyValue { return Of<C, Style>(c).Name(); },
       [](TJWLControl& c, const TJWLPropertyValue& v) { Of<C, Style>(c).SetName(std::get<std::string>(v)); },
       std::string(), {}, {}, {}, kStored},
      {kNames[1], ptColor, &GetColor<C, Style, &TJWLGuiFont::Color1>, &SetColor<C, Style, &TJWLGuiFont::Color1>,
       int64_t{0xFFFFFFFF}, {}, {}, {}, kStored},
      {kNames[2], ptColor, &GetColor<C, Style, &TJWLGuiFont::Color2>, &SetColor<C, Style, &TJWLGuiFont::Color2>,
       int64_t{0xFFFFFFFF}, {}, {}, {}, kStored},
      {kNames[3], ptSingle, &GetOffset<C, Style, &TVector2f::X>, &SetOffset<C, Style, &TVector2f::X>, 0.0, {}, {},
       {}, kStored},
      {kNames[4], ptSingle, &GetOffset<C, Style, &TVector2f::Y>, &SetOffset<C, Style, &TVector2f::Y>, 0.0, {}, {},
       {}, kStored},
      JWLObjectProperty(kNames[5], [](TJWLControl& c, TJWLScriptProperty& prop) {
        JWLPushFont(prop.LuaState(), &Of<C, Style>(c));
      }),
  };
  return kList;
}
