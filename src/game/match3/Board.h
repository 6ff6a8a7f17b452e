// TBoard: the grid of one level, its parameters and token kinds, its sprite list, geometry, frame
// tiling, spawn marking, census, drawing and level-file record.
#pragma once

#include "engine/graphics/bslSpriteEngine.h"
#include "engine/graphics/jwlImage.h"
#include "engine/graphics/jwlPattern.h"
#include "engine/graphics/jwlStream.h"
#include "game/match3/BoardInfo.h"
#include "game/match3/BoardObjective.h"
#include "game/match3/BoardTab.h"
#include "game/match3/Match3Types.h"
#include "game/match3/ValorSobeDesce.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TMatch3Engine;
class TRandom;
class TBoardToken;

class TBoard {
 public:
  // Sizes in cells and pixels; the board takes its atlas from the engine's image list and builds its grid.
  TBoard(TMatch3Engine* parent, int32_t width, int32_t height, int32_t tabWidth, int32_t tabHeight,
         int32_t offSetX, int32_t offSetY);
  virtual ~TBoard();
  TBoard(const TBoard&) = delete;
  TBoard& operator=(const TBoard&) = delete;

  // [SECTION] Geometry (BoardGeometry.cpp): integer pixels, top-left corners.
  int32_t BoardXToX(int32_t coluna) const;
  int32_t BoardYToY(int32_t linha) const;
  // A point on the line between two cells belongs to the cell on its left (or above).
  int32_t XToBoardX(float x) const;
  int32_t YToBoardY(float y) const;
  bool temBoardTabValido(int32_t coluna, int32_t linha) const;
  // The cell under a screen point; null outside the grid.
  TBoardTab* BoardTabIn(float x, float y) const;
  // The cell; null outside the grid or when its key region is closed.
  TBoardTab* BoardTabInColunaLinha(int32_t coluna, int32_t linha) const;
  // The token there; null outside, on a closed cell or for another kind of object.
  TBoardToken* BoardTokenInColunaLinha(int32_t coluna, int32_t linha) const;
  // The cell whatever its state; null outside the grid.
  TBoardTab* Tab(int32_t coluna, int32_t linha) const;
  // Outside the grid, invisible or locked: the frame goes around it.
  bool EmptyTab(int32_t coluna, int32_t linha) const;
  int32_t GetCenterX() const;
  int32_t GetCenterY() const;

  // [SECTION] Grid (BoardTabs.cpp, BoardFrames.cpp, BoardStatistics.cpp)
  // Drops every sprite of the board and builds TotalColunas x TotalLinhas invisible cells.
  void CreateBoardTabs();
  TBoardStatistics GetBoardStatistics() const;
  // Spawn cells: the top visible cell of every open stretch of a column.
  void CreateSpawns();
  // Frame pieces around the playfield (BoardFrames.cpp).
  void CreateBorders();

  // [SECTION] Token kinds and pictures
  // Index of the pattern in the "gameobjects" atlas; -1 without the atlas or the pattern.
  int32_t PatternIndex(std::string_view name) const;
  static std::string TokenPatternName(int32_t kind);
  // The decimal digits of a pattern name ("token3" gives 3); 0 without digits.
  static int32_t KindFromPatternName(std::string_view name);
  // Kinds of FUsableTokens, in list order.
  std::vector<int32_t> UsableKinds() const;
  // A uniformly random usable kind; 0 when the level lists none.
  int32_t SorteiaTipoUsavel();
  TRandom& Random() const;
  // Key n (1..5) has been delivered; other numbers never are.
  bool GetKey(int32_t key) const;

  // [SECTION] Drawing (BoardDraw.cpp): the back pass, then the front pass, of every board sprite.
  void doDraw();
  int32_t DrawLayer() const { return FDrawLayer; }
  // Screen area outside which cells are not drawn: the design space widened by one cell.
  TRectf VisibleArea() const;

  // [SECTION] Level file (LevelFile.cpp): everything after the level-type byte.
  void LoadLevel(TJWLReader& reader);
  void SaveLevel(TJWLWriter& writer);

  float FObstaculoTime = 0;
  float FPrecisaHintTime = 0;
  TValorSobeDesce FEscalaFoco{1.0f, 1.05f, 0.1f};
  TValorSobeDesce FGlowScale{0.0f, 0.6f, 0.8f};
  bool FLoading = false;
  int32_t FSpecialTokenTotal = 0;
  TLevelStatus FLevelStatus = lsStart;
  TLevelStatistics FLevelStatistics;
  int32_t FLevelTime = 600;  // seconds
  bool FTemAlgumMovimentoValido = false;
  bool FJaMostrouLevelCompletedDialog = false;
  bslCSEngine2D FBoardSprites;
  float FTickCountPlaying = 0;
  TBoardTab* FTabEmFoco = nullptr;
  bool FKey2 = false, FKey3 = false, FKey1 = false, FKey4 = false, FKey5 = false;
  int32_t FChestPodeCriar = 4;
  TBoardObjective FBoardObjective;
  TBoardPowerUpType FActivePowerup = bpNone;
  TMatchMode FMatchMode = mmNone;
  bool FPodeAparecer = false;
  bool FEnchendo = false;
  int32_t FTokenAjuda = 0;
  float FTokenAjudaTickCount = 9.5f;
  bool FPowerUpNeedMouseUp = false;
  TJWLPatternList FAvailableTokens;
  TJWLPatternList FUsableTokens;
  std::string FBackgroundName;
  TJWLImage* FImageInterface = nullptr;  // the "gameobjects" atlas, not owned
  bool FLevelCompleted = false;
  float FLevelCompletedTickCount = 0;
  int32_t FSpecialTokenAEncontrar = 0;
  TMatch3Engine* FParent = nullptr;
  std::vector<std::vector<TBoardTab*>> FTabs;  // [column][row]; the sprite list owns the cells
  TBoardTab* FTabSelecionado = nullptr;
  float FTickCount = 0;
  float GlowTudoTickCount = 45;
  float GlowSpecialToken = 0;
  int32_t BonusGold = 0;
  TBoardInfo Info;
  // Pictures every cell uses, looked up once per board.
  struct TTabPatterns {
    int32_t Tab = -1, TabFocused = -1, PadLock = -1, PadLockGlow = -1, Special1 = -1, Special2 = -1;
    int32_t Quina1 = -1, Quina2 = -1, Quina3 = -1, Quina4 = -1;
  } FTabPatterns;
  // Cell the appear wave starts from, and whether cells appear one by one during play.
  int32_t OrigemFadeColuna = 0, OrigemFadeLinha = 0;
  bool AparecendoNoMeioDoJogo = false;

 private:
  // Candidate frame pieces of an empty cell, then the four corners.
  void BordaDaCelula(TBoardTab& tab);
  void QuinasDaCelula(TBoardTab& tab);
  bool VizinhoTem(int32_t coluna, int32_t linha, std::initializer_list<std::string_view> names) const;
  // Usable token names of the file that the atlas knows.
  void LoadUsableTokens(TJWLReader& reader);
  // Objective kinds pairwise different among the usable kinds.
  void SorteiaObjetivos();
  void CheckBoardInfo(size_t bytesLeft) const;

  int32_t FDrawLayer = 0;
};

// The current board, for the objects that reach it without being handed it.
extern TBoard* FBoard;
extern TBoard* BoardMestre;
