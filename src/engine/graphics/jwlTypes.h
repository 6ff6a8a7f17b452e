// Value types shared by all drawing: vectors, colours, rectangles, boxes, viewports, matrices.
#pragma once

#include <cstdint>

struct TVector2f {
  float X = 0;
  float Y = 0;
};

struct TVector2i {
  int32_t X = 0;
  int32_t Y = 0;
};

struct TVector3f {
  float X = 0;
  float Y = 0;
  float Z = 0;
};

// Components from 0 to 1.
struct TColor4f {
  float Red = 0;
  float Green = 0;
  float Blue = 0;
  float Alpha = 0;
};

// The horizontal pair comes first, in memory and in every file record.
struct TRectf {
  float Left = 0;
  float Right = 0;
  float Top = 0;
  float Bottom = 0;
};

struct TRecti {
  int32_t Left = 0;
  int32_t Right = 0;
  int32_t Top = 0;
  int32_t Bottom = 0;
};

struct TBoxf {
  TVector3f Min;
  TVector3f Max;
};

struct TViewporti {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};

// Row-major; points are row vectors multiplied on the left (v x M), translation in the last row.
struct TMatrix {
  float M[4][4] = {};
};

static_assert(sizeof(TRectf) == 16 && sizeof(TRecti) == 16 && sizeof(TMatrix) == 64);

// [SECTION] Constructors

constexpr TVector2f Vector2f(float x, float y) { return {x, y}; }
constexpr TVector2i Vector2i(int32_t x, int32_t y) { return {x, y}; }
constexpr TVector3f Vector3f(float x, float y, float z) { return {x, y, z}; }
constexpr TColor4f Color4f(float red, float green, float blue, float alpha) { return {red, green, blue, alpha}; }
// Red in the low byte: the opposite order of ColorToRGB.
constexpr TColor4f Color4f(uint32_t color, float alpha) {
  return {static_cast<float>(color & 0xFF) / 255.0f, static_cast<float>((color >> 8) & 0xFF) / 255.0f,
          static_cast<float>((color >> 16) & 0xFF) / 255.0f, alpha};
}
constexpr TRectf Rectf(float left, float top, float right, float bottom) { return {left, right, top, bottom}; }
constexpr TRectf BoundsF(float left, float top, float width, float height) {
  return Rectf(left, top, left + width, top + height);
}
constexpr TRecti Recti(int32_t left, int32_t top, int32_t right, int32_t bottom) { return {left, right, top, bottom}; }
constexpr TRecti Boundsi(int32_t x, int32_t y, int32_t width, int32_t height) {
  return Recti(x, y, x + width, y + height);
}
constexpr TViewporti Viewporti(int32_t x, int32_t y, int32_t width, int32_t height) { return {x, y, width, height}; }

// [SECTION] Constants

inline constexpr TVector2f Vector2f_Zero{0, 0};
inline constexpr TVector2f Vector2f_One{1, 1};
inline constexpr TVector2i Vector2i_Zero{0, 0};
inline constexpr TVector3f Vector3f_Zero{0, 0, 0};
inline constexpr TVector3f Vector3f_One{1, 1, 1};
inline constexpr TVector3f Vector3f_AxisX{1, 0, 0};
inline constexpr TVector3f Vector3f_AxisZ{0, 0, 1};
inline constexpr TVector3f WORLD_ZAXIS{0, 0, 1};
inline constexpr TMatrix Matrix_Identity{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
inline constexpr TMatrix Matrix_Zero{};

inline constexpr TColor4f clrNone{0, 0, 0, 0};
inline constexpr TColor4f clrBlack{0, 0, 0, 1};
inline constexpr TColor4f clrGreen{0, 128.0f / 255.0f, 0, 1};
inline constexpr TColor4f clrGray{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1};
inline constexpr TColor4f clrRed{1, 0, 0, 1};
inline constexpr TColor4f clrYellow{1, 1, 0, 1};
inline constexpr TColor4f clrBlue{0, 0, 1, 1};
inline constexpr TColor4f clrWhite{1, 1, 1, 1};

// [SECTION] Colour conversions

namespace jwl_detail {
// Truncates a 0..1 channel to a byte; values outside the range are clamped so the byte never spills over.
constexpr uint32_t ChannelByte(float value) {
  const float scaled = value * 255.0f;
  if (!(scaled > 0.0f)) return 0;
  if (scaled >= 255.0f) return 255;
  return static_cast<uint32_t>(scaled);
}
}  // namespace jwl_detail

// $RRGGBB, the form the platform's colour calls take.
constexpr uint32_t ColorToRGB(const TColor4f& color) {
  using jwl_detail::ChannelByte;
  return (ChannelByte(color.Red) << 16) | (ChannelByte(color.Green) << 8) | ChannelByte(color.Blue);
}
constexpr uint32_t ColorToRGBA(const TColor4f& color) {
  using jwl_detail::ChannelByte;
  return ChannelByte(color.Red) | (ChannelByte(color.Green) << 8) | (ChannelByte(color.Blue) << 16) |
         (ChannelByte(color.Alpha) << 24);
}
constexpr uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return uint32_t{r} | (uint32_t{g} << 8) | (uint32_t{b} << 16) | (uint32_t{a} << 24);
}
constexpr uint8_t GetRValue(uint32_t color) { return static_cast<uint8_t>(color); }
constexpr uint8_t GetGValue(uint32_t color) { return static_cast<uint8_t>(color >> 8); }
constexpr uint8_t GetBValue(uint32_t color) { return static_cast<uint8_t>(color >> 16); }
constexpr uint8_t GetAValue(uint32_t color) { return static_cast<uint8_t>(color >> 24); }
constexpr bool SameColor(const TColor4f& a, const TColor4f& b) {
  return a.Red == b.Red && a.Green == b.Green && a.Blue == b.Blue && a.Alpha == b.Alpha;
}

// [SECTION] Rectangle tests: left and top edges inside, right and bottom edges outside.

constexpr bool PointInRect(const TVector2f& point, const TRectf& rect) {
  return rect.Left <= point.X && point.X < rect.Right && rect.Top <= point.Y && point.Y < rect.Bottom;
}
constexpr bool PointInRect(const TRectf& rect, float x, float y) { return PointInRect(TVector2f{x, y}, rect); }
constexpr bool PointInRect(int32_t x, int32_t y, const TRecti& rect) {
  return rect.Left <= x && x < rect.Right && rect.Top <= y && y < rect.Bottom;
}
constexpr bool RectInRect(const TRectf& a, const TRectf& b) {
  return a.Left >= b.Left && a.Right <= b.Right && a.Top >= b.Top && a.Bottom <= b.Bottom;
}
constexpr bool OverlapRect(const TRectf& a, const TRectf& b) {
  return a.Left < b.Right && a.Right > b.Left && a.Top < b.Bottom && a.Bottom > b.Top;
}
