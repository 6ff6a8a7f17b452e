// A skin element: its pieces, its drawing (stretched, or nine pieces into a vertex list) and its record.
#include "engine/graphics/jwlMath.h"
#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiSkin.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_types.h"

#include <algorithm>
#include <cmath>

namespace {

// A colour of 0xFFFFFF means the element is drawn untinted. The draw colour is always reset to it
// afterwards.
constexpr uint32_t kWhite = 0xFFFFFF;

TColor4f ReadColor(TJWLReader& reader) {
  TColor4f color;
  for (float* c : {&color.Red, &color.Green, &color.Blue, &color.Alpha}) *c = reader.ReadSingle();
  return color;
}

void WriteColor(TJWLWriter& writer, const TColor4f& color) {
  for (const float c : {color.Red, color.Green, color.Blue, color.Alpha}) writer.WriteSingle(c);
}

// Sides are stored in the order Left, Right, Top, Bottom, which WriteRect must match. One element
// record holds a name, two colours and four rectangles: 24 four-byte numbers in all.
TRecti ReadRect(TJWLReader& reader) {
  TRecti rect;
  for (int32_t* side : {&rect.Left, &rect.Right, &rect.Top, &rect.Bottom}) *side = reader.ReadInteger();
  return rect;
}

void WriteRect(TJWLWriter& writer, const TRecti& rect) {
  for (const int32_t side : {rect.Left, rect.Right, rect.Top, rect.Bottom}) writer.WriteInteger(side);
}

// 1 / extent, or 0 for an empty texture.
float Reciprocal(uint16_t extent) { return extent ? 1.0f / extent : 0.0f; }

}  // namespace

// Each side is moved in 64 bits and then clamped, so extreme margins cannot overflow.
TRecti TJWLSkinElement::GetClientRect(const TRecti& rect) const {
  return {JWLClampToInt32(int64_t{rect.Left} + FixedMargins.Left),
          JWLClampToInt32(int64_t{rect.Right} - FixedMargins.Right),
          JWLClampToInt32(int64_t{rect.Top} + FixedMargins.Top),
          JWLClampToInt32(int64_t{rect.Bottom} - FixedMargins.Bottom)};
}

// The coordinates are pixel edges scaled by the texture's size. For a texture 256 wide,
// Bounds.Left 64 gives 0.25.
TRectf TJWLSkinElement::GetTextureCoords() const {
  const bslTTexture* texture = FOwner ? FOwner->Texture() : nullptr;
  const float u = texture ? Reciprocal(texture->Width) : 0;
  const float v = texture ? Reciprocal(texture->Height) : 0;
  return {Bounds.Left * u, Bounds.Right * u, Bounds.Top * v, Bounds.Bottom * v};
}

// FPrimitiveCount is reset first, so empty bounds leave nothing for the vertex-list Render to
// draw.
void TJWLSkinElement::Initialize(const bslTTexture* texture) {
  FPrimitiveCount = 0;
  if (GetWidth() == 0 || GetHeight() == 0) return;
  const float u = texture ? Reciprocal(texture->Width) : 0;
  const float v = texture ? Reciprocal(texture->Height) : 0;
  const auto sum = [](int32_t a, int32_t b) { return int64_t{a} + b; };
  // The sums are taken in 64 bits. Margins that cancel, such as a fixed 2 and an outer −2, still
  // give a single piece.
  const bool nine =
      sum(FixedMargins.Left, OuterMargins.Left) != 0 || sum(FixedMargins.Right, OuterMargins.Right) != 0 ||
      sum(FixedMargins.Top, OuterMargins.Top) != 0 || sum(FixedMargins.Bottom, OuterMargins.Bottom) != 0;
  if (!nine) {
    FPrimitiveCount = 1;
    FEdgesU[0] = Bounds.Left * u;
    FEdgesU[1] = Bounds.Right * u;
    FEdgesV[0] = Bounds.Top * v;
    FEdgesV[1] = Bounds.Bottom * v;
    return;
  }
  // The four edges on each axis are the outer edge, the inner edge, the other inner edge and the
  // other outer edge. With Bounds from 10 to 50, fixed 4, outer 2 and a texture 100 wide, the
  // edges are 8, 14, 46 and 52, which give u values of 0.08, 0.14, 0.46 and 0.52.
  FPrimitiveCount = 9;
  const int64_t xs[4] = {int64_t{Bounds.Left} - OuterMargins.Left, int64_t{Bounds.Left} + FixedMargins.Left,
                         int64_t{Bounds.Right} - FixedMargins.Right, int64_t{Bounds.Right} + OuterMargins.Right};
  const int64_t ys[4] = {int64_t{Bounds.Top} - OuterMargins.Top, int64_t{Bounds.Top} + FixedMargins.Top,
                         int64_t{Bounds.Bottom} - FixedMargins.Bottom, int64_t{Bounds.Bottom} + OuterMargins.Bottom};
  for (int i = 0; i < 4; ++i) {
    FEdgesU[i] = static_cast<float>(xs[i]) * u;
    FEdgesV[i] = static_cast<float>(ys[i]) * v;
  }
}

