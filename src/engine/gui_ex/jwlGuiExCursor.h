// The custom mouse cursor an extended engine may carry: a pattern of a picture drawn at the mouse, the
// pattern chosen by the layer under the mouse.
#pragma once

#include "engine/graphics/jwlTypes.h"

#include <string>

class TJWLGuiEngineEX;
class TJWLImage;

class TJWLGuiCursor {
 public:
  static constexpr const char* DefaultPattern = "cursor";
  // Shown while a game dialog is open.
  static constexpr const char* ArrowPattern = "cursor-seta";

  explicit TJWLGuiCursor(TJWLImage* image) : FImage(image) {}

  TJWLImage* Image() const { return FImage; }
  const std::string& Pattern() const { return FPattern; }
  void SetPattern(const std::string& pattern) { FPattern = pattern; }
  TVector2f Position() const { return FPosition; }

  // Follows the mouse; over a layer it takes the layer's cursor, elsewhere the default one, and while a
  // game dialog is open the arrow unless the layer lies in that dialog.
  void Update(TJWLGuiEngineEX& engine);
  void Render() const;

 private:
  TJWLImage* FImage;
  std::string FPattern = DefaultPattern;
  TVector2f FPosition;
};
