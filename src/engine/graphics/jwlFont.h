// TJWLFont: a bitmap font (".jwlfnt": glyph rectangles of one texture, drawn as sprites) or an engine
// font of the platform (any other file, in practice ".bfi"), with the same drawing, measuring and
// wrapping operations. Text is UTF-8; bitmap fonts walk it as UTF-16 code units.
#pragma once

#include "engine/graphics/jwlFontTypes.h"
#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlTypes.h"
#include "platform/bsl_text.h"
#include "platform/bsl_types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TJWLFont {
 public:
  static constexpr int32_t Version = 6;
  // The code units a glyph can be found for.
  static constexpr size_t CharacterMapSize = 65536;
  // Bitmap text: a carriage return starts a new line, code 8 moves to the next tab stop.
  static constexpr char16_t LineBreak = 13;
  static constexpr char16_t TabStop = 8;
  static constexpr float TabWidth = 100;

  TJWLFont();
  // Takes the glyph texture.
  explicit TJWLFont(bslTTexture* texture);
  ~TJWLFont();
  TJWLFont(const TJWLFont&) = delete;
  TJWLFont& operator=(const TJWLFont&) = delete;

  std::string Name = "Unnamed";
  std::string Author;
  int32_t Size = 0;
  bool Bold = false;
  bool Italic = false;
  TJWLTextMetric Metric;
  std::string FileName;
  TJWLCharacterList Characters;
  TJWLKerningList Kernings;  // kept for saving; drawing and measuring do not apply them
  bool ExternalTexture = false;
  TJWLFontType FontType = ftJewel;

  bslTTexture* Texture() const { return FTexture; }
  // Takes the texture, deleting the previous one.
  void SetTexture(bslTTexture* texture);
  bslTFont* fnt() const { return FFnt; }

  // Rebuilds the character map and the drawing data from Characters.
  void Initialize();
  // Index in Characters of the glyph for the code unit, or -1.
  int32_t CharacterMap(char16_t codeUnit) const { return FCharacterMap[codeUnit]; }
  // CharacterMap, or -1 when the table changed since Initialize and the index is no longer there.
  int32_t GlyphIndex(char16_t codeUnit) const;
  const std::vector<TJWLCharacterBuffer>& CharacterBuffer() const { return FCharacterBuffer; }
  // Glyph of the code unit, or null.
  const TJWLCharacter* Glyph(char16_t codeUnit) const;

  // [SECTION] Loading and saving (jwlFontFile.cpp)

  void LoadFont(const std::string& fileName) { LoadFromFile(fileName); }
  // ".jwlfnt" (exactly, lower case) reads a bitmap font; any other file is an engine font.
  void LoadFromFile(const std::string& fileName);
  // The bitmap font and its texture: the ".png" beside FileName when ExternalTexture is set, else the
  // embedded texture block.
  void LoadFromStream(TJWLReader& reader);
  // Header through kernings; the texture is never written.
  void SaveToFile(const std::string& fileName) const;
  void SaveToStream(TJWLWriter& writer) const;

  // [SECTION] Drawing (jwlFontDraw.cpp)

  // At a position: colorA at the top of the glyphs, colorB at the bottom.
  void TextOut(const TVector3f& position, const std::string& text, const TColor4f& colorA, const TColor4f& colorB,
               float angle, float scale);
  void TextOut(float x, float y, const std::string& text, const TColor4f& colorUp, const TColor4f& colorDown,
               float angle, float scale);
  void TextOut(float x, float y, const std::string& text);
  void TextOut(float x, float y, const std::string& text, const TColor4f& color);
  void TextOut(float x, float y, const std::string& text, const TColor4f& colorUp, const TColor4f& colorDown);
  void TextOut(const TVector3f& position, const std::string& text, const TColor4f& color);
  // Aligned in a rectangle, unwrapped.
  void TextOut(const TRectf& rect, const std::string& text, TJWLTextAlign align, const TColor4f& colorTop,
               const TColor4f& colorBottom, float scale);
  void TextOut(const TRectf& rect, const std::string& text, TJWLTextAlign align, const TColor4f& color, float scale);

  // [SECTION] Measuring (jwlFontMeasure.cpp)

  int TextWidth(const std::string& text) const;
  // Engine fonts wrap to the width; without one only line feeds break lines.
  int TextHeight(const std::string& text) const;
  int TextHeight(const std::string& text, float width) const;
  TVector2i TextExtent(const std::string& text) const;
  int GetHeight() const { return Metric.Height; }
  // The highlight of characters selStart .. selStart + selLength - 1 (from 1) of a one-line text drawn
  // from rect's left edge; engine fonts give an empty rectangle at the left edge.
  TRectf SelectionRect(const TRectf& rect, const std::string& text, int selStart, int selLength) const;

  // [SECTION] Wrapping (jwlFontWrap.cpp)

  // Word-wrapped into the rectangle; letterPos limits the letters drawn (-1: all) for typing effects.
  // Returns where the drawn text ends (bitmap fonts: the first line's start without a letter limit).
  TVector2f WrapText(const TRectf& rect, const std::string& text, TJWLAlign align, const TColor4f& colorTop,
                     const TColor4f& colorBottom, float letterPos, float scale, bool center);
  TVector2f WrapText(const TRectf& rect, const std::string& text, TJWLAlign align);
  // Engine fonts centre both ways whatever align says and ignore the colour's alpha.
  TVector2f WrapText(const TRectf& rect, const std::string& text, const TColor4f& color, TJWLAlign align);
  // Wrapped and centred vertically in the rectangle.
  TVector2f WrapTextCenter(const TRectf& rect, const std::string& text, TJWLAlign align, const TColor4f& colorTop,
                           const TColor4f& colorBottom, float letterPos, float scale);
  int WrapTextHeight(const TRectf& rect, const std::string& text, TJWLAlign align, float scale) const;

 private:
  void Reset();
  void ReadJewel(TJWLReader& reader, const std::string& pngName);
  void LogLoaded() const;

  void JewelTextOut(float x, float y, std::u16string_view text, const TColor4f& colorA, const TColor4f& colorB,
                    float angle, float scale);
  void DrawGlyph(int index, float x, float y, const TColor4f& colorA, const TColor4f& colorB, float angle,
                 float scale);
  void EngineTextOut(float x, float y, const std::string& text, const TColor4f& colorA, const TColor4f& colorB,
                     float scale);
  TVector2i JewelExtent(std::u16string_view text) const;

  TVector2f JewelWrapText(const TRectf& rect, std::u16string_view text, TJWLAlign align, const TColor4f& colorTop,
                          const TColor4f& colorBottom, float letterPos, float scale);
  TVector2f EngineWrapText(const TRectf& rect, const std::string& text, TJWLAlign align, const TColor4f& colorTop,
                           const TColor4f& colorBottom, float letterPos, float scale, bool center);

  bslTTexture* FTexture = nullptr;
  bslTFont* FFnt = nullptr;
  std::vector<int32_t> FCharacterMap;
  std::vector<TJWLCharacterBuffer> FCharacterBuffer;
};
