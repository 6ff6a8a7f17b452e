// Drawing text at a position or aligned in a rectangle: bitmap fonts glyph by glyph as sprites,
// engine fonts through the platform's text calls.
#include "engine/graphics/jwlFont.h"

#include "engine/graphics/jwlFontHelpers.h"
#include "platform/bsl_render2d.h"

#include <algorithm>
#include <cmath>

namespace {

// White base colour for platform text whose colour comes from the corner colours set by
// JWLSetCornerColors.
constexpr uint32_t kWhiteRGBA = 0xFFFFFFFF;
// The platform aligns to the top only when neither middle nor bottom is set, so the top bit added to
// every alignment never overrides them.
constexpr uint32_t kInRectFlags = TEXT_FX_VCA | TEXT_VALIGN_TOP;

// A start position along one axis of the rectangle for a text of the given extent.
float Aligned(int place, float low, float high, float extent) {
  // Place 1 centres, so low 0, high 200 and extent 50 start at 75. Place 2 puts the end at high
  // and starts at 150. Any other place starts at low. A text wider than the rectangle starts
  // before low when centred or right-aligned.
  if (place == 1) return low + (high - low - extent) / 2;
  return place == 2 ? high - extent : low;
}

}  // namespace

void TJWLFont::TextOut(const TVector3f& position, const std::string& text, const TColor4f& colorA,
                       const TColor4f& colorB, float angle, float scale) {
  // LoadFromFile sets the font kind that picks the path here. Bitmap text is turned into UTF-16
  // code units first, and angle reaches only the bitmap path.
  if (FontType == ftBasalt) {
    EngineTextOut(position.X, position.Y, text, colorA, colorB, scale);
  } else {
    JewelTextOut(position.X, position.Y, JWLCodeUnits(text), colorA, colorB, angle, scale);
  }
}

void TJWLFont::TextOut(float x, float y, const std::string& text, const TColor4f& colorUp,
                       const TColor4f& colorDown, float angle, float scale) {
  TextOut(Vector3f(x, y, 0), text, colorUp, colorDown, angle, scale);
}

// The short overloads default to white, no rotation and scale 1.
void TJWLFont::TextOut(float x, float y, const std::string& text) { TextOut(x, y, text, clrWhite, clrWhite, 0, 1); }

void TJWLFont::TextOut(float x, float y, const std::string& text, const TColor4f& color) {
  TextOut(x, y, text, color, color, 0, 1);
}

void TJWLFont::TextOut(float x, float y, const std::string& text, const TColor4f& colorUp,
                       const TColor4f& colorDown) {
  TextOut(x, y, text, colorUp, colorDown, 0, 1);
}

void TJWLFont::TextOut(const TVector3f& position, const std::string& text, const TColor4f& color) {
  TextOut(position, text, color, color, 0, 1);
}

void TJWLFont::TextOut(const TRectf& rect, const std::string& text, TJWLTextAlign align, const TColor4f& colorTop,
                       const TColor4f& colorBottom, float scale) {
  // Column and row pick both the platform flag bits and Aligned's place; for example, taRight
  // gives column 2 and row 1.
  const int column = JWLAlignColumn(align), row = JWLAlignRow(align);
  if (FontType == ftBasalt) {
    JWLSetCornerColors(colorTop, colorBottom);
    fx2d_SetScale(scale, scale);
    // The left and top bits are shifted by column and row to reach the platform's centre, right,
    // middle or bottom flags. Scale goes both to the global 2D scale and to the call, and is put
    // back to 1 so later drawing is not scaled.
    const uint32_t alignment = (TEXT_HALIGN_LEFT << column) | (TEXT_VALIGN_TOP << row);
    text_DrawInRectEx(FFnt, JWLPlatformRect(rect), scale, 0, text, 255, kWhiteRGBA, alignment | kInRectFlags);
    fx2d_SetScale(1, 1);
    return;
  }
  const std::u16string units = JWLCodeUnits(text);
  const TVector2i extent = JewelExtent(units);
  // The unscaled extent times scale, rounded, is what gets placed: an extent of 101 at scale 1.5
  // becomes 152.
  const float w = static_cast<float>(JWLRoundToInt(double{scale} * extent.X));
  const float h = static_cast<float>(JWLRoundToInt(double{scale} * extent.Y));
  JewelTextOut(Aligned(column, rect.Left, rect.Right, w), Aligned(row, rect.Top, rect.Bottom, h), units, colorTop,
               colorBottom, 0, scale);
}