// The corners are rounded to whole pixels and the size is taken from the rounded corners. A
// position of 10.4 with a size of 20.4 gives left 10, right 31 and width 21.
void TJWLSkinElement::Render(TVector2f position, uint32_t color, float alpha, TVector2f size) const {
  if (!FOwner || !FOwner->Texture() || size.X == 0 || size.Y == 0) return;
  const float left = std::round(position.X), top = std::round(position.Y);
  const float right = std::round(position.X + size.X), bottom = std::round(position.Y + size.Y);
  if (color != kWhite) fx2d_SetColor(color);
  const bslTRect cut{static_cast<float>(Bounds.Left), static_cast<float>(Bounds.Top),
                     static_cast<float>(GetWidth()), static_cast<float>(GetHeight())};
  // Alpha is clamped into a byte: 0.5 gives lround(127.5), which is 128.
  const auto alphaByte = static_cast<uint8_t>(std::clamp(std::lround(alpha * 255), 0L, 255L));
  csprite2d_Draw(FOwner->Texture(), left, top, right - left, bottom - top, 0, cut, alphaByte, FX_BLEND | FX_COLOR);
  fx2d_SetColor(kWhite);
}

// This uses the edges Initialize computed, so Initialize must run after any change to Bounds,
// margins or texture. The alpha passed in replaces Color's alpha.
void TJWLSkinElement::Render(TJWLVertexList& vertices, const TMatrix& transform, float alpha, TVector2f size) const {
  if (FPrimitiveCount == 0) return;
  const float w = size.X / 2, h = size.Y / 2;
  float xs[4], ys[4];
  if (FPrimitiveCount == 1) {
    xs[0] = -w, xs[1] = w;
    ys[0] = -h, ys[1] = h;
  } else {
    xs[0] = -w - OuterMargins.Left, xs[1] = -w + FixedMargins.Left;
    xs[2] = w - FixedMargins.Right, xs[3] = w + OuterMargins.Right;
    ys[0] = -h - OuterMargins.Top, ys[1] = -h + FixedMargins.Top;
    ys[2] = h - FixedMargins.Bottom, ys[3] = h + OuterMargins.Bottom;
  }
  const int pieces = FPrimitiveCount == 1 ? 1 : 3;
  const TColor4f color{Color.Red, Color.Green, Color.Blue, alpha};
  const auto vertex = [&](int i, int j) {
    return TJWLVertex{Matrix_Transform({xs[i], ys[j], 0}, transform), color, {FEdgesU[i], FEdgesV[j]}};
  };
  // Pieces go row by row from the top. Each quad runs top-left, top-right, bottom-right,
  // bottom-left.
  for (int j = 0; j < pieces; ++j)
    for (int i = 0; i < pieces; ++i) {
      vertices.Add(vertex(i, j));
      vertices.Add(vertex(i + 1, j));
      vertices.Add(vertex(i + 1, j + 1));
      vertices.Add(vertex(i, j + 1));
    }
}

// The field order must match SaveToStream exactly, because the record holds no field tags.
void TJWLSkinElement::LoadFromStream(TJWLReader& reader) {
  Name = reader.ReadString();
  Color = ReadColor(reader);
  Bounds = ReadRect(reader);
  FixedMargins = ReadRect(reader);
  OuterMargins = ReadRect(reader);
  ContentMargins = ReadRect(reader);
  ContentColor = ReadColor(reader);
}

void TJWLSkinElement::SaveToStream(TJWLWriter& writer) const {
  writer.WriteString(Name);
  WriteColor(writer, Color);
  WriteRect(writer, Bounds);
  WriteRect(writer, FixedMargins);
  WriteRect(writer, OuterMargins);
  WriteRect(writer, ContentMargins);
  WriteColor(writer, ContentColor);
}

// An element file is the bare record, with no ident or version.
void TJWLSkinElement::LoadFromFile(const std::string& fileName) {
  const std::vector<uint8_t> bytes = JWLLoadFile(fileName);
  TJWLReader reader(bytes);
  LoadFromStream(reader);
}

void TJWLSkinElement::SaveToFile(const std::string& fileName) const {
  TJWLWriter writer;
  SaveToStream(writer);
  JWLSaveFile(fileName, writer.Bytes());
}
