// The font object: what it owns (glyph texture, engine font) and the glyph lookup made from its table.
#include "engine/graphics/jwlFont.h"

#include "platform/bsl_textures.h"

TJWLFont::TJWLFont() : FCharacterMap(CharacterMapSize, -1) {}

TJWLFont::TJWLFont(bslTTexture* texture) : TJWLFont() { FTexture = texture; }

TJWLFont::~TJWLFont() {
  tex_Del(FTexture);
  font_Del(FFnt);
}

void TJWLFont::SetTexture(bslTTexture* texture) {
  if (texture == FTexture) return;
  tex_Del(FTexture);
  FTexture = texture;
}

void TJWLFont::Reset() {
  SetTexture(nullptr);
  font_Del(FFnt);
  ExternalTexture = false;
  Author.clear();
  Size = 0;
  Bold = Italic = false;
  Metric = {};
  Characters.Clear();
  Kernings.Clear();
  Initialize();
}

void TJWLFont::Initialize() {
  FCharacterMap.assign(CharacterMapSize, -1);
  FCharacterBuffer.clear();
  FCharacterBuffer.reserve(static_cast<size_t>(Characters.Count()));
  const float descent = static_cast<float>(Metric.Descent);
  for (int i = 0; i < Characters.Count(); ++i) {
    const TJWLCharacter& c = Characters[i];
    // Text is walked in UTF-16 code units: a glyph beyond them can never be drawn.
    if (c.ID < CharacterMapSize) FCharacterMap[c.ID] = i;
    TJWLCharacterBuffer buffer;
    buffer.X = static_cast<float>(c.XOffset);
    buffer.Y = static_cast<float>(c.YOffset) - descent;
    buffer.w = static_cast<float>(c.Width);
    buffer.h = static_cast<float>(c.Height);
    buffer.TexCoord = BoundsF(static_cast<float>(c.X), static_cast<float>(c.Y), buffer.w, buffer.h);
    buffer.Vertices = BoundsF(buffer.X, buffer.Y, buffer.w, buffer.h);
    FCharacterBuffer.push_back(buffer);
  }
}

int32_t TJWLFont::GlyphIndex(char16_t codeUnit) const {
  const int32_t index = FCharacterMap[codeUnit];
  // The table may have changed since Initialize.
  const bool valid = index >= 0 && index < Characters.Count() && static_cast<size_t>(index) < FCharacterBuffer.size();
  return valid ? index : -1;
}

const TJWLCharacter* TJWLFont::Glyph(char16_t codeUnit) const {
  const int32_t index = GlyphIndex(codeUnit);
  return index >= 0 ? &Characters[index] : nullptr;
}
