// The board's life, the current-board references, and its token kinds and pictures.
#include "game/match3/Board.h"

#include "engine/graphics/jwlImageList.h"
#include "game/match3/BoardPatterns.h"
#include "game/match3/Match3Engine.h"

#include <cctype>
#include <stdexcept>

// Each thread keeps its own current board.
thread_local TBoard* FBoard = nullptr;
thread_local TBoard* BoardMestre = nullptr;

TBoard::TBoard(TMatch3Engine* parent, int32_t width, int32_t height, int32_t tabWidth, int32_t tabHeight,
               int32_t offSetX, int32_t offSetY)
    : FParent(parent) {
  // It throws before anything is registered, so no half-built board is left in the thread's
  // pointers.
  if (FParent == nullptr) throw std::logic_error("A board needs its engine");
  Info.TotalColunas = width;
  Info.TotalLinhas = height;
  Info.TabWidth = tabWidth;
  Info.TabHeight = tabHeight;
  Info.OffSetX = offSetX;
  Info.OffSetY = offSetY;
  // Without the atlas FImageInterface stays null and every PatternIndex returns -1.
  if (FParent != nullptr && FParent->FImages != nullptr) FImageInterface = FParent->FImages->Find("gameobjects");
  using namespace BoardPattern;
  // Looked up once per board, in the order of the TTabPatterns fields.
  FTabPatterns = {PatternIndex(kTab),
                  PatternIndex(kTabFocused),
                  PatternIndex(kPadLock),
                  PatternIndex(kPadLockGlow),
                  PatternIndex(Numbered(kSpecialTileBase, 1)),
                  PatternIndex(Numbered(kSpecialTileBase, 2)),
                  PatternIndex(kCornerBottomRight),
                  PatternIndex(kCornerTopRight),
                  PatternIndex(kCornerTopLeft),
                  PatternIndex(kCornerBottomLeft)};
  // Both pointers are set before the grid is built.
  FBoard = this;
  BoardMestre = this;
  CreateBoardTabs();
}

TBoard::~TBoard() {
  // The sprites go first: cells and objects may still look at the board while they are freed.
  FBoardSprites.ClearAll();
  // Only a pointer that still names this board is cleared; a newer board keeps its place.
  if (FBoard == this) FBoard = nullptr;
  if (BoardMestre == this) BoardMestre = nullptr;
}

int32_t TBoard::PatternIndex(std::string_view name) const {
  if (FImageInterface == nullptr || name.empty()) return -1;
  return FImageInterface->Patterns.IndexOf(name);
}

std::string TBoard::TokenPatternName(int32_t kind) { return BoardPattern::Numbered(BoardPattern::kTokenBase, kind); }

int32_t TBoard::KindFromPatternName(std::string_view name) {
  int64_t kind = 0;
  for (const char c : name) {
    // Non-digits are skipped, so the digits anywhere in the name join: "a1b2" gives 12.
    if (!std::isdigit(static_cast<unsigned char>(c))) continue;
    kind = kind * 10 + (c - '0');
    // The 64-bit total is tested after each digit, so it cannot wrap before the test.
    if (kind > INT32_MAX) return 0;  // no atlas names a kind this large
  }
  return static_cast<int32_t>(kind);
}

std::vector<int32_t> TBoard::UsableKinds() const {
  std::vector<int32_t> kinds;
  // One kind is added per usable pattern, and a name with no digits adds 0.
  for (int i = 0; i < FUsableTokens.Count(); ++i) kinds.push_back(KindFromPatternName(FUsableTokens.Items(i).Name));
  return kinds;
}

int32_t TBoard::SorteiaTipoUsavel() {
  if (FUsableTokens.Count() == 0) return 0;
  // The empty-list test above keeps the count passed to Random above zero.
  return KindFromPatternName(FUsableTokens.Items(Random().Random(FUsableTokens.Count())).Name);
}

// The constructor rejects a null engine, so FParent is set here.
TRandom& TBoard::Random() const { return FParent->Random(); }

bool TBoard::GetKey(int32_t key) const {
  switch (key) {
    case 1: return FKey1;
    case 2: return FKey2;
    case 3: return FKey3;
    case 4: return FKey4;
    case 5: return FKey5;
    default: return false;
  }
}
