// Sprites drawn from an atlas pattern: their centre and the mouse test.
#include "engine/graphics/bslBufferSprite.h"

#include <cmath>

int32_t TBufferSprite::GetCenterX() const { return static_cast<int32_t>(std::lround(X + FPattern.Width / 2)); }

int32_t TBufferSprite::GetCenterY() const { return static_cast<int32_t>(std::lround(Y + FPattern.Height / 2)); }

bool TBufferSprite::getMouseInRect(const TVector2f& mouse) const {
  const float left = std::round(X), top = std::round(Y);
  return PointInRect(
      mouse, Rectf(left, top, left + static_cast<float>(FPattern.Width), top + static_cast<float>(FPattern.Height)));
}
