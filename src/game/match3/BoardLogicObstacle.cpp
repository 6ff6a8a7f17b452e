// Fixed obstacles taking hits: rock and box stages, the box-bomb that lights a bomb, and what each yields.
#include "game/match3/Board.h"
#include "game/match3/BoardBomb.h"
#include "game/match3/BoardObstacle.h"
#include "game/match3/BoardTab.h"
#include "game/progress/game_player.h"

namespace {

// Offset added to the cell's X and Y to place the particles.
constexpr float kCentro = 25;
constexpr float kPontos = 50;
constexpr int32_t kPopUpObstaculo = 3;
constexpr int32_t kObjectLayer = 0;
constexpr float kBombaAparece = 0.2f;  // five times slower than a token

}  // namespace

// The flag is ignored; a hit counts only on an open cell that is not a padlock.
void TBoardTokenQuebra::Explode(bool /*quebraLaterais*/) {
  if (FAnexadoEm != nullptr && FAnexadoEm->LiberadoKey() && FAnexadoEm->FTipo != btPadLock) Quebra();
}

void TBoardTokenQuebra::Quebra() {
  if (Kill || FAnexadoEm == nullptr || !FAnexadoEm->LiberadoKey()) return;
  QuebraAnimacao();
  // Each hit moves to the next stage; when the board has a picture for that stage, the obstacle
  // stays with the new picture, and only when there is none (a negative index) does it score and
  // die.
  ++Number;
  const int32_t estagio = FBoard->PatternIndex(StagePatternName());
  if (estagio >= 0) {
    FPatternIndex = estagio;
    FPrimeiroUpdate = true;  // the new picture is taken in the next update
    return;
  }
  FBoard->AdicionaScore(kPontos, kPopUpObstaculo, FAnexadoEm->X, FAnexadoEm->Y);
  Dead();
}

void TBoardRock::QuebraAnimacao() {
  const float x = FAnexadoEm->X, y = FAnexadoEm->Y;
  FBoard->AdicionaParticulasFrente("rockdust", "particles", x + kCentro, y + kCentro);
  FBoard->AdicionaParticulasFrente("rock", "particlesexplode", x + kCentro, y + kCentro);
  FBoard->TocaSfx("sfx-breaking-rock-tile", x, y);
  if (TPlayer* jogador = FBoard->Jogador()) jogador->SetBreakRock(jogador->BreakRock() + 1);
}

void TBoardRock::Dead() {
  // FContado makes the objective count once even if Dead runs more than once.
  if (!FContado) ++FBoard->FBoardObjective.FRock;
  FContado = true;
  TBoardTokenPresoQuebra::Dead();
}

void TBoardBox::QuebraAnimacao() {
  FBoard->AdicionaParticulasFrente("box", "particlesexplode", FAnexadoEm->X + kCentro, FAnexadoEm->Y + kCentro);
  FBoard->TocaSfx("sfx_box_breaking");
  if (TPlayer* jogador = FBoard->Jogador()) jogador->SetBreakBox(jogador->BreakBox() + 1);
}

void TBoardBox::Dead() {
  if (!FContado) ++FBoard->FBoardObjective.FBox;
  FContado = true;
  TBoardTokenPresoQuebra::Dead();
}

// The box-bomb does not die here: CriaBomb marks it dying and detaches it, and the FMorrendo test
// keeps a second hit from lighting a second bomb.
void TBoardBoxBomb::Quebra() {
  if (Kill || FMorrendo || FAnexadoEm == nullptr || !FAnexadoEm->LiberadoKey()) return;
  QuebraAnimacao();
  FBoard->AdicionaScore(kPontos, kPopUpObstaculo, FAnexadoEm->X, FAnexadoEm->Y);
  FAnexadoEm->CriaBomb();
}

void TBoardTab::CriaBomb() {
  // The old object fades out off the cell, leaving the cell free for the bomb.
  if (FBoardObject != nullptr) {
    TBoardObject* anterior = FBoardObject;
    anterior->FMorrendo = true;
    anterior->Desanexa();
  }
  auto* bomba = CriaObjeto<TBomb>(kObjectLayer);
  bomba->FAparecendoSpeed = kBombaAparece;
  FBoard->TocaSfx("sfx-fuse-bomb", X, Y);
}
