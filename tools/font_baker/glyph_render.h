// FreeType rendering of a character set at one pixel size: coverage bitmaps and their metrics.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TGlyphBitmap {
  uint32_t CodePoint = 0;
  int Width = 0;
  int Height = 0;
  int Left = 0;     // from the pen to the bitmap's left edge
  int Top = 0;      // from the baseline up to the bitmap's top row
  int Advance = 0;  // whole pixels
  std::vector<uint8_t> Coverage;  // Width x Height, top row first
};

struct TRenderedFont {
  std::string Family;  // "League Spartan Bold"
  bool Bold = false;
  bool Italic = false;
  int Ascent = 0;   // pixels above the baseline that a line holds: every glyph fits
  int Descent = 0;  // pixels below it, positive
  std::vector<TGlyphBitmap> Glyphs;       // in the order of the requested code points
  std::vector<uint32_t> Missing;          // requested code points the font has no glyph for
};

// Throws std::runtime_error when the font cannot be opened or sized.
TRenderedFont RenderGlyphs(const std::string& fontFile, int pixelSize, const std::vector<uint32_t>& codePoints);
