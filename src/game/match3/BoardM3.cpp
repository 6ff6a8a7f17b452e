// The play board: its frame after the board's own, the rest timer, and what the three protocols share.
#include "game/match3/BoardM3.h"

#include "game/match3/BoardToken.h"
#include "game/match3/Match3Engine.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The board looks for a move once it has been at rest this long.
constexpr float kTempoParadoTesta = 6;
// Puts the next test 26 s of rest after a reshuffle.
constexpr float kTempoAposShuffle = -20;
constexpr float kTempoAparecer = 1;

}  // namespace

TBoardM3::TBoardM3(TMatch3Engine* parent, int32_t width, int32_t height, int32_t tabWidth, int32_t tabHeight,
                   int32_t offSetX, int32_t offSetY)
    : TBoard(parent, width, height, tabWidth, tabHeight, offSetX, offSetY) {
  FAparecendoPath.AddKey(Vector3f(0, 0, 0), Vector3f(0, 0, 0), Color4f(1, 1, 1, 0), kTempoAparecer);
  FAparecendoPath.AddKey(Vector3f(0, 0, 0), Vector3f(0, 0, 0), Color4f(1, 1, 1, 1), 0);
  FAparecendoPath.Reset();
}

bool TBoardM3::TElo::Valido() const { return Tab != nullptr && Token != nullptr && Tab->FBoardObject == Token; }

void TBoardM3::doMove(float dt) {
  TBoard::doMove(dt);
  ControlaParado(dt);
  if (getPodeMover()) VerificaSpawn(false);
  FlechaAnim.doMove(dt);
}

void TBoardM3::ControlaParado(float dt) {
  if (!getJogando() || !TaTudoParado()) {
    // The wait a reshuffle sets lasts through the flight of the shuffled tokens and what it sets off.
    if (!NoMovesLeftShuffleVoando) NoMovesLeftTickCount = 0;
    return;
  }
  NoMovesLeftShuffleVoando = false;
  NoMovesLeftTickCount += dt;
  if (NoMovesLeftTickCount <= kTempoParadoTesta) return;
  NoMovesLeftTickCount = 0;
  if (!MostraHint(true)) NoMovesLeft();
}

void TBoardM3::ControlaLogica() {
  if (PrecisaSoltarDedo > 0 && Mouse().Up()) --PrecisaSoltarDedo;
  switch (FMatchMode) {
    case mmSwap: ControlaLogicaSwap(); break;
    case mmPop: ControlaLogicaPop(); break;
    case mmChain: ControlaLogicaChain(); break;
    case mmNone: break;
  }
}

void TBoardM3::ExecutaGrupo(const std::vector<TElo>& grupo, size_t lider) {
  TBoardToken& liderToken = *grupo[lider].Token;
  liderToken.CombinandoCom.clear();
  for (size_t i = 0; i < grupo.size(); ++i)
    if (i != lider) liderToken.CombinandoCom.push_back(grupo[i].Token);
  ExecutaMatch(liderToken);
}

void TBoardM3::NoMovesLeft() {
  NoMovesLeftTickCount = kTempoAposShuffle;
  NoMovesLeftShuffleVoando = true;
  TBoard::NoMovesLeft();
}

bool TBoardM3::TokenNaSelecao(const TBoardToken& token) const {
  const auto contem = [&token](const std::vector<TElo>& lista) {
    return std::any_of(lista.begin(), lista.end(), [&token](const TElo& elo) { return elo.Token == &token; });
  };
  return contem(PopList) || contem(ChainList);
}

void TBoardM3::CortaChainNoPrimeiroInvalido() {
  const auto invalido = std::find_if(ChainList.begin(), ChainList.end(), [](const TElo& elo) {
    return !elo.Valido() || elo.Token->FMorrendo || elo.Token->Kill;
  });
  ChainList.erase(invalido, ChainList.end());
}

const TMatch3GameMouse& TBoardM3::Mouse() const { return FParent->Mouse(); }

TBoardToken* TBoardM3::TokenEmFoco() const {
  return FTabEmFoco != nullptr ? dynamic_cast<TBoardToken*>(FTabEmFoco->FBoardObject) : nullptr;
}

bool EstaDoLado(const TBoardTab& a, const TBoardTab& b) {
  return std::abs(a.FColuna - b.FColuna) + std::abs(a.FLinha - b.FLinha) == 1;
}