void TJWLFont::TextOut(const TRectf& rect, const std::string& text, TJWLTextAlign align, const TColor4f& color,
                       float scale) {
  TextOut(rect, text, align, color, color, scale);
}

// Angle does not apply to engine fonts.
void TJWLFont::EngineTextOut(float x, float y, const std::string& text, const TColor4f& colorA,
                             const TColor4f& colorB, float scale) {
  // Only colorA's alpha is passed as the text's alpha. One colour draws the text in it directly;
  // two colours set the corner colours and draw white with the vertex-colour flag.
  const uint8_t alpha = JWLAlphaByte(colorA.Alpha);
  if (SameColor(colorA, colorB)) {
    text_DrawEx(FFnt, x, y, scale, 0, text, alpha, ColorToRGB(colorA), 0);
    return;
  }
  JWLSetCornerColors(colorA, colorB);
  text_DrawEx(FFnt, x, y, scale, 0, text, alpha, kWhiteRGBA, TEXT_FX_VCA);
}

void TJWLFont::JewelTextOut(float x, float y, std::u16string_view text, const TColor4f& colorA,
                            const TColor4f& colorB, float angle, float scale) {
  // Without a glyph texture nothing is drawn. All glyphs of the text go into one begin/end batch.
  if (!FTexture) return;
  batch2d_Begin();
  float penX = x, penY = y;
  for (const char16_t c : text) {
    if (c == LineBreak) {
      penX = x;
      // A carriage return goes back to the starting x and down one scaled line height.
      penY += scale * static_cast<float>(Metric.Height);
    } else if (c == TabStop) {
      // Tab stops are every TabWidth pixels from the start, unscaled, and a tab always moves
      // forward. A pen 130 past x gives floor(1.3)+1 = 2, so 200; a pen at exactly 100 also goes
      // to 200.
      penX = x + TabWidth * (std::floor((penX - x) / TabWidth) + 1);
    } else if (const int32_t index = GlyphIndex(c); index >= 0) {
      DrawGlyph(index, penX, penY, colorA, colorB, angle, scale);
      penX += scale * static_cast<float>(Characters[index].XAdvance);
    }
  }
  batch2d_End();
}

// The glyph box's top is the pen's y: cells are aligned at their top edge, YOffset is not applied.
void TJWLFont::DrawGlyph(int index, float x, float y, const TColor4f& colorA, const TColor4f& colorB, float angle,
                         float scale) {
  const TJWLCharacterBuffer& glyph = FCharacterBuffer[static_cast<size_t>(index)];
  const bslTRect cut{glyph.TexCoord.Left, glyph.TexCoord.Top, glyph.w, glyph.h};
  JWLSetCornerColors(colorA, colorB);
  fx2d_SetScale(scale, scale);
  // The shadow's alpha is colorA's alpha times 100, clamped to a byte: 1.0 gives 100 and 0.5 gives
  // 50.
  const uint8_t shadowAlpha = static_cast<uint8_t>(std::clamp(JWLRoundToInt(double{colorA.Alpha} * 100), 0, 255));
  // The shadow copy is drawn first, one pixel right and down and without corner colours, so the
  // coloured glyph covers it. Both copies cut the same TexCoord cell and use glyph.X as the
  // horizontal offset.
  csprite2d_Draw(FTexture, x + glyph.X + 1, y + 1, glyph.w, glyph.h, angle, cut, shadowAlpha, FX_BLEND | FX2D_SCALE);
  csprite2d_Draw(FTexture, x + glyph.X, y, glyph.w, glyph.h, angle, cut, 255, FX_BLEND | FX2D_VCA | FX2D_SCALE);
  // Puts the 2D scale back for later drawing.
  fx2d_SetScale(1, 1);
}
