// A small bitmap font of known glyphs for the font tests, in memory or as a ".jwlfnt" file.
#pragma once

#include "engine/graphics/jwlFont.h"
#include "engine/graphics/jwlPng.h"
#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlTextureBlock.h"
#include "platform/bsl_textures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace font_fixture {

// Line height 10 (ascent 8, descent 2). Every glyph's cell is the full line high, on a white page:
//   'A' 6 wide, drawn 1 right of the pen, advance 8     'B' 4 wide, advance 6
//   'W' 20 wide, advance 20 (for words wider than a line) ' ' empty, advance 5
//   carriage return: empty, no advance (so it ends wrapped lines)
constexpr int kHeight = 10, kPageWidth = 32, kPageHeight = 16;
constexpr TJWLCharacter kA{'A', 0, 0, 6, kHeight, 1, 0, 8};
constexpr TJWLCharacter kB{'B', 8, 0, 4, kHeight, 0, 0, 6};
constexpr TJWLCharacter kW{'W', 12, 0, 20, kHeight, 0, 0, 20};
constexpr TJWLCharacter kSpace{' ', 0, 0, 0, kHeight, 0, 0, 5};
constexpr TJWLCharacter kLineBreak{13, 0, 0, 0, kHeight, 0, 0, 0};

inline std::vector<uint8_t> PagePng(uint32_t rgba = 0xFFFFFFFF) {
  return JWLEncodePng(kPageWidth, kPageHeight, std::vector<uint32_t>(kPageWidth * kPageHeight, rgba));
}

// The sample's fields and glyphs, without a texture; withLineBreak false leaves out the carriage return.
inline void FillSample(TJWLFont& font, bool withLineBreak = true) {
  font.Name = "Sample";
  font.Author = "Tester \u00e9";
  font.Size = 10;
  font.Bold = true;
  font.Italic = false;
  font.Metric = {kHeight, 8, 2};
  font.Characters.Clear();
  for (const TJWLCharacter& glyph : {kA, kB, kW, kSpace}) font.Characters.Add(glyph);
  if (withLineBreak) font.Characters.Add(kLineBreak);
  font.Kernings.Clear();
  font.Kernings.Add({'A', 'B', -1});
  font.Initialize();
}

// The sample with its page as its texture.
inline void MakeSample(TJWLFont& font, bool withLineBreak = true) {
  FillSample(font, withLineBreak);
  const std::vector<uint8_t> png = PagePng();
  font.SetTexture(tex_LoadFromMemory(png.data(), png.size(), "png"));
}

// The font's file with the page embedded as a texture block.
inline std::vector<uint8_t> FileBytes(const TJWLFont& font, const std::vector<uint8_t>& png) {
  TJWLWriter writer;
  font.SaveToStream(writer);
  TJWLTextureBlock block;
  block.Name = font.Name;
  block.Width = kPageWidth;
  block.Height = kPageHeight;
  block.Codec = "png";
  block.Data = png;
  block.SaveToStream(writer);
  return writer.TakeBytes();
}

inline void WriteSampleFile(const std::string& fileName, bool withLineBreak = true) {
  TJWLFont font;
  FillSample(font, withLineBreak);
  JWLSaveFile(fileName, FileBytes(font, PagePng()));
}

}  // namespace font_fixture
