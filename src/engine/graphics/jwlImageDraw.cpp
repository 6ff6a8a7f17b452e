// Drawing images: by pattern index or name, stretched, partial areas, and the free drawing helpers.
#include "engine/graphics/jwlImage.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

// dfNormal changes nothing; the draw calls undo the blend and colour modes set here after drawing.
void ApplyEffect(TDrawEffect effect) {
  if (effect == dfADD) fx_SetBlendMode(FX_BLEND_ADD, true);
  if (effect == dfWhite) fx_SetColorMode(FX_COLOR_SET);
}

// Rounded, then clamped to a byte: 1.3 gives 1, 300.2 gives 255 and -4 gives 0.
uint8_t AlphaByte(float alpha) { return static_cast<uint8_t>(std::clamp(std::lround(alpha), 0L, 255L)); }

}  // namespace

void TJWLImage::Draw(float x, float y, int patternIndex, float scale, float angle, int alpha, uint32_t color,
                     bool doCenter, TDrawEffect effect, uint32_t fx, float scaleX, float scaleY) {
  // Nothing is drawn without a texture, with alpha at or below 0, or at scale 0.
  if (!FTexture || alpha <= 0 || scale == 0) return;
  // An index past the end keeps the current pattern, and a negative one selects pattern 0: with 3
  // patterns, index 5 keeps Pattern and -2 uses pattern 0.
  if (Patterns.Count() > 0 && patternIndex <= Patterns.Count() - 1)
    Pattern = Patterns.Items(std::max(patternIndex, 0));
  const bslTRect source = CurrentSource();
  if (scale != 1 || scaleX != 1 || scaleY != 1) {
    // A scale of -1 on an axis becomes the platform's flip flag with a positive scale, so the
    // shift below uses the unflipped size.
    if (scaleX == -1) {
      scaleX = 1;
      fx |= FX2D_FLIPX;
    }
    if (scaleY == -1) {
      scaleY = 1;
      fx |= FX2D_FLIPY;
    }
    fx2d_SetScale(scale * scaleX, scale * scaleY);
    fx |= FX2D_SCALE;
  }
  if (color != kWhite) fx2d_SetColor(color);
  // For a 64 x 32 pattern at scale 2 the quad moves 64 left and 32 up.
  if (!doCenter) {
    x -= scale * source.W * scaleX / 2;
    y -= scale * source.H * scaleY / 2;
  }
  ApplyEffect(effect);
  csprite2d_Draw(FTexture, x, y, source.W, source.H, angle, source, static_cast<uint8_t>(alpha), fx | FX_COLOR);
  // Colour, scale and blend mode are reset after every draw, whatever was set, so they cannot leak
  // into the next sprite.
  fx2d_SetColor(kWhite);
  fx2d_SetScale(1, 1);
  fx_SetBlendMode(FX_BLEND_NORMAL, true);
  if (effect == dfWhite) fx_SetColorMode(FX_COLOR_MIX);
}

void TJWLImage::Draw(float x, float y, std::string_view patternName, float scale, float angle, int alpha,
                     uint32_t color, bool doCenter, TDrawEffect effect) {
  if (!FTexture) return;
  // Find writes the pattern only when it knows the name; an unknown name keeps the current pattern.
  if (patternName != Pattern.Name) Patterns.Find(patternName, Pattern);
  const bslTRect source = CurrentSource();
  uint32_t fx = FX_BLEND | FX_COLOR;
  // This overload scales both axes by the one factor and has no flips.
  if (scale != 1) {
    fx2d_SetScale(scale, scale);
    fx |= FX2D_SCALE;
  }
  // Here doCenter true means (x, y) is the centre, the opposite of the index overload.
  if (doCenter) {
    x -= source.W * scale / 2;
    y -= source.H * scale / 2;
  }
  if (color != kWhite) fx2d_SetColor(color);
  ApplyEffect(effect);
  csprite2d_Draw(FTexture, x, y, source.W, source.H, angle, source, static_cast<uint8_t>(alpha), fx);
  // Only the state this call changed is restored.
  if (color != kWhite) fx2d_SetColor(kWhite);
  if (effect == dfADD) fx_SetBlendMode(FX_BLEND_NORMAL, true);
  if (effect == dfWhite) fx_SetColorMode(FX_COLOR_MIX);
  fx2d_SetScale(1, 1);
}

