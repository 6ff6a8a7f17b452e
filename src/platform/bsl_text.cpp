// Engine fonts: loading the description and its page textures, and drawing laid-out text.
#include "platform/bsl_text.h"

#include "platform/bsl_file.h"
#include "platform/bsl_log.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_textures.h"
#include "platform/formats/bsl_font_file.h"
#include "platform/formats/bsl_text_layout.h"
#include "platform/internal/bsl_render2d_internal.h"
#include "platform/internal/bsl_render2d_state.h"

#include <algorithm>

// Parsed glyph data plus one texture slot per page that glyphs use.
struct bslTFont {
  bsl::TFontInfo Info;
  std::vector<bslTTexture*> Pages;  // owned: deleted by font_Del
  bool PagesComplete = false;       // a font with a missing page draws nothing

  ~bslTFont() {
    for (bslTTexture*& page : Pages) tex_Del(page);
  }
};

namespace {

// Page extensions are tried in this order.
constexpr const char* kPageExtensions[] = {"jpg", "tga", "png"};

// Set by textFx_SetLength and read by every later draw that has TEXT_FX_LENGTH, until it is set
// again.
struct TTextState {
  int Length = -1;
  // Points to caller memory, which must stay valid while it is set.
  bslTPoint2D* LastCoord = nullptr;
};

TTextState& TextState() {
  static TTextState state;
  return state;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Folder and base name of the page files: "fonts/main.bfi" gives "fonts/main".
std::string PageStem(const std::string& fileName) {
  // Both slash kinds count as folder separators.
  const size_t slash = fileName.find_last_of("/\\");
  const size_t dot = fileName.find_last_of('.');
  // A dot inside a folder name, e.g. "data.v2/font", is not an extension, so the name stays whole.
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return hasExtension ? fileName.substr(0, dot) : fileName;
}

// A page that is not a picture counts as missing: the default texture would draw white boxes.
bslTTexture* LoadPage(const std::string& stem, int page) {
  // For example, stem "fonts/main" and page 2 try "fonts/main-page2.jpg", then ".tga", then
  // ".png".
  const std::string base = stem + "-page" + std::to_string(page) + ".";
  for (const char* extension : kPageExtensions) {
    if (!file_Exists(base + extension)) continue;
    bslTTexture* texture = tex_LoadFromFile(base + extension, TEX_NO_COLORKEY, TEX_DEFAULT_2D);
    // The first existing file decides the result; if it fails to load, the later extensions are
    // not tried.
    return texture == tex_Default() ? nullptr : texture;
  }
  return nullptr;
}

// Pages past the last one a glyph uses are never drawn, so a header's page count is not trusted.
int PagesInUse(const bsl::TFontInfo& info) {
  // For example, glyphs on pages 0 and 2 with a header of 5 give 3; with a header of 2 they give
  // 2.
  int used = 0;
  for (const auto& [symbol, glyph] : info.Glyphs) used = std::max(used, glyph.Page + 1);
  return std::min<int>(used, info.Pages);
}

void LoadPages(bslTFont& font, const std::string& fileName) {
  const std::string stem = PageStem(fileName);
  font.PagesComplete = true;
  // Missing pages are stored as null, so Pages stays indexed by page number.
  for (int page = 0; page < PagesInUse(font.Info); ++page) {
    bslTTexture* texture = LoadPage(stem, page);
    font.PagesComplete = font.PagesComplete && texture;
    font.Pages.push_back(texture);
  }
}

void DrawLayout(const bslTFont& font, const bsl::TTextLayout& layout, uint8_t alpha, uint32_t color,
                uint32_t flags) {
  // The end coordinate is reported even when the font cannot draw.
  if ((flags & TEXT_FX_LENGTH) && TextState().LastCoord) *TextState().LastCoord = layout.End;
  if (!font.PagesComplete) return;
  bsl::TQuad quad;
  const bsl::TEffects& fx = bsl::R2D().Fx;
  // With TEXT_FX_VCA, each corner takes its own colour and its alpha is scaled by `alpha`: a
  // corner alpha of 128 with alpha 128 gives 64.
  for (int i = 0; i < 4; ++i) {
    const bool corner = flags & TEXT_FX_VCA;
    quad.Colors[i] = corner ? fx.VcaColors[i] : color;
    quad.Alphas[i] = corner ? static_cast<uint8_t>(fx.VcaAlphas[i] * alpha / 255) : alpha;
  }
  for (const bsl::TPlacedGlyph& placed : layout.Glyphs) {
    std::copy(std::begin(placed.Corners), std::end(placed.Corners), quad.Corners);
    std::copy(std::begin(placed.Glyph->TexCoords), std::end(placed.Glyph->TexCoords), quad.TexCoords);
    bsl::DrawQuad(font.Pages[placed.Glyph->Page], quad, FX_BLEND);
  }
}

// The length limit applies only with TEXT_FX_LENGTH; otherwise -1 is passed.
bsl::TTextStyle StyleFor(float scale, float step, uint32_t flags) {
  return {scale, step, flags, (flags & TEXT_FX_LENGTH) ? TextState().Length : -1};
}

}  // namespace

// A font with missing pages is still returned; it draws nothing.
bslTFont* font_LoadFromFile(const std::string& fileName) {
  bslTMemory memory;
  if (!mem_LoadFromFile(memory, fileName)) {
    log_Add("Cannot read " + Quoted(fileName));
    return nullptr;
  }
  auto info = bsl::ParseFontInfo(memory.Memory.data(), memory.Memory.size());
  if (!info) {
    log_Add("Unable to load font: " + Quoted(fileName));
    return nullptr;
  }
  auto* font = new bslTFont{std::move(*info), {}, false};
  LoadPages(*font, fileName);
  return font;
}

// The caller's pointer is nulled after delete.
void font_Del(bslTFont*& font) {
  delete font;
  font = nullptr;
}

int font_MaxHeight(const bslTFont* font) { return font ? font->Info.MaxHeight : 0; }

// Draws at scale 1 with step 0, fully opaque and white.
void text_Draw(bslTFont* font, float x, float y, const std::string& text, uint32_t flags) {
  text_DrawEx(font, x, y, 1, 0, text, 255, 0xFFFFFF, flags);
}

void text_DrawEx(bslTFont* font, float x, float y, float scale, float step, const std::string& text, uint8_t alpha,
                 uint32_t color, uint32_t flags) {
  if (!font) return;
  DrawLayout(*font, bsl::LayoutText(font->Info, x, y, StyleFor(scale, step, flags), text), alpha, color, flags);
}

void text_DrawInRectEx(bslTFont* font, const bslTRect& rect, float scale, float step, const std::string& text,
                       uint8_t alpha, uint32_t color, uint32_t flags) {
  if (!font) return;
  DrawLayout(*font, bsl::LayoutTextInRect(font->Info, rect, StyleFor(scale, step, flags), text), alpha, color,
             flags);
}

float text_GetWidth(bslTFont* font, const std::string& text, float step) {
  return font ? bsl::TextWidth(font->Info, text, step) : 0;
}

float text_GetHeight(bslTFont* font, float width, const std::string& text, float scale, float step) {
  return font ? bsl::TextHeight(font->Info, width, text, scale, step) : 0;
}

// Both values stay in effect until the next call.
void textFx_SetLength(int length, bslTPoint2D* lastCoord) {
  TextState().Length = length;
  TextState().LastCoord = lastCoord;
}
