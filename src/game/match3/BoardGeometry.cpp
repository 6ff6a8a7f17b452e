// Board geometry: cells to screen pixels and back, and grid look-ups.
#include "game/match3/Board.h"

#include "game/match3/BoardToken.h"

#include <algorithm>
#include <cmath>

namespace {

// ceil(offset / size) - 1, kept in range for any float the mouse or a caller may pass.
int32_t CellOf(float position, int32_t offset, int32_t size) {
  // Cell n covers (offset + n*size, offset + (n+1)*size]. With offset -15 and size 50, x = 35
  // gives cell 0, x = 36 gives cell 1, and x = -15 gives -1.
  const double cell = std::ceil((static_cast<double>(position) - offset) / size) - 1;
  // NaN and huge values become indices that Tab rejects. The clamp keeps the integer conversion
  // defined for infinities.
  if (std::isnan(cell)) return -1;
  return static_cast<int32_t>(std::clamp(cell, -1.0e9, 1.0e9));
}

}  // namespace

// This gives the column's left edge. With the defaults, column 2 is at 2*50 - 15 = 85.
int32_t TBoard::BoardXToX(int32_t coluna) const { return coluna * Info.TabWidth + Info.OffSetX; }

int32_t TBoard::BoardYToY(int32_t linha) const { return linha * Info.TabHeight + Info.OffSetY; }

int32_t TBoard::XToBoardX(float x) const { return CellOf(x, Info.OffSetX, Info.TabWidth); }

int32_t TBoard::YToBoardY(float y) const { return CellOf(y, Info.OffSetY, Info.TabHeight); }

bool TBoard::temBoardTabValido(int32_t coluna, int32_t linha) const {
  // Each column's own size is checked, and negative indices are rejected before the unsigned cast.
  return coluna >= 0 && linha >= 0 && static_cast<size_t>(coluna) < FTabs.size() &&
         static_cast<size_t>(linha) < FTabs[static_cast<size_t>(coluna)].size();
}

TBoardTab* TBoard::Tab(int32_t coluna, int32_t linha) const {
  if (!temBoardTabValido(coluna, linha)) return nullptr;
  return FTabs[static_cast<size_t>(coluna)][static_cast<size_t>(linha)];
}

TBoardTab* TBoard::BoardTabIn(float x, float y) const { return Tab(XToBoardX(x), YToBoardY(y)); }

// A cell that is present but not LiberadoKey gives null, the same as an off-grid one.
TBoardTab* TBoard::BoardTabInColunaLinha(int32_t coluna, int32_t linha) const {
  TBoardTab* tab = Tab(coluna, linha);
  return tab != nullptr && tab->LiberadoKey() ? tab : nullptr;
}

TBoardToken* TBoard::BoardTokenInColunaLinha(int32_t coluna, int32_t linha) const {
  const TBoardTab* tab = BoardTabInColunaLinha(coluna, linha);
  // This is null when the cell holds no object or an object that is not a token.
  return tab != nullptr ? dynamic_cast<TBoardToken*>(tab->FBoardObject) : nullptr;
}

// Off-grid, hidden and locked cells count as empty, which is why frames form around the
// playfield's edge.
bool TBoard::EmptyTab(int32_t coluna, int32_t linha) const {
  const TBoardTab* tab = Tab(coluna, linha);
  return tab == nullptr || !tab->FVisible || !tab->LiberadoKey();
}

// Integer division is used. With the defaults, 21*50/2 - 15 = 510.
int32_t TBoard::GetCenterX() const { return Info.TotalColunas * Info.TabWidth / 2 + Info.OffSetX; }

int32_t TBoard::GetCenterY() const { return Info.TotalLinhas * Info.TabHeight / 2 + Info.OffSetY; }
