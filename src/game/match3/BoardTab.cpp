// A board cell: its set-up, frame pieces, key region, special tile, chest fields and objects.
#include "game/match3/BoardTab.h"

#include "game/match3/Board.h"
#include "game/match3/BoardObject.h"
#include "game/match3/BoardPatterns.h"

#include <stdexcept>

// Position and size come from the board's grid and Info. The picture indices are copied from the
// board's pattern table.
TBoardTab::TBoardTab(bslCSEngine2D* manager, int32_t id, TBoard* board, int32_t coluna, int32_t linha)
    : TBoardSprite(manager, id), FColuna(coluna), FLinha(linha) {
  FBoard = board;
  FImage = board->FImageInterface;
  X = static_cast<float>(board->BoardXToX(coluna));
  Y = static_cast<float>(board->BoardYToY(linha));
  FWidth = board->Info.TabWidth;
  FHeight = board->Info.TabHeight;
  W = static_cast<float>(FWidth);
  H = static_cast<float>(FHeight);
  FZ = 1;
  FVisible = false;  // the level says which cells are playfield
  // Each chest slot starts with item 1 and quantity 200.
  FChestItem.fill(1);
  FChestItemQtde.fill(200);
  const TBoard::TTabPatterns& patterns = board->FTabPatterns;
  FTokenStdPatternIndex = patterns.Tab;
  FTabFocusedPatternIndex = patterns.TabFocused;
  FPadLockPatternIndex = patterns.PadLock;
  FPadLockGlowPatternIndex = patterns.PadLockGlow;
  TokenSpecial1Index = patterns.Special1;
  TokenSpecial2Index = patterns.Special2;
  Quina1Index = patterns.Quina1;
  Quina2Index = patterns.Quina2;
  Quina3Index = patterns.Quina3;
  Quina4Index = patterns.Quina4;
}

void TBoardTab::SetVisible(bool visible) {
  // Only showing a cell clears its frame pieces and corners. Hiding a cell keeps them.
  FVisible = visible;
  if (visible) LimpaBordas();
}

// A key index of 0 means the cell has no key region.
bool TBoardTab::LiberadoKey() const { return FKeyIndex == 0 || FBoard->GetKey(FKeyIndex) || FTipo == btPadLock; }

void TBoardTab::SetBorda1(std::string_view name) {
  // The name and its pattern index are always set together. LimpaBordas passes empty names.
  FBorda1 = name;
  Borda1Index = FBoard->PatternIndex(name);
}

void TBoardTab::SetBorda2(std::string_view name) {
  FBorda2 = name;
  Borda2Index = FBoard->PatternIndex(name);
}

void TBoardTab::LimpaBordas() {
  SetBorda1("");
  SetBorda2("");
  FQuina1 = FQuina2 = FQuina3 = FQuina4 = false;
}

void TBoardTab::SetTokenSpecial(int32_t tokenSpecial) {
  // A value of 2 stays 2 only if "token_special_2" is in the board's patterns. A number with no
  // picture, 0 or a negative number becomes 0.
  const bool temPattern =
      tokenSpecial > 0 &&
      FBoard->PatternIndex(BoardPattern::Numbered(BoardPattern::kSpecialTileBase, tokenSpecial)) >= 0;
  FTokenSpecial = temPattern ? tokenSpecial : 0;
}

size_t TBoardTab::Slot(int32_t chest) {
  // Chest numbers 1 to kChestCount map to slots 0 to kChestCount - 1. Any other number, such as 0,
  // throws out_of_range.
  if (chest < 1 || chest > kChestCount) throw std::out_of_range("Chest number " + std::to_string(chest));
  return static_cast<size_t>(chest - 1);
}

bool TBoardTab::GetChest(int32_t chest) const { return FChest[Slot(chest)]; }

void TBoardTab::SetChest(int32_t chest, bool on) {
  const size_t slot = Slot(chest);
  // Turning a flag on clears that slot on every cell, this one included, so at most one cell holds
  // each chest flag. Turning it off touches only this cell.
  if (on)
    for (auto& column : FBoard->FTabs)
      for (TBoardTab* tab : column) tab->FChest[slot] = false;
  FChest[slot] = on;
}

TBoardObject* TBoardTab::AdicionaObjeto(std::unique_ptr<TBoardObject> object, int32_t layer) {
  // The old object is detached from the cell and marked dead before the new one takes its place.
  if (FBoardObject != nullptr) {
    TBoardObject* anterior = FBoardObject;
    anterior->Desanexa();
    anterior->Dead();
  }
  // The board's sprite list takes ownership. The new object is attached to this cell before Init,
  // so Init can use its cell and board.
  TBoardObject* novo = static_cast<TBoardObject*>(FBoard->FBoardSprites.AddSprite(std::move(object), layer));
  novo->FBoard = FBoard;
  novo->FImage = FBoard->FImageInterface;
  novo->X = X;
  novo->Y = Y;
  novo->Anexa(this);
  novo->Init();
  return novo;
}

TRectf TBoardTab::GetTabBounds() const {
  // The bounds are built from the column and row, not from X and Y. GetCentro uses X and Y, so a
  // cell 50 pixels wide has its centre at X + 25.
  return BoundsF(static_cast<float>(FBoard->BoardXToX(FColuna)), static_cast<float>(FBoard->BoardYToY(FLinha)),
                 static_cast<float>(FBoard->Info.TabWidth), static_cast<float>(FBoard->Info.TabHeight));
}

TVector2f TBoardTab::GetCentro() const {
  return Vector2f(X + static_cast<float>(FBoard->Info.TabWidth) / 2, Y + static_cast<float>(FBoard->Info.TabHeight) / 2);
}
