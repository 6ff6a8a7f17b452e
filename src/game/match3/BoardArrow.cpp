// The arrow's flight, its hits and its fire.
#include "game/match3/BoardArrow.h"

#include "engine/graphics/jwlParticle.h"
#include "game/match3/Board.h"
#include "game/match3/BoardObject.h"
#include "game/match3/BoardTab.h"
#include "game/match3/InterfacePatterns.h"
#include "game/match3/Match3Engine.h"

#include <cmath>

namespace {

constexpr float kVelocidade = 250;  // pixels per second
constexpr float kMeioDaLinha = 25;
constexpr float kFogoInicioX = 25, kFogoInicioY = 30;
constexpr float kFogoX = 32, kFogoY = 20;
// The arrow is removed once FX passes beyond either of these bounds.
constexpr float kSaiEsquerda = -100, kSaiDireita = 1124;

}  // namespace

// Any negative direcao becomes -1 and anything else, zero included, becomes +1. FX/FY keep the
// float position that OnProc advances, and X/Y mirror it for drawing.
void TFlecha::Inicia(TBoardTab& origem, int32_t direcao) {
  FOrigem = &origem;
  FDirecao = direcao < 0 ? -1 : 1;
  FX = X = origem.X;
  FY = Y = origem.Y;
  UsaPatternInterface(InterfacePattern::kArrow);
  AdicionaParticulas("fire", FParticle, "particles", &FBoard->FParent->Particles(), X + kFogoInicioX,
                     Y + kFogoInicioY);
}

TJWLParticleSystem* TFlecha::Fogo() {
  // Once the manager's system is no longer Alive, the pointer is dropped so that later frames stop
  // touching it.
  if (FParticle != nullptr && !FParticle->Alive) FParticle = nullptr;
  return FParticle;
}

TBoardTab* TFlecha::CelulaSobAFlecha() const {
  const TBoardInfo& info = FBoard->Info;
  // floor keeps positions left of OffSetX on negative columns. With OffSetX 100 and TabWidth 50,
  // FX 150 gives column 1 and FX 149.9 gives column 0.
  const auto coluna = static_cast<int32_t>(std::floor((FX - static_cast<float>(info.OffSetX)) / info.TabWidth));
  return FBoard->Tab(coluna, FBoard->YToBoardY(FY + kMeioDaLinha));
}

void TFlecha::AcertaSePuder(TBoardTab* tab) {
  // Only the most recently hit cell is remembered, which is enough to keep the arrow from hitting
  // the cell it is still over again on later frames.
  if (tab == nullptr || tab == AUltimoBoardTabMatou || !tab->FVisible || !tab->LiberadoKey()) return;
  TBoardObject* objeto = tab->FBoardObject;
  if (objeto == nullptr || objeto->Kill || objeto->FMorrendo || !objeto->PodeSerMorto()) return;
  AUltimoBoardTabMatou = tab;
  FBoard->PontuaAcerto(*objeto);
  objeto->Explode(false);
}

void TFlecha::OnProc() {
  const float dt = FBoard->BoardMoveCount;
  // The hit test runs before the move, so on the first frame the cell at the launch position is
  // tested.
  AcertaSePuder(CelulaSobAFlecha());
  FX += kVelocidade * dt * static_cast<float>(FDirecao);
  X = FX;
  if (TJWLParticleSystem* fogo = Fogo()) {
    fogo->Position = Vector3f(FX + kFogoX, FY + kFogoY, 1);
    fogo->Update(dt);
  }
  if (FX < kSaiEsquerda || FX > kSaiDireita) Dead();
}

void TFlecha::OnDraw() {
  if (FBoard->DrawLayer() != 2) return;
  // This reads FParticle directly rather than through Fogo, so drawing never clears the pointer.
  if (TJWLParticleSystem* fogo = FParticle; fogo != nullptr && fogo->Alive) fogo->Render();
  // A left-flying arrow is drawn turned by 180 degrees.
  DesenhaPattern(1, FDirecao < 0 ? 180.0f : 0.0f, 255);
}

void TFlecha::OnFree() {
  // The manager takes the fire back once its particles are gone.
  if (TJWLParticleSystem* fogo = Fogo()) fogo->Active = false;
}
