// TJWLGuiPicture: an image reference by image and pattern name, scriptable as "Image" and "Pattern".
#pragma once

#include "engine/script/jwlScriptable.h"

#include <string>

class TJWLGuiPicture : public TJWLScriptable {
 public:
  TJWLGuiPicture() = default;
  TJWLGuiPicture(std::string image, std::string pattern) : Image(std::move(image)), Pattern(std::move(pattern)) {}

  std::string Image;
  std::string Pattern;

  bool PushProperty(TJWLScriptProperty& prop) override;
  bool ReadProperty(TJWLScriptProperty& prop) override;
  bool operator==(const TJWLGuiPicture& other) const { return Image == other.Image && Pattern == other.Pattern; }
};
