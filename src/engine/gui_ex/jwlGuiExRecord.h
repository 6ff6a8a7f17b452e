// Record pieces the extended controls share: a reserved byte, and a picture kept under names of the
// owning class's choosing (a class may hold several pictures, or a pattern name of its own).
#pragma once

#include "engine/gui/jwlGuiPictureProperties.h"

#include <cstdint>
#include <string_view>
#include <vector>

// One byte that is read and ignored, and written as 0; present from version on.
TJWLPropertyInfo JWLReservedByte(uint32_t version = 0);

struct TJWLPictureNames {
  std::string_view Image;    // the image name's property
  std::string_view Pattern;  // the pattern name's property
  std::string_view Script;   // the script's read-only object
};

inline constexpr TJWLPictureNames kImagePicture{"ImageName", "ImagePattern", "Image"};

// The picture record (image name, pattern name) under the given names.
template <class C, auto Picture>
std::vector<TJWLPropertyInfo> JWLNamedPictureProperties(const TJWLPictureNames& names) {
  const std::span<const TJWLPropertyInfo> piece = JWLPictureProperties<C, Picture>();
  std::vector<TJWLPropertyInfo> list(piece.begin(), piece.end());
  list[0].Name = names.Image;
  list[1].Name = names.Pattern;
  list[2].Name = names.Script;
  return list;
}
