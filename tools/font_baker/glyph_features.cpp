/*
 * Chooses the glyph one character takes with lining figures on. The character map first tells
 * whether the face covers the character; HarfBuzz then shapes that one character, and its single
 * glyph is used. The HarfBuzz font and one buffer live in the hidden state for the shaper's
 * lifetime, and every call reuses that buffer; the face is not released here.
 */
#include "glyph_features.h"

#include <hb-ft.h>
#include <hb.h>

#include <array>

namespace {

const std::array<hb_feature_t, 1> kFeatures = {{{HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START,
                                                 HB_FEATURE_GLOBAL_END}}};

}  // namespace

struct TFeatureShaper::TState {
  FT_Face Face;
  hb_font_t* Font;
  hb_buffer_t* Buffer;
};

TFeatureShaper::TFeatureShaper(FT_Face face)
    : FState(std::make_unique<TState>(TState{face, hb_ft_font_create_referenced(face), hb_buffer_create()})) {}

TFeatureShaper::~TFeatureShaper() {
  hb_buffer_destroy(FState->Buffer);
  hb_font_destroy(FState->Font);
}

FT_UInt TFeatureShaper::GlyphFor(uint32_t codePoint) const {
  const FT_UInt mapped = FT_Get_Char_Index(FState->Face, codePoint);
  // An uncovered character returns 0 before any shaping, so no feature can map it to some other
  // glyph.
  if (mapped == 0) return 0;
  hb_buffer_t* buffer = FState->Buffer;
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_codepoints(buffer, &codePoint, 1, 0, 1);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(FState->Font, buffer, kFeatures.data(), static_cast<unsigned>(kFeatures.size()));
  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
  // A character the shaper splits (a composed accent, say) keeps the glyph its character map gives.
  return count == 1 && glyphs[0].codepoint != 0 ? glyphs[0].codepoint : mapped;
}
