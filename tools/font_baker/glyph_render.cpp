// FreeType rendering of a character set at one pixel size: coverage bitmaps and their metrics.
#include "glyph_render.h"

#include "glyph_features.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace {

// Deleters that let unique_ptr release the FreeType library and face on every exit, including when
// Check throws partway through.
struct TLibraryDone {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct TFaceDone {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using TLibrary = std::unique_ptr<std::remove_pointer_t<FT_Library>, TLibraryDone>;
using TFace = std::unique_ptr<std::remove_pointer_t<FT_Face>, TFaceDone>;

// Any nonzero FreeType error becomes an exception that names the failed step and carries the code.
void Check(FT_Error error, const std::string& what) {
  if (error) throw std::runtime_error(what + " (FreeType error " + std::to_string(error) + ")");
}

// 26.6 fixed point to whole pixels, away from the baseline so nothing is cut.
int CeilPixels(FT_Pos value) { return static_cast<int>((value + 63) >> 6); }
// Rounds to the nearest whole pixel for the advance: 650 units (10.16 px) gives (650 + 32) >> 6 =
// 10.
int RoundPixels(FT_Pos value) { return static_cast<int>((value + 32) >> 6); }

TGlyphBitmap CopyGlyph(uint32_t codePoint, const FT_GlyphSlot slot) {
  const FT_Bitmap& bitmap = slot->bitmap;
  TGlyphBitmap glyph;
  glyph.CodePoint = codePoint;
  glyph.Width = static_cast<int>(bitmap.width);
  glyph.Height = static_cast<int>(bitmap.rows);
  glyph.Left = slot->bitmap_left;
  glyph.Top = slot->bitmap_top;
  glyph.Advance = RoundPixels(slot->advance.x);
  glyph.Coverage.resize(static_cast<size_t>(glyph.Width) * glyph.Height);
  for (int row = 0; row < glyph.Height; ++row) {
    // Rows are pitch bytes apart in FreeType's buffer but width apart in Coverage, so the copy
    // goes row by row into a tightly packed grid.
    const uint8_t* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    std::copy(source, source + glyph.Width, glyph.Coverage.begin() + static_cast<ptrdiff_t>(row) * glyph.Width);
  }
  return glyph;
}

}  // namespace

TRenderedFont RenderGlyphs(const std::string& fontFile, int pixelSize, const std::vector<uint32_t>& codePoints) {
  FT_Library rawLibrary = nullptr;
  Check(FT_Init_FreeType(&rawLibrary), "cannot start FreeType");
  const TLibrary library(rawLibrary);
  FT_Face rawFace = nullptr;
  Check(FT_New_Face(library.get(), fontFile.c_str(), 0, &rawFace), "cannot open font file " + fontFile);
  // Declared after the library, so it is released before the library.
  const TFace face(rawFace);
  Check(FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(pixelSize)),
        "cannot size " + fontFile + " to " + std::to_string(pixelSize) + " px");

  TRenderedFont font;
  font.Family = std::string(face->family_name ? face->family_name : "") +
                (face->style_name ? std::string(" ") + face->style_name : "");
  // Style flags are bit masks; a nonzero result converts to true.
  font.Bold = face->style_flags & FT_STYLE_FLAG_BOLD;
  font.Italic = face->style_flags & FT_STYLE_FLAG_ITALIC;
  // For example, an ascender of 700 units gives CeilPixels 11, since (700 + 63) >> 6 = 11.
  font.Ascent = CeilPixels(face->size->metrics.ascender);
  // FreeType's descender is negative below the baseline, so it is negated to give a positive
  // depth.
  font.Descent = CeilPixels(-face->size->metrics.descender);

  // Built on the face and declared after it, so it is destroyed while the face is still open.
  const TFeatureShaper shaper(face.get());
  for (uint32_t codePoint : codePoints) {
    const FT_UInt index = shaper.GlyphFor(codePoint);
    // Missing characters are listed and left out of Glyphs, so Glyphs does not line up with
    // codePoints by index.
    if (index == 0) {
      font.Missing.push_back(codePoint);
      continue;
    }
    // Hinted outlines rendered with grey levels: sharp stems at small sizes, smooth curves.
    Check(FT_Load_Glyph(face.get(), index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL),
          "cannot render U+" + std::to_string(codePoint) + " of " + fontFile);
    // The slot is overwritten by the next FT_Load_Glyph, so the bitmap is copied out now.
    font.Glyphs.push_back(CopyGlyph(codePoint, face->glyph));
    // Accented capitals often rise above the face's ascender: the line makes room for them.
    font.Ascent = std::max(font.Ascent, font.Glyphs.back().Top);
    // Counts the rows below the baseline: a bitmap 14 rows high whose top is 11 above the baseline
    // hangs 3 rows below it.
    font.Descent = std::max(font.Descent, font.Glyphs.back().Height - font.Glyphs.back().Top);
  }
  return font;
}
