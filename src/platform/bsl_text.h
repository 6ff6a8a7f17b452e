// Engine fonts (".bfi" with page textures) and text drawing.
#pragma once

#include "platform/bsl_types.h"

#include <cstdint>
#include <string>

// Each flag is its own bit, so one horizontal alignment, one vertical alignment and the effect
// bits combine with |; for example TEXT_HALIGN_CENTER | TEXT_VALIGN_CENTER is 0x22.
constexpr uint32_t TEXT_HALIGN_LEFT = 0x1;
constexpr uint32_t TEXT_HALIGN_CENTER = 0x2;
constexpr uint32_t TEXT_HALIGN_RIGHT = 0x4;
constexpr uint32_t TEXT_HALIGN_JUSTIFY = 0x8;
constexpr uint32_t TEXT_VALIGN_TOP = 0x10;
constexpr uint32_t TEXT_VALIGN_CENTER = 0x20;
constexpr uint32_t TEXT_VALIGN_BOTTOM = 0x40;
constexpr uint32_t TEXT_CLIP_RECT = 0x80;
constexpr uint32_t TEXT_FX_VCA = 0x100;
constexpr uint32_t TEXT_FX_LENGTH = 0x200;

struct bslTFont;

bslTFont* font_LoadFromFile(const std::string& fileName);
// Takes the pointer by reference, so the caller's variable is passed in itself rather than a copy.
void font_Del(bslTFont*& font);
int font_MaxHeight(const bslTFont* font);

void text_Draw(bslTFont* font, float x, float y, const std::string& text, uint32_t flags = 0);
// Alpha comes as its own argument, and the default color 0xFFFFFF has no alpha byte; flags
// defaults to 0, which sets none of the bits above.
void text_DrawEx(bslTFont* font, float x, float y, float scale, float step, const std::string& text,
                 uint8_t alpha = 255, uint32_t color = 0xFFFFFF, uint32_t flags = 0);
void text_DrawInRectEx(bslTFont* font, const bslTRect& rect, float scale, float step, const std::string& text,
                       uint8_t alpha = 255, uint32_t color = 0xFFFFFF, uint32_t flags = 0);
float text_GetWidth(bslTFont* font, const std::string& text, float step = 0);
float text_GetHeight(bslTFont* font, float width, const std::string& text, float scale = 1, float step = 0);
// Characters drawn with TEXT_FX_LENGTH; the end of the drawn text is stored in *lastCoord when given.
void textFx_SetLength(int length, bslTPoint2D* lastCoord = nullptr);
