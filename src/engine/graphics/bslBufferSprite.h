// A sprite drawn from an atlas pattern: its image, pattern, size, scale and visibility.
#pragma once

#include <cstdint>

#include "engine/graphics/bslSpriteEngine.h"
#include "engine/graphics/jwlPattern.h"
#include "engine/graphics/jwlTypes.h"

class TJWLImage;

class TBufferSprite : public bslCSprite2D {
 public:
  using bslCSprite2D::bslCSprite2D;

  virtual void SetVisible(bool visible) { FVisible = visible; }
  // The only way such a sprite goes: the list frees it at its next pass.
  virtual void Dead() { Kill = true; }

  int32_t GetCenterX() const;
  int32_t GetCenterY() const;
  // Whether the mouse position (design space) lies on the pattern's box at the sprite's rounded position.
  bool getMouseInRect(const TVector2f& mouse) const;

  void SetNaTela(bool naTela) { FNaTela = naTela; }
  void SetImage(TJWLImage* image) { FImage = image; }
  void SetPatternIndex(int32_t index) { FPatternIndex = index; }
  void SetZ(int32_t z) { FZ = z; }
  void SetPattern(const TJWLPattern& pattern) { FPattern = pattern; }
  void SetWidth(int32_t width) { FWidth = width; }
  void SetHeight(int32_t height) { FHeight = height; }
  void SetScale(float scale) { FScale = scale; }

  bool FNaTela = false;  // the box meets the visible area this frame
  bool FVisible = true;
  TJWLImage* FImage = nullptr;  // not owned
  int32_t FPatternIndex = -1;
  int32_t FZ = 0;
  TJWLPattern FPattern;  // a copy of one pattern of the atlas
  int32_t FWidth = 0, FHeight = 0;
  float FScale = 1;
};
