// Line breaking, alignment and glyph placement of engine-font text.
#include "platform/formats/bsl_text_layout.h"

#include "platform/bsl_text.h"
#include "platform/bsl_utils.h"

#include <algorithm>
#include <cmath>

namespace bsl {

namespace {

constexpr uint32_t kLineFeed = '\n';
constexpr uint32_t kSpace = ' ';
// Rounding slack so a line that fits exactly is not broken by float error.
constexpr float kFitSlack = 1e-3f;

std::vector<uint32_t> Decode(const std::string& text) {
  std::vector<uint32_t> symbols;
  // The loop relies on utf8_GetID moving pos forward through its last argument.
  for (size_t pos = 0; pos < text.size();) symbols.push_back(utf8_GetID(text, pos, &pos));
  return symbols;
}

float Advance(const TFontInfo& font, uint32_t symbol, float step) {
  const TFontGlyph* glyph = font.Find(symbol);
  // A symbol with no glyph takes no room at all, not even the step, matching the layouts, which
  // skip it.
  return glyph ? static_cast<float>(glyph->ShiftP) + step : 0;
}

float LineHeight(const TFontInfo& font, float scale) { return static_cast<float>(font.MaxHeight) * scale; }

// The glyph's quad for a pen at x and a line whose baseline correction is already in y.
TPlacedGlyph PlaceGlyph(const TFontInfo& font, const TFontGlyph& glyph, float x, float y, float scale) {
  const float maxHeight = static_cast<float>(font.MaxHeight);
  // The quad is widened by the font padding on each side. With MaxHeight 20, ShiftY -4, Height 12,
  // no padding and scale 1, the quad runs from y+4 to y+16.
  const float left = x + (static_cast<float>(glyph.ShiftX) - font.Padding[0]) * scale;
  const float right = x + (static_cast<float>(glyph.Width) + static_cast<float>(glyph.ShiftX) + font.Padding[2]) * scale;
  const float top = y + (maxHeight + static_cast<float>(glyph.ShiftY) - glyph.Height - font.Padding[1]) * scale;
  const float bottom = y + (maxHeight + static_cast<float>(glyph.ShiftY) + font.Padding[3]) * scale;
  return {&glyph, {{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

bool Reached(const TTextStyle& style, size_t index) {
  // A negative MaxChars means no limit; 0 stops before the first symbol.
  return style.MaxChars >= 0 && index >= static_cast<size_t>(style.MaxChars);
}

// A line of wrapped text: symbols [Begin, End) of the decoded text.
struct TWrappedLine {
  size_t Begin = 0;
  size_t End = 0;
  float Width = 0;  // scaled
  bool EndsParagraph = false;
};

// Greedy breaking at spaces; the spaces at a break belong to no line. A word wider than the
// width gets a line of its own.
void WrapParagraph(const TFontInfo& font, const std::vector<uint32_t>& symbols, size_t begin, size_t end,
                   float maxWidth, float scale, float step, std::vector<TWrappedLine>& lines) {
  TWrappedLine line{begin, begin, 0, false};
  bool lineHasWord = false;
  size_t pos = begin;
  while (pos < end) {
    float spacesWidth = 0;
    // Spaces before the first word stay on the line and count towards its width.
    for (; pos < end && symbols[pos] == kSpace; ++pos) spacesWidth += Advance(font, kSpace, step) * scale;
    const size_t wordBegin = pos;
    float wordWidth = 0;
    for (; pos < end && symbols[pos] != kSpace; ++pos) wordWidth += Advance(font, symbols[pos], step) * scale;
    const bool isWord = pos > wordBegin;
    // A line breaks only once it already holds a word. With maxWidth 100, a line of 80, spaces of
    // 5 and a word of 20 give 105, so the word starts a new line and the spaces before it are
    // dropped.
    if (isWord && lineHasWord && line.Width + spacesWidth + wordWidth > maxWidth + kFitSlack) {
      lines.push_back(line);
      line = TWrappedLine{wordBegin, pos, wordWidth, false};
    } else {
      line.Width += spacesWidth + wordWidth;
      line.End = pos;
    }
    lineHasWord = lineHasWord || isWord;
  }
  // The last line of each paragraph is marked so JustifyGap leaves it unstretched.
  line.EndsParagraph = true;
  lines.push_back(line);
}

std::vector<TWrappedLine> WrapLines(const TFontInfo& font, const std::vector<uint32_t>& symbols, float maxWidth,
                                    float scale, float step) {
  std::vector<TWrappedLine> lines;
  // Empty text gives no lines, but "\n" gives two empty paragraphs and so two lines.
  if (symbols.empty()) return lines;
  size_t begin = 0;
  for (size_t pos = 0; pos <= symbols.size(); ++pos) {
    if (pos == symbols.size() || symbols[pos] == kLineFeed) {
      // The line feed itself belongs to no paragraph; the next one starts after it.
      WrapParagraph(font, symbols, begin, pos, maxWidth, scale, step, lines);
      begin = pos + 1;
    }
  }
  return lines;
}

// Extra width per inner space that makes a justified line fill the rectangle.
float JustifyGap(const std::vector<uint32_t>& symbols, const TWrappedLine& line, float freeWidth) {
  // Lines that end a paragraph and overfull lines get no extra gap.
  if (line.EndsParagraph || freeWidth <= 0) return 0;
  size_t first = line.Begin;
  while (first < line.End && symbols[first] == kSpace) ++first;
  // Leading spaces are skipped and a broken line ends after a word, so only inner spaces are
  // counted. For "ab cd ef" with 10 free, 2 spaces give a gap of 5.
  const auto spaces = std::count(symbols.begin() + static_cast<std::ptrdiff_t>(first),
                                 symbols.begin() + static_cast<std::ptrdiff_t>(line.End), kSpace);
  return spaces > 0 ? freeWidth / static_cast<float>(spaces) : 0;
}

}  // namespace

float TextWidth(const TFontInfo& font, const std::string& text, float step) {
  // The width is unscaled; callers multiply it by their scale.
  float widest = 0, line = 0;
  for (const uint32_t symbol : Decode(text)) {
    if (symbol == kLineFeed) {
      line = 0;
      continue;
    }
    line += Advance(font, symbol, step);
    // Each line feed restarts the count, so "abc\nd" measures the width of "abc".
    widest = std::max(widest, line);
  }
  return widest;
}

float TextHeight(const TFontInfo& font, float width, const std::string& text, float scale, float step) {
  const auto lines = WrapLines(font, Decode(text), width, scale, step);
  // Lines are wrapped at the given width, so the height counts wrapped lines, not only line feeds.
  return static_cast<float>(lines.size()) * LineHeight(font, scale);
}

TTextLayout LayoutText(const TFontInfo& font, float x, float y, const TTextStyle& style, const std::string& text) {
  const float s = style.Scale;
  if (style.Flags & TEXT_HALIGN_CENTER) {
    // Half the unscaled width is rounded and then scaled, so the offset is a whole number of font
    // units.
    x -= std::round(TextWidth(font, text, style.Step) / 2) * s;
  } else if (style.Flags & TEXT_HALIGN_RIGHT) {
    x -= std::round(TextWidth(font, text, style.Step)) * s;
  }
  // shiftY is subtracted from each line's y. Centering adds half of MaxHeight (integer halving);
  // bottom adds a full line height.
  float shiftY = static_cast<float>(font.MaxShiftY) * s;
  if (style.Flags & TEXT_VALIGN_CENTER) {
    shiftY += static_cast<float>(font.MaxHeight / 2) * s;
  } else if (style.Flags & TEXT_VALIGN_BOTTOM) {
    shiftY += LineHeight(font, s);
  }

  TTextLayout layout;
  float penX = x, lineY = y;
  const auto symbols = Decode(text);
  // MaxChars counts decoded symbols, line feeds included.
  for (size_t i = 0; i < symbols.size() && !Reached(style, i); ++i) {
    if (symbols[i] == kLineFeed) {
      penX = x;
      lineY += LineHeight(font, s);
      continue;
    }
    const TFontGlyph* glyph = font.Find(symbols[i]);
    if (!glyph) continue;
    layout.Glyphs.push_back(PlaceGlyph(font, *glyph, penX, lineY - shiftY, s));
    penX += (static_cast<float>(glyph->ShiftP) + style.Step) * s;
  }
  // End is the pen position after the last symbol placed, on the last line.
  layout.End = {penX, lineY};
  return layout;
}

TTextLayout LayoutTextInRect(const TFontInfo& font, const bslTRect& rect, const TTextStyle& style,
                             const std::string& text) {
  const float s = style.Scale;
  const float lineHeight = LineHeight(font, s);
  const auto symbols = Decode(text);
  auto lines = WrapLines(font, symbols, rect.W, s, style.Step);
  if ((style.Flags & TEXT_CLIP_RECT) && lineHeight > 0) {
    // Compared as floats first: a huge or undefined quotient must not reach the integer conversion.
    const float fitting = std::floor(rect.H / lineHeight + kFitSlack);
    // The negated test also catches a NaN quotient. With H 50 and a line height of 20, floor(2.5)
    // keeps 2 lines; zero or less keeps none.
    if (!(fitting >= static_cast<float>(lines.size()))) lines.resize(fitting > 0 ? static_cast<size_t>(fitting) : 0);
  }

  const float textHeight = static_cast<float>(lines.size()) * lineHeight;
  float top = rect.Y;
  if (style.Flags & TEXT_VALIGN_CENTER) {
    // A centred block is rounded to whole units; bottom alignment is not.
    top += std::round((rect.H - textHeight) / 2);
  } else if (style.Flags & TEXT_VALIGN_BOTTOM) {
    top += rect.H - textHeight;
  }

  TTextLayout layout;
  // With no lines, End stays at the rectangle's top-left corner.
  layout.End = {rect.X, top};
  const float baseline = static_cast<float>(font.MaxShiftY) * s;
  // Lines hold indices into the whole text, so a line that begins at or past MaxChars ends the
  // layout.
  for (size_t n = 0; n < lines.size() && !Reached(style, lines[n].Begin); ++n) {
    const TWrappedLine& line = lines[n];
    const float freeWidth = rect.W - line.Width;
    float penX = rect.X;
    float gap = 0;
    if (style.Flags & TEXT_HALIGN_JUSTIFY) {
      gap = JustifyGap(symbols, line, freeWidth);
    }
    // A justified line that got a gap ignores centre and right, but a paragraph's last line still
    // takes them.
    if (gap == 0 && (style.Flags & TEXT_HALIGN_CENTER)) {
      penX += std::round(freeWidth / 2);
    } else if (gap == 0 && (style.Flags & TEXT_HALIGN_RIGHT)) {
      penX += freeWidth;
    }
    const float lineY = top + static_cast<float>(n) * lineHeight;
    bool inWord = false;
    for (size_t i = line.Begin; i < line.End && !Reached(style, i); ++i) {
      // The gap is added before each space after the line's first word; leading spaces get none.
      if (symbols[i] == kSpace && inWord) penX += gap;
      inWord = inWord || symbols[i] != kSpace;
      const TFontGlyph* glyph = font.Find(symbols[i]);
      if (!glyph) continue;
      layout.Glyphs.push_back(PlaceGlyph(font, *glyph, penX, lineY - baseline, s));
      penX += (static_cast<float>(glyph->ShiftP) + style.Step) * s;
    }
    // End is the pen position after the last line laid out.
    layout.End = {penX, lineY};
  }
  return layout;
}

}  // namespace bsl
