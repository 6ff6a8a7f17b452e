// The picture record (image name, pattern name) as a property-list piece for every class owning a
// TJWLGuiPicture, with the script's "Image" object.
#pragma once

#include "engine/gui/jwlGuiPicture.h"
#include "engine/gui/jwlGuiProperty.h"
#include "engine/script/jwlScriptPicture.h"
#include "engine/script/jwlScriptProperty.h"

#include <span>
#include <string>
#include <string_view>

namespace jwl_picture_piece {

template <class C, auto Picture>
TJWLGuiPicture& Of(const TJWLControl& control) {
  return (static_cast<const C&>(control).*Picture)();
}

}  // namespace jwl_picture_piece

// Picture: a const member function of C returning the control's TJWLGuiPicture&. A control with several
// pictures names the others by a prefix ("ImagemItem": "ImagemItemImageName", "ImagemItemPatternName" and
// the script object "ImagemItem").
template <class C, auto Picture>
std::span<const TJWLPropertyInfo> JWLPictureProperties(std::string_view prefix = "") {
  using jwl_picture_piece::Of;
  constexpr uint8_t kStored = pfStored | pfDebug;
  static const std::string kNames[] = {std::string(prefix) + "ImageName", std::string(prefix) + "PatternName",
                                       prefix.empty() ? std::string("Image") : std::string(prefix)};
  static const TJWLPropertyInfo kList[] = {
      {kNames[0], ptString, [](const TJWLControl& c) -> TJWLPropertyValue { return Of<C, Picture>(c).Image; },
       [](TJWLControl& c, const TJWLPropertyValue& v) { Of<C, Picture>(c).SetImage(std::get<std::string>(v)); },
       std::string(), {}, {}, {}, kStored},
      {kNames[1], ptString, [](const TJWLControl& c) -> TJWLPropertyValue { return Of<C, Picture>(c).Pattern; },
       [](TJWLControl& c, const TJWLPropertyValue& v) { Of<C, Picture>(c).SetPattern(std::get<std::string>(v)); },
       std::string(), {}, {}, {}, kStored},
      JWLObjectProperty(kNames[2], [](TJWLControl& c, TJWLScriptProperty& prop) {
        JWLPushPicture(prop.LuaState(), &Of<C, Picture>(c));
      }),
  };
  return kList;
}
