// 2D drawing in design coordinates: sprites, effects, primitives, batching, scissor, camera,
// render targets and grids.
#pragma once

#include "platform/bsl_types.h"

#include <cstdint>

// Sprite drawing flags.
constexpr uint32_t FX2D_FLIPX = 0x1;
constexpr uint32_t FX2D_FLIPY = 0x2;
constexpr uint32_t FX2D_VCA = 0x4;
constexpr uint32_t FX2D_VCHANGE = 0x8;
constexpr uint32_t FX2D_SCALE = 0x10;
constexpr uint32_t FX2D_RPIVOT = 0x20;
constexpr uint32_t FX_BLEND = 0x100000;
constexpr uint32_t FX_COLOR = 0x200000;

// Primitive flags.
constexpr uint32_t PR2D_FILL = 0x10000;
constexpr uint32_t PR2D_SMOOTH = 0x20000;

// Blend modes.
constexpr int FX_BLEND_NORMAL = 0;
constexpr int FX_BLEND_ADD = 1;
constexpr int FX_BLEND_MULT = 2;
constexpr int FX_BLEND_BLACK = 3;
constexpr int FX_BLEND_WHITE = 4;
constexpr int FX_BLEND_MASK = 5;

// Colour modes.
constexpr int FX_COLOR_MIX = 0;
constexpr int FX_COLOR_SET = 1;

void fx_SetBlendMode(int mode, bool separateAlpha = true);
void fx_SetColorMode(int mode);
void fx_SetColorMask(bool red, bool green, bool blue, bool alpha);

void fx2d_SetColor(uint32_t color);  // 0xRRGGBB
void fx2d_SetVCA(uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4, uint8_t a1, uint8_t a2, uint8_t a3, uint8_t a4);
void fx2d_SetVertexes(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
void fx2d_SetScale(float scaleX, float scaleY);
void fx2d_SetRotatingPivot(float x, float y);

void ssprite2d_Draw(bslTTexture* texture, float x, float y, float w, float h, float angle, uint8_t alpha = 255,
                    uint32_t flags = FX_BLEND);
void asprite2d_Draw(bslTTexture* texture, float x, float y, float w, float h, float angle, uint16_t frame,
                    uint8_t alpha = 255, uint32_t flags = FX_BLEND);
void csprite2d_Draw(bslTTexture* texture, float x, float y, float w, float h, float angle, const bslTRect& cutRect,
                    uint8_t alpha = 255, uint32_t flags = FX_BLEND);

void pr2d_Pixel(float x, float y, uint32_t color, uint8_t alpha = 255);
void pr2d_Line(float x1, float y1, float x2, float y2, uint32_t color, uint8_t alpha = 255, uint32_t flags = 0);
void pr2d_Rect(float x, float y, float w, float h, uint32_t color, uint8_t alpha = 255, uint32_t flags = 0);
void pr2d_Circle(float x, float y, float radius, uint32_t color, uint8_t alpha = 255, uint16_t segments = 32,
                 uint32_t flags = 0);
void pr2d_Arc(float x, float y, float radius, float startAngle, float endAngle, uint32_t color, uint8_t alpha = 255,
              uint16_t segments = 32, uint32_t flags = 0);
// Triangles from points[first .. last] (three points per triangle); texture and texture points optional,
// texture points as fractions of the image.
void pr2d_TriList(bslTTexture* texture, const bslTPoint2D* points, const bslTPoint2D* texPoints, int firstIndex,
                  int lastIndex, uint32_t color, uint8_t alpha = 255, uint32_t flags = FX_BLEND);
// Tessellates a closed contour and fills it.
void pr2d_Poly(const bslTPoint2D* points, int count, uint32_t color, uint8_t alpha = 255, uint32_t flags = FX_BLEND);

void batch2d_Begin();
void batch2d_End();
void batch2d_Flush();
// True (after flushing) when a draw of this primitive (0 triangles, 1 lines, 2 points, 3 quads), flags and
// texture cannot join the open batch.
bool batch2d_Check(int mode, uint32_t flags, bslTTexture* texture);

void scissor_Begin(int x, int y, int w, int h, bool followCamera = false);
void scissor_End();

void cam2d_Init(bslTCamera2D& camera);
// Copies the camera: change it, then set it again.
void cam2d_Set(const bslTCamera2D* camera);
const bslTCamera2D* cam2d_Get();

bslTRenderTarget* rtarget_Add(bslTTexture* surface, uint8_t flags = 0);
void rtarget_Set(bslTRenderTarget* target);
void rtarget_Del(bslTRenderTarget*& target);

void sgrid2d_Draw(bslTTexture* texture, const bslTGrid2D& grid, uint8_t alpha = 255, uint32_t flags = FX_BLEND);
void cgrid2d_Draw(bslTTexture* texture, const bslTRect& cutRect, const bslTGrid2D& grid, uint8_t alpha = 255,
                  uint32_t flags = FX_BLEND);