void TJWLImage::StrechDraw(const TRectf& rect, const TColor4f& color, bool keepAspect, int patternIndex, float angle,
                           bool doCenter) {
  if (!FTexture) return;
  // The index goes straight to Items, with none of the range handling of Draw.
  if (Patterns.Count() > 0) Pattern = Patterns.Items(patternIndex);
  const bslTRect source = CurrentSource();
  // A zero-size pattern returns before the scale division.
  if (source.W <= 0 || source.H <= 0) return;
  const float width = rect.Right - rect.Left;
  const float height = rect.Bottom - rect.Top;
  float scaleX = width / source.W;
  float scaleY = height / source.H;
  // The larger ratio covers the rectangle and may overflow it: a 200 x 100 rectangle with a 100 x
  // 100 pattern gives 2 and 1, so both become 2.
  if (keepAspect) scaleX = scaleY = std::max(scaleX, scaleY);
  fx2d_SetScale(scaleX, scaleY);
  fx2d_SetColor(ColorToRGB(color));
  // The unscaled quad goes at the rectangle's top-left corner (centred: its centre on that corner) and the
  // platform scales it about its own centre, so only a scale of 1 covers the rectangle exactly.
  const float x = doCenter ? rect.Left - std::round(source.W / 2) : rect.Left;
  const float y = doCenter ? rect.Top - std::round(source.H / 2) : rect.Top;
  csprite2d_Draw(FTexture, x, y, source.W, source.H, angle, source, AlphaByte(color.Alpha * 255),
                 FX_BLEND | FX_COLOR | FX2D_SCALE);
}

void TJWLImage::DrawArea(int x, int y, const TRecti& area, int patternIndex, uint32_t color, uint8_t alpha) {
  if (!FTexture || alpha == 0) return;
  // For a pattern at (64, 0) of height 32 and an area (2, 4)-(10, 50), the source is x 66, y 4, 8
  // wide and min(46, 32) = 32 high; only the height is limited to the pattern.
  Pattern = Patterns.Items(patternIndex);
  const bslTRect cut{static_cast<float>(Pattern.X + area.Left), static_cast<float>(Pattern.Y + area.Top),
                     static_cast<float>(area.Right - area.Left),
                     static_cast<float>(std::min(area.Bottom - area.Top, Pattern.Height))};
  fx2d_SetColor(color);
  csprite2d_Draw(FTexture, static_cast<float>(x), static_cast<float>(y), cut.W, cut.H, 0, cut, alpha,
                 FX_BLEND | FX_COLOR);
}

void DrawCompleto(TJWLImage& image, int patternIndex, float x, float y, const TColor4f& color, float angle,
                  float scale, bool doCenter, TDrawEffect effect) {
  // The float alpha becomes 0..255 by rounding, so 0.5 gives 128; the axis scales stay 1 and only
  // plain blending is passed.
  image.Draw(x, y, patternIndex, scale, angle, static_cast<int>(std::lround(color.Alpha * 255)), ColorToRGB(color),
             doCenter, effect, FX_BLEND, 1, 1);
}

void DrawCompleto(TJWLImage& image, std::string_view patternName, float x, float y, const TColor4f& color,
                  float angle, float scale, bool doCenter, TDrawEffect effect) {
  // An unknown name gives -1, which Draw turns into pattern 0 when the image has patterns.
  DrawCompleto(image, image.Patterns.IndexOf(patternName), x, y, color, angle, scale, doCenter, effect);
}

namespace {

// The pattern drawn into (left, top, width, height); with a cut width only its left part, unstretched.
void DrawStretched(TJWLImage& image, int patternIndex, int left, int top, int width, int height,
                   std::optional<int> cutWidth, float alpha) {
  if (!image.Texture()) return;
  // PatternRect also fills in a lone pattern's size once a queued load has finished.
  bslTRect cut = image.PatternRect(patternIndex);
  float drawWidth = static_cast<float>(width);
  // A cut makes the source width and the drawn width equal, so nothing is stretched sideways: a
  // cut of 40 on a 100-wide bar draws its first 40 pixels 40 wide; a negative cut counts as 0.
  if (cutWidth) cut.W = drawWidth = static_cast<float>(std::max(*cutWidth, 0));
  csprite2d_Draw(image.Texture(), static_cast<float>(left), static_cast<float>(top), drawWidth,
                 static_cast<float>(height), 0, cut, AlphaByte(alpha), FX_BLEND);
}

}  // namespace

// The angle is part of the signature callers use; these bars are always drawn unrotated.
void TextureStretch(TJWLImage& image, int patternIndex, int left, int top, int width, int height, float /*angle*/,
                    float alpha) {
  DrawStretched(image, patternIndex, left, top, width, height, std::nullopt, alpha);
}

void TextureStretchCut(TJWLImage& image, int patternIndex, int left, int top, int width, int height, int cutWidth,
                       float /*angle*/, float alpha) {
  DrawStretched(image, patternIndex, left, top, width, height, cutWidth, alpha);
}
