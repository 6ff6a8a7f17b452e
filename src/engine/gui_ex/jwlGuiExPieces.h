// Backgrounds drawn from image pieces: the nine-piece frame of windows and panels (TWindowPegaPedacos,
// with its record as a property-list piece) and the three-piece background of buttons and sliders.
#pragma once

#include "engine/graphics/jwlTypes.h"
#include "engine/gui/jwlGuiProperty.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

class TJWLImage;

struct TPedacoOffSet {
  int32_t Top = 0, Bottom = 0, Left = 0, Right = 0;
};

struct TPedacoXY {
  int32_t X = 0, Y = 0;
};

// The pattern (by index) repeated over the rectangle from its top-left, the last row and column cut.
void JWLTilePattern(TJWLImage& image, int pattern, const TRecti& area, uint8_t alpha);

class TWindowPegaPedacos {
 public:
  // Records up to this version lack the border offsets; before CentersVersion, the centre flags.
  static constexpr uint32_t BorderVersion = 58;
  static constexpr uint32_t CentersVersion = 64;

  TPedacoOffSet BackgroundOffSet;
  TPedacoOffSet BorderOffSet;
  TPedacoXY CornerUpLeft, CornerUpRight, CornerDownLeft, CornerDownRight;
  int32_t CenterUpOffSetY = -20;
  int32_t CenterDownOffSetY = -40;
  bool CenterUpVisible = true;
  bool CenterDownVisible = true;
  // Not stored: the owner's image holds PatternName + "back", "up", ..., "center_bottom".
  std::string PatternName = "window_";

  // The frame over rect; a missing pattern is left out.
  void Render(TJWLImage& image, const TRecti& rect, float alpha) const;
};

// Three pieces across: PatternName + "left", "middle" (repeated), "right"; the ".disabled" set while
// the owner is disabled and the image has it.
class TButtonPegaPedacos {
 public:
  std::string PatternName;
  void Render(TJWLImage& image, const TRectf& rect, bool enabled, float alpha) const;
};

namespace jwl_pieces_piece {

template <class C, auto Pieces>
TWindowPegaPedacos& Of(const TJWLControl& control) {
  return (static_cast<const C&>(control).*Pieces)();
}

template <class C, auto Pieces, auto Group, auto Field>
TJWLPropertyValue Get(const TJWLControl& c) {
  if constexpr (!std::is_same_v<decltype(Field), std::nullptr_t>) return int64_t{Of<C, Pieces>(c).*Group.*Field};
  else if constexpr (std::is_same_v<std::remove_cvref_t<decltype(Of<C, Pieces>(c).*Group)>, bool>)
    return Of<C, Pieces>(c).*Group;
  else return int64_t{Of<C, Pieces>(c).*Group};
}

template <class C, auto Pieces, auto Group, auto Field>
void Set(TJWLControl& c, const TJWLPropertyValue& v) {
  using T = std::remove_cvref_t<decltype(Of<C, Pieces>(c).*Group)>;
  if constexpr (std::is_same_v<decltype(Field), std::nullptr_t>) {
    if constexpr (std::is_same_v<T, bool>) Of<C, Pieces>(c).*Group = std::get<bool>(v);
    else Of<C, Pieces>(c).*Group = static_cast<int32_t>(std::get<int64_t>(v));
  } else {
    Of<C, Pieces>(c).*Group.*Field = static_cast<int32_t>(std::get<int64_t>(v));
  }
}

template <class C, auto Pieces, auto Group, auto Field = nullptr>
TJWLPropertyInfo Info(std::string_view name, TJWLPropertyValue def, uint32_t version = 0) {
  return {name, std::holds_alternative<bool>(def) ? ptBoolean : ptInteger, &Get<C, Pieces, Group, Field>,
          &Set<C, Pieces, Group, Field>, def, {}, {}, {}, pfStored | pfDebug, version};
}

}  // namespace jwl_pieces_piece

// Pieces: a const member function of C returning the control's TWindowPegaPedacos&; the versions are
// those of the owning control's record.
template <class C, auto Pieces>
std::span<const TJWLPropertyInfo> JWLPedacosProperties() {
  using namespace jwl_pieces_piece;
  using W = TWindowPegaPedacos;
  using O = TPedacoOffSet;
  using P = TPedacoXY;
  constexpr uint32_t kB = W::BorderVersion, kC = W::CentersVersion;
  static const TJWLPropertyInfo kList[] = {
      Info<C, Pieces, &W::BackgroundOffSet, &O::Top>("BackgroundOffSetTop", int64_t{0}),
      Info<C, Pieces, &W::BackgroundOffSet, &O::Bottom>("BackgroundOffSetBottom", int64_t{0}),
      Info<C, Pieces, &W::BackgroundOffSet, &O::Left>("BackgroundOffSetLeft", int64_t{0}),
      Info<C, Pieces, &W::BackgroundOffSet, &O::Right>("BackgroundOffSetRight", int64_t{0}),
      Info<C, Pieces, &W::BorderOffSet, &O::Top>("BorderOffSetTop", int64_t{0}, kB),
      Info<C, Pieces, &W::BorderOffSet, &O::Bottom>("BorderOffSetBottom", int64_t{0}, kB),
      Info<C, Pieces, &W::BorderOffSet, &O::Left>("BorderOffSetLeft", int64_t{0}, kB),
      Info<C, Pieces, &W::BorderOffSet, &O::Right>("BorderOffSetRight", int64_t{0}, kB),
      Info<C, Pieces, &W::CornerUpLeft, &P::X>("CornerUpLeftX", int64_t{0}),
      Info<C, Pieces, &W::CornerUpLeft, &P::Y>("CornerUpLeftY", int64_t{0}),
      Info<C, Pieces, &W::CornerUpRight, &P::X>("CornerUpRightX", int64_t{0}),
      Info<C, Pieces, &W::CornerUpRight, &P::Y>("CornerUpRightY", int64_t{0}),
      Info<C, Pieces, &W::CornerDownLeft, &P::X>("CornerDownLeftX", int64_t{0}),
      Info<C, Pieces, &W::CornerDownLeft, &P::Y>("CornerDownLeftY", int64_t{0}),
      Info<C, Pieces, &W::CornerDownRight, &P::X>("CornerDownRightX", int64_t{0}),
      Info<C, Pieces, &W::CornerDownRight, &P::Y>("CornerDownRightY", int64_t{0}),
      Info<C, Pieces, &W::CenterUpOffSetY>("CenterUpOffSetY", int64_t{-20}),
      Info<C, Pieces, &W::CenterDownOffSetY>("CenterDownOffSetY", int64_t{-40}),
      Info<C, Pieces, &W::CenterUpVisible>("CenterUpVisible", true, kC),
      Info<C, Pieces, &W::CenterDownVisible>("CenterDownVisible", true, kC),
  };
  return kList;
}
