// TBoardM3: the play board: the per-frame work of a level in play and the mouse protocols of the three play
// modes (swap, pop, chain), with the drawing of the pop group and the chain under the cursor.
#pragma once

#include "game/match3/Board.h"
#include "game/match3/ValorSobeDesce.h"

#include <cstdint>
#include <vector>

class TBoardToken;
class TMatch3GameMouse;

class TBoardM3 : public TBoard {
 public:
  TBoardM3(TMatch3Engine* parent, int32_t width, int32_t height, int32_t tabWidth, int32_t tabHeight,
           int32_t offSetX, int32_t offSetY);

  // The board's frame, then the rest timer (hint test, reshuffle), spawning and the arrows' wobble.
  void doMove(float dt) override;
  // The board, then the pop group and the chain drawn again over it.
  void doDraw() override;
  // Counts a release that was awaited, then runs the protocol of the current mode.
  void ControlaLogica() override;
  // The reshuffle also puts the next rest test 26 s away.
  void NoMovesLeft() override;
  bool TokenNaSelecao(const TBoardToken& token) const override;

  // A token of the pop group or of the chain. The sprite list may free a token between two frames, so a
  // token is looked at only while the cell it was taken on still holds it.
  struct TElo {
    TBoardTab* Tab = nullptr;
    TBoardToken* Token = nullptr;
    bool Valido() const;
  };

  int32_t PrecisaSoltarDedo = 0;  // button releases still awaited before a new selection
  bool MouseDownFazendoChain = false;
  TValorSobeDesce FlechaAnim{-3.0f, 3.0f, 0.5f};
  float NoMovesLeftTickCount = 0;  // time the board has been at rest
  bool NoMovesLeftShuffleVoando = false;  // a reshuffle's tokens have not come to rest yet
  std::vector<TElo> PopList;
  std::vector<TElo> ChainList;

 private:
  // [SECTION] Protocols (BoardM3Swap.cpp, BoardM3Pop.cpp, BoardM3Chain.cpp)
  void ControlaLogicaSwap();
  void ControlaLogicaPop();
  void ControlaLogicaChain();
  // The chain is executed when a drag ends or the button comes up; false when neither happened.
  bool TerminaChain();
  void ComecaOuEstendeChain(TBoardToken& focado);
  // Clears a pop group or a chain as one match led by the token at lider.
  void ExecutaGrupo(const std::vector<TElo>& grupo, size_t lider);
  // Ends the chain before its first token that the board has let go of (or that is dying), so it stays a
  // path of neighbours.
  void CortaChainNoPrimeiroInvalido();
  int32_t IndiceNaChain(const TBoardToken* token) const;

  // [SECTION] Rest timer (BoardM3.cpp)
  void ControlaParado(float dt);

  // [SECTION] Drawing (BoardM3Draw.cpp)
  void DesenhaSelecao(const std::vector<TElo>& lista) const;
  void DesenhaSetas() const;

  const TMatch3GameMouse& Mouse() const;
  TBoardToken* TokenEmFoco() const;
};

// Orthogonal neighbours on the grid.
bool EstaDoLado(const TBoardTab& a, const TBoardTab& b);
