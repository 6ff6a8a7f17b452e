// TBoard: the grid of one level, its parameters and token kinds, its sprite list, geometry, frame
// tiling, spawn marking, census, drawing and level-file record.
#pragma once

#include "engine/graphics/bslSpriteEngine.h"
#include "engine/graphics/jwlImage.h"
#include "engine/graphics/jwlPathObject.h"
#include "engine/graphics/jwlPattern.h"
#include "engine/graphics/jwlStream.h"
#include "game/match3/BoardInfo.h"
#include "game/match3/BoardObjective.h"
#include "game/match3/BoardTab.h"
#include "game/match3/LevelStatistics.h"
#include "game/match3/Match3Types.h"
#include "game/match3/PlayLevelStatistics.h"
#include "game/match3/ValorSobeDesce.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TMatch3Engine;
class TRandom;
class TBoardToken;
class TBoardObject;
class TBoardTokenHint;
class TBoardSprite;
class TPlayer;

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

  // [SECTION] Grid (BoardTabs.cpp, BoardBorderPieces.cpp, BoardStatistics.cpp)
  // Drops every sprite of the board and builds TotalColunas x TotalLinhas invisible cells.
  void CreateBoardTabs();
  TBoardStatistics GetBoardStatistics() const;
  // Spawn cells: the top visible cell of every open stretch of a column.
  void CreateSpawns();
  // Frame pieces around the playfield (BoardBorderPieces.cpp).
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

  // [SECTION] Play (BoardFrame.cpp, BoardSwap.cpp, BoardFocus.cpp)
  // One frame of the board's work, in its fixed order; dt in seconds.
  virtual void doMove(float dt);
  // The input of the current play mode; the play board runs it.
  virtual void ControlaLogica() {}
  // Stores the mode and gives every token the kind it shows in that mode.
  void SetMatchMode(TMatchMode mode);
  // Starts a swap of two objects (or the swap back when goingBack).
  void SwapObjetos(TBoardObject* a, TBoardObject* b, bool goingBack);
  // Accepted only for an open, unlocked cell whose object may take the focus; otherwise the focus is empty.
  void SetTabEmFoco(TBoardTab* tab);
  bool getPodeMover() const;
  bool getJogando() const { return FLevelStatus == lsPlaying; }
  bool PodeJogarAgora() const { return FLevelStatus != lsStart && FLevelStatus != lsCompleted; }
  // Every token glows in a wave from the top-left.
  void GlowTudo();

  // [SECTION] Rules (BoardLogic*.cpp): what the frame calls, each file named by its responsibility.
  // Matching (BoardLogicMatch.cpp). In swap mode: how many other tokens stand in lines with the token
  // at the cell; with executa the match is cleared, led by the token at the crossing of two lines.
  int32_t VerificaCombinacao(int32_t coluna, int32_t linha, bool executa);
  // Same picture; in pop and chain modes a power-up token matches any.
  bool TokensCombinam(const TBoardObject* objeto, const TBoardToken* token) const;
  // Clears the leader and its CombinandoCom: score, every token's FazMatch, the match count.
  void ExecutaMatch(TBoardToken& lider);
  // 10 + 10 per other token at the leader, and the gold-token count when the player owns that kind.
  void TokensGanhaScoreGold(TBoardToken& lider);
  // One executed match: the level's match count and power-up charge; the hint fades.
  void ContaMatch();
  // Points of kinds 1..3 go to the level score; kinds 4 and 5 are shown only.
  void AdicionaScore(float pontos, int32_t tipo, float x, float y);
  // A token of this kind has left the board: the token objectives count it.
  void ContaTokenColetado(int32_t tipo);

  // Gravity and spawning (BoardLogicGravity.cpp, BoardLogicSpawn.cpp).
  void VerificaQuedas();
  void DerrubaObjeto(TBoardObject& objeto, TBoardTab& destino);
  // No cell below in the column is visible, unlocked and not a padlock cell.
  bool ChegouAoFundo(const TBoardTab& tab) const;
  // New tokens (or late chests) in empty spawn cells; with fill, in every empty cell, then the first-fill
  // adjustment of the mode.
  void VerificaSpawn(bool fill);
  // The kind of a new token (ChangeTipo).
  int32_t SorteiaTipoNovoToken();
  // The cell above is a spawn cell holding an imprisoned token.
  bool TemSpawnPresoNaLinhaDeCima(const TBoardTab& tab) const;
  // A chest flagged on the cell enters here when its turn has come; false when a token should enter.
  bool CriaChestSePuder(TBoardTab& tab);
  // The help kind is redrawn every 10 s.
  void ControlaTokenAjuda(float dt);
  // First fill in swap mode: no line of three of one key region is left where the kinds allow it.
  void TrocaRepetidos();
  // First fill in pop and chain modes: random corners of three free tokens take one kind.
  void TrocaParaMaisMatchs();
  // The periodic match re-check of every object and the hint timer.
  void ControlaTickCounts(float dt);

  // Possible moves, hints and pop groups (BoardLogicHint.cpp, BoardLogicPop.cpp).
  // Looks for a move; unless testOnly, shows it. Returns FTemAlgumMovimentoValido.
  virtual bool MostraHint(bool testOnly);
  // A swap that makes a line: Livre and Par are neighbours to exchange; the hint points from (HintX, HintY).
  struct TJogadaSwap {
    TBoardToken *Livre, *Par;
    TBoardTokenHintPosition Direcao;
    float HintX, HintY;
  };
  // The swap patterns around the cell (x, y), first match only.
  std::optional<TJogadaSwap> JogadaSwapEm(int32_t x, int32_t y) const;
  // The first swap found over the board, scanned from either end at random, as the hint looks for one.
  std::optional<TJogadaSwap> ProcuraJogadaSwap() const;
  bool Combina(const TBoardToken* a, const TBoardToken* b, const TBoardToken* c) const;
  bool PodeCriarHintAqui(const TBoardToken* token) const;
  void CriaHint(TBoardTokenHintPosition direcao, float x, float y);
  // The current hint fades out.
  void HintSome();
  // Sparkle ("hint") on the cell.
  void BrilhaComParticula(const TBoardTab& tab);
  // Pop groups of 3 or more available; 0 in swap mode.
  virtual int32_t PopChainMatchsPossiveis();
  // The group of the token: itself first, then every connected token that can combine and matches it; the
  // fill does not spread from a power-up.
  std::vector<TBoardToken*> GrupoPop(TBoardToken& primeiro);
  // Flood fill from the cell into lista (whose first token sets the picture to match).
  void VerificaPopCombinacao(std::vector<TBoardToken*>& lista, TBoardTab* tab);

  // Shuffle and rest (BoardLogicShuffle.cpp).
  void FazShuffle();
  void SwapObjetosShuffle(TBoardObject& a, TBoardObject& b);
  // Reshuffles a board without moves and asks the engine's host to show its window (the play board also puts
  // its next rest test 26 s away).
  virtual void NoMovesLeft();
  bool TaTudoParado() const;

  // Obstacles, keys and chests (BoardLogicObstacle.cpp, BoardLogicKeyChest.cpp); explosions (BoardExplode.cpp).
  // Key n delivered: its region joins the playfield.
  void SetKey(int32_t key, bool entregue);
  // Key n opens its region: the key is delivered, its padlock (if the level has one) becomes a plain cell,
  // and the frame and the spawn cells follow the new playfield.
  void AbreRegiao(int32_t key, TBoardTab* padlock);
  // Chest objects standing on cells.
  int32_t ChestsNoBoard() const;
  // The sparkle of the last special tiles every 15 s.
  void ControlaBrilhoSpecialToken(float dt);
  // The cell exists, is visible, unlocked and not a padlock cell.
  bool TabPodeExplodir(int32_t coluna, int32_t linha) const;
  // Sends an explosion from the origin to the cell when it may explode, holding the object there.
  void ExplodeSePuder(const TBoardTab& origem, int32_t coluna, int32_t linha, const std::string& particula = "",
                      const std::string& particulaExplode = "");

  // Power-ups (BoardPowerUpUse.cpp). Arms a tool; bpNone disarms it and forgets the button's state of this frame.
  void SetActivePowerup(TBoardPowerUpType tool);
  // The armed tool, used on the cell as the cell's update does while the button is held on it.
  void UsaPowerUp(TBoardTab& tab);
  // A tool, a power-up explosion or an exploding power-up token is still at work.
  bool PowerUpsEmAcao() const;
  // A token hit by a power-up is scored as a match of its own.
  void PontuaAcerto(TBoardObject& objeto);

  // Level end (BoardLevelEnd.cpp). Adds dt to the played time; in timed play the time stops at the level
  // time, which shows "formTimeOver" and stops the board.
  void ContaTempoJogado(float dt);
  // The player plays against the clock.
  bool JogoCronometrado() const;
  // Once the objectives are complete, the level is completed after 1 s of rest; until the board stops, play
  // goes on in lsCompletedWaitingStopEverything.
  void VerificaSeCompletouLevel(float dt);
  // Ends the level: awards, score, gold and level to the profile, the results to the level screen, a save.
  // Only the first call counts.
  void CompletouLevel();

  // The token belongs to the pop group or the chain under the cursor (the play board knows them).
  virtual bool TokenNaSelecao(const TBoardToken& /*token*/) const { return false; }

  // Effects and the player (BoardLogicEffects.cpp), through the engine's host; silent without one.
  void TocaSfx(const std::string& name, float x = 0, float y = 0) const;
  // An effect that nobody owns, in the engine's front manager.
  void AdicionaParticulasFrente(std::string_view effect, std::string_view image, float x, float y) const;
  // The active player, or null.
  TPlayer* Jogador() const;
  // A new effect of this board on a layer of its sprite list, which owns it.
  template <class TEffect>
  TEffect* CriaEfeito(int32_t layer) {
    auto* efeito = static_cast<TEffect*>(FBoardSprites.AddSprite(std::make_unique<TEffect>(nullptr, 0), layer));
    efeito->FBoard = this;
    return efeito;
  }

  // [SECTION] Drawing (BoardDraw.cpp): the back pass, then the front pass, of every board sprite.
  virtual void doDraw();
  int32_t DrawLayer() const { return FDrawLayer; }
  // Screen area outside which cells are not drawn: the design space widened by one cell.
  TRectf VisibleArea() const;

  // [SECTION] Level file (LevelFile.cpp): everything after the level-type byte.
  void LoadLevel(TJWLReader& reader);
  void SaveLevel(TJWLWriter& writer);

  // Fade-in of the board when a level starts: alpha 0 to 1 over 1 s; play starts when it ends.
  TPathObject FAparecendoPath{false, ipLinear};
  // The frame time of the current frame, read by every board sprite in its update.
  float BoardMoveCount = 0;
  TPlayLevelStatistics FPlayLevelStatistics;
  TBoardTokenHint* FHint = nullptr;  // in the sprite list; cleared when it goes
  std::vector<TBoardSprite*> FFoguetesAtivos;  // chest release animations running, in the sprite list
  float FObstaculoTime = 0;
  float FPrecisaHintTime = 0;
  TValorSobeDesce FEscalaFoco{1.0f, 1.05f, 0.1f};
  TValorSobeDesce FGlowScale{0.0f, 0.6f, 0.8f};
  bool FLoading = false;
  int32_t FSpecialTokenTotal = 0;
  TLevelStatus FLevelStatus = lsStart;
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
  bool FEnchendo = false;
  int32_t FTokenAjuda = 0;
  float FTokenAjudaTickCount = 9.5f;
  bool FPowerUpNeedMouseUp = false;
  TJWLPatternList FUsableTokens;
  std::string FBackgroundName;
  TJWLImage* FImageInterface = nullptr;  // the "gameobjects" atlas, not owned
  bool FLevelCompleted = false;
  int32_t FSpecialTokenAEncontrar = 0;
  TMatch3Engine* FParent = nullptr;
  std::vector<std::vector<TBoardTab*>> FTabs;  // [column][row]; the sprite list owns the cells
  TBoardTab* FTabSelecionado = nullptr;
  float FTickCount = 0;
  float GlowTudoTickCount = 45;
  float GlowSpecialToken = 0;
  TBoardInfo Info;
  // Pictures every cell uses, looked up once per board.
  struct TTabPatterns {
    int32_t Tab = -1, TabFocused = -1, PadLock = -1, PadLockGlow = -1, Special1 = -1, Special2 = -1;
    int32_t Quina1 = -1, Quina2 = -1, Quina3 = -1, Quina4 = -1;
  } FTabPatterns;
  // Cell the appear wave starts from, and whether cells appear one by one during play.
  int32_t OrigemFadeColuna = 0, OrigemFadeLinha = 0;
  bool AparecendoNoMeioDoJogo = false;
  // Tool n (axe, bomb, arrow, spiked bomb) has been used on this board, that is since the level was loaded.
  std::array<bool, 4> UsouPower{};
  TLevelStatistics FLevelStatistics;  // a new one at every load
  bool FTempoEsgotado = false;
  float FCompletouTickCount = 0;  // rest since the objectives were complete

 private:
  // The frame pieces of an empty cell (a changed one appears during play), then the four corners.
  void BordaDaCelula(TBoardTab& tab);
  void EscolheBorda(TBoardTab& tab);
  void QuinasDaCelula(TBoardTab& tab);
  bool VizinhoTem(int32_t coluna, int32_t linha, std::initializer_list<std::string_view> names) const;
  // Usable token names of the file that the atlas knows.
  void LoadUsableTokens(TJWLReader& reader);
  // Objective kinds pairwise different among the usable kinds.
  void SorteiaObjetivos();
  void CheckBoardInfo(size_t bytesLeft) const;

  int32_t FDrawLayer = 0;
};

// The current board of the thread (a tool may play boards on several threads), for the objects that reach it
// without being handed it.
extern thread_local TBoard* FBoard;
extern thread_local TBoard* BoardMestre;
