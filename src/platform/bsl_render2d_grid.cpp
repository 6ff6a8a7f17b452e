// Grids: a texture (or a rectangle of it) stretched over a grid of movable points.
#include "platform/bsl_render2d.h"
#include "platform/internal/bsl_render2d_state.h"

namespace {

// Needs at least 2 columns and 2 rows and Cols × Rows points stored row by row, with point (col,
// row) at index row × Cols + col; otherwise nothing is drawn.
void DrawGrid(const bslTTexture* texture, float u0, float v0, float u1, float v1, const bslTGrid2D& grid,
              uint8_t alpha, uint32_t flags) {
  if (!texture || grid.Cols < 2 || grid.Rows < 2 ||
      grid.Grid.size() < static_cast<size_t>(grid.Cols) * static_cast<size_t>(grid.Rows))
    return;
  const bsl::TTransform& t = bsl::R2D().Transform;
  // The vertex colour is white unless FX_COLOR is passed.
  const uint32_t color = bsl::PackColor((flags & FX_COLOR) ? bsl::R2D().Fx.Color : 0xFFFFFF, alpha);
  // Texture coordinates are spread evenly over the grid points, so 3 columns across U 0 to 1 give
  // 0, 0.5 and 1 whatever the points' positions.
  const float du = (u1 - u0) / static_cast<float>(grid.Cols - 1);
  const float dv = (v1 - v0) / static_cast<float>(grid.Rows - 1);
  // Each cell becomes one quad, so a 3 × 3 grid gives 4 quads and 16 vertices, reserved in one
  // batch call.
  const size_t cells = static_cast<size_t>(grid.Cols - 1) * static_cast<size_t>(grid.Rows - 1);
  bsl::TVertex2D* v = bsl::BatchReserve(bsl::TPrimitive::Quads, bsl::StateFor(texture, flags), cells * 4);
  for (int row = 0; row + 1 < grid.Rows; ++row)
    for (int col = 0; col + 1 < grid.Cols; ++col) {
      // Corners go top-left, top-right, bottom-right, bottom-left, the same order sprite quads
      // use.
      const int cornerCols[4] = {col, col + 1, col + 1, col};
      const int cornerRows[4] = {row, row, row + 1, row + 1};
      for (int i = 0; i < 4; ++i) {
        const bslTPoint2D& point = grid.Grid[static_cast<size_t>(cornerRows[i]) * grid.Cols + cornerCols[i]];
        const bslTPoint2D q = t.Apply(point.X, point.Y);
        *v++ = {q.X, q.Y, u0 + du * static_cast<float>(cornerCols[i]), v0 + dv * static_cast<float>(cornerRows[i]),
                color};
      }
    }
}

}  // namespace

void sgrid2d_Draw(bslTTexture* texture, const bslTGrid2D& grid, uint8_t alpha, uint32_t flags) {
  // Spans the texture from 0 to U and V, the range a whole-texture sprite uses.
  if (texture) DrawGrid(texture, 0, 0, texture->U, texture->V, grid, alpha, flags);
}

void cgrid2d_Draw(bslTTexture* texture, const bslTRect& cutRect, const bslTGrid2D& grid, uint8_t alpha,
                  uint32_t flags) {
  if (!texture || texture->StoredWidth == 0 || texture->StoredHeight == 0) return;
  const float sw = static_cast<float>(texture->StoredWidth), sh = static_cast<float>(texture->StoredHeight);
  // The cut rectangle is in stored-texture pixels: on a texture stored 256 wide, X 64 and W 64
  // span U 0.25 to 0.5.
  DrawGrid(texture, cutRect.X / sw, cutRect.Y / sh, (cutRect.X + cutRect.W) / sw, (cutRect.Y + cutRect.H) / sh, grid,
           alpha, flags);
}
