// The glyph a character takes once the face's OpenType features are applied, shaped through HarfBuzz: lining
// figures ("lnum"), so that digits stand at capital height even in faces whose default figures are old-style,
// where a small "1" reads as "I".
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <memory>

class TFeatureShaper {
 public:
  explicit TFeatureShaper(FT_Face face);
  ~TFeatureShaper();
  TFeatureShaper(const TFeatureShaper&) = delete;
  TFeatureShaper& operator=(const TFeatureShaper&) = delete;

  // The face's glyph for the character with the features on; 0 when the face has none.
  FT_UInt GlyphFor(uint32_t codePoint) const;

 private:
  struct TState;
  std::unique_ptr<TState> FState;
};
