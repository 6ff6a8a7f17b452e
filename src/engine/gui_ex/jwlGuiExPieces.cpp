// Drawing the nine-piece frame and the three-piece background.
#include "engine/gui_ex/jwlGuiExPieces.h"

#include "engine/graphics/jwlImage.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

// Rounds, then clamps: 0.5 gives 128, 1.2 gives 255, and a negative fraction gives 0.
uint8_t AlphaByte(float alpha) { return static_cast<uint8_t>(std::clamp(std::lround(alpha * 255), 0L, 255L)); }

// Index is -1 for a missing pattern. A piece counts only when it exists and has a positive size,
// so a zero-sized pattern is skipped too.
struct TPiece {
  int Index = -1;
  int Width = 0, Height = 0;
  explicit operator bool() const { return Index >= 0 && Width > 0 && Height > 0; }
};

TPiece FindPiece(TJWLImage& image, const std::string& name) {
  TPiece piece;
  piece.Index = image.Patterns.IndexOf(name);
  // A missing piece keeps a size of 0, so areas and offsets worked out from it collapse: up.Height
  // 0 gives the empty band r.Top..r.Top.
  if (piece.Index < 0) return piece;
  piece.Width = image.Patterns.Items(piece.Index).Width;
  piece.Height = image.Patterns.Items(piece.Index).Height;
  return piece;
}

void DrawPiece(TJWLImage& image, const TPiece& piece, int x, int y, uint8_t alpha) {
  // Draws the whole pattern; the rectangle is given as left, right, top, bottom.
  if (piece) image.DrawArea(x, y, {0, piece.Width, 0, piece.Height}, piece.Index, kWhite, alpha);
}

}  // namespace

void JWLTilePattern(TJWLImage& image, int pattern, const TRecti& area, uint8_t alpha) {
  // A bad index, such as -1 from a missing piece, draws nothing.
  if (pattern < 0 || pattern >= image.Patterns.Count()) return;
  const int width = image.Patterns.Items(pattern).Width, height = image.Patterns.Items(pattern).Height;
  if (width <= 0 || height <= 0) return;
  // Tiles run from the top-left. For an area 100 wide and a pattern 32 wide, x takes 0, 32, 64 and
  // 96, and the last tile is cut to 4. An empty or inverted area draws nothing.
  for (int y = area.Top; y < area.Bottom; y += height)
    for (int x = area.Left; x < area.Right; x += width)
      image.DrawArea(x, y, {0, std::min(width, area.Right - x), 0, std::min(height, area.Bottom - y)}, pattern, kWhite,
                     alpha);
}

// Layers go back to front: background, then edges, then corners, then the centre pieces, so
// corners cover the ends of the edges.
void TWindowPegaPedacos::Render(TJWLImage& image, const TRecti& r, float alphaFraction) const {
  const uint8_t alpha = AlphaByte(alphaFraction);
  const auto piece = [&](const char* suffix) { return FindPiece(image, PatternName + suffix); };
  const TPiece back = piece("back"), up = piece("up"), down = piece("down"), left = piece("left"),
               right = piece("right");
  // The background is inset from each side by its own offset.
  JWLTilePattern(image, back.Index,
                 {r.Left + BackgroundOffSet.Left, r.Right - BackgroundOffSet.Right, r.Top + BackgroundOffSet.Top,
                  r.Bottom - BackgroundOffSet.Bottom},
                 alpha);
  // Edges run between the border offsets. Top and bottom edges are as tall as their pieces, and
  // side edges are as wide as theirs, measured inward from the rectangle.
  const int edgeLeft = r.Left + BorderOffSet.Left, edgeRight = r.Right - BorderOffSet.Right;
  const int edgeTop = r.Top + BorderOffSet.Top, edgeBottom = r.Bottom - BorderOffSet.Bottom;
  JWLTilePattern(image, up.Index, {edgeLeft, edgeRight, r.Top, r.Top + up.Height}, alpha);
  JWLTilePattern(image, down.Index, {edgeLeft, edgeRight, r.Bottom - down.Height, r.Bottom}, alpha);
  JWLTilePattern(image, left.Index, {r.Left, r.Left + left.Width, edgeTop, edgeBottom}, alpha);
  JWLTilePattern(image, right.Index, {r.Right - right.Width, r.Right, edgeTop, edgeBottom}, alpha);

  const TPiece upLeft = piece("corner_up_left"), upRight = piece("corner_up_right");
  const TPiece downLeft = piece("corner_down_left"), downRight = piece("corner_down_right");
  DrawPiece(image, upLeft, r.Left + CornerUpLeft.X, r.Top + CornerUpLeft.Y, alpha);
  // Right and bottom corners are pulled in by their own size, so they sit inside the rectangle
  // before their offsets shift them.
  DrawPiece(image, upRight, r.Right - upRight.Width + CornerUpRight.X, r.Top + CornerUpRight.Y, alpha);
  DrawPiece(image, downLeft, r.Left + CornerDownLeft.X, r.Bottom - downLeft.Height + CornerDownLeft.Y, alpha);
  DrawPiece(image, downRight, r.Right - downRight.Width + CornerDownRight.X,
            r.Bottom - downRight.Height + CornerDownRight.Y, alpha);

  // Integer halving: Left 0 and Right 101 give 50.
  const int middle = (r.Left + r.Right) / 2;
  if (CenterUpVisible) {
    const TPiece top = piece("center_up");
    DrawPiece(image, top, middle - top.Width / 2, r.Top + CenterUpOffSetY, alpha);
  }
  if (CenterDownVisible) {
    const TPiece bottom = piece("center_bottom");
    // Placed from r.Bottom; with the default offset of -40, the piece's top sits 40 pixels above
    // the bottom edge.
    DrawPiece(image, bottom, middle - bottom.Width / 2, r.Bottom + CenterDownOffSetY, alpha);
  }
}

void TButtonPegaPedacos::Render(TJWLImage& image, const TRectf& rect, bool enabled, float alphaFraction) const {
  // Only "left.disabled" decides which set is used. If that set lacks a middle or right piece,
  // that piece is simply left out.
  const bool disabledSet = !enabled && image.Patterns.IndexOf(PatternName + "left.disabled") >= 0;
  const std::string suffix = disabledSet ? ".disabled" : "";
  const TPiece left = FindPiece(image, PatternName + "left" + suffix);
  const TPiece middle = FindPiece(image, PatternName + "middle" + suffix);
  const TPiece right = FindPiece(image, PatternName + "right" + suffix);
  const uint8_t alpha = AlphaByte(alphaFraction);
  const int x0 = static_cast<int>(std::lround(rect.Left)), x1 = static_cast<int>(std::lround(rect.Right));
  // Each piece centred on the owner's height; the caps sit inside the ends.
  const auto top = [&](const TPiece& p) {
    // The piece's top is centred on the rectangle: Top 10, Bottom 50 and height 20 give 30 - 10 =
    // 20.
    return static_cast<int>(std::lround((rect.Top + rect.Bottom) / 2 - static_cast<float>(p.Height) / 2));
  };
  // The middle fills the space between the caps. A missing cap has width 0, so the middle reaches
  // that end.
  JWLTilePattern(image, middle.Index, {x0 + left.Width, x1 - right.Width, top(middle), top(middle) + middle.Height},
                 alpha);
  DrawPiece(image, left, x0, top(left), alpha);
  DrawPiece(image, right, x1 - right.Width, top(right), alpha);
}
