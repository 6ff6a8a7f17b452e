// Explosions sent over the board: which cells may explode, the carrier's flight and its single hit.
#include "game/match3/BoardExplode.h"

#include "engine/graphics/jwlParticle.h"
#include "game/match3/Board.h"
#include "game/match3/Match3Engine.h"
#include "game/match3/BoardTab.h"
#include "game/match3/BoardToken.h"

#include <algorithm>

namespace {

constexpr int32_t kExplodeLayer = 5;
constexpr float kVoo = 0.5f;  // seconds from origin to target
constexpr float kCentro = 25;
// The hit is dealt once the burst drops below this many live particles, before it has fully faded.
constexpr size_t kParticulasParaAcertar = 10;

}  // namespace

bool TBoard::TabPodeExplodir(int32_t coluna, int32_t linha) const {
  const TBoardTab* tab = Tab(coluna, linha);
  // Invisible cells, closed cells, padlocks and positions off the board never receive an
  // explosion.
  return tab != nullptr && tab->FVisible && tab->LiberadoKey() && tab->FTipo != btPadLock;
}

void TBoard::ExplodeSePuder(const TBoardTab& origem, int32_t coluna, int32_t linha, const std::string& particula,
                            const std::string& particulaExplode) {
  if (!TabPodeExplodir(coluna, linha)) return;
  TBoardTab* destino = Tab(coluna, linha);
  // The origin is looked up again by its column and row because Inicia takes a non-const cell.
  CriaEfeito<TBoardPowerUpExplode>(kExplodeLayer)
      ->Inicia(*Tab(origem.FColuna, origem.FLinha), *destino, particula, particulaExplode);
  TBoardObject* objeto = destino->FBoardObject;
  // The target's object is held in its cell, has its hold counter restarted and is flagged as
  // combining while the carrier is on its way.
  if (objeto != nullptr && objeto->PodeSerMorto()) {
    objeto->FTravadoNoTab = true;
    objeto->TravadoNoTabTickCount = 0;
    objeto->FCombinando = true;
  }
}

void TBoardPowerUpExplode::Inicia(TBoardTab& origem, TBoardTab& destino, const std::string& particula,
                                  const std::string& explode) {
  FDestino = &destino;
  FParticulaIndo = particula.empty() ? "powerup" : particula;
  FParticulaExplodindo = explode.empty() ? "powerupexplode" : explode;
  X = origem.X + kCentro;
  Y = origem.Y + kCentro;
  // The path has two keys: a flight of kVoo seconds, then the arrival point with no duration.
  FPath.Path.Items.Add(kVoo, X, Y, 0);
  FPath.Path.Items.Add(0, destino.X + kCentro, destino.Y + kCentro, 0);
  FPath.Reset();
  AdicionaParticulas(FParticulaIndo, FParticle, "particles", &FBoard->FParent->Particles(), X, Y);
}

TJWLParticleSystem* TBoardPowerUpExplode::Viva(TJWLParticleSystem*& system) const {
  // The caller's pointer itself is nulled once the system has died.
  if (system != nullptr && !system->Alive) system = nullptr;
  return system;
}

void TBoardPowerUpExplode::OnProc() {
  const float dt = FBoard->BoardMoveCount;
  if (!FExplodindo) {
    FPath.doMove(dt);
    X = FPath.PathState.Position().X;
    Y = FPath.PathState.Position().Y;
    if (TJWLParticleSystem* p = Viva(FParticle)) {
      p->Position = Vector3f(X, Y, 1);
      p->Update(dt);
    }
    if (!FPath.PathState.Done()) return;
    // On arrival the trail stops emitting and the burst starts where the carrier stands. After
    // this, only the burst is updated.
    FExplodindo = true;
    if (TJWLParticleSystem* p = Viva(FParticle)) p->Active = false;
    FParticle = nullptr;
    AdicionaParticulas(FParticulaExplodindo, FParticleExplode, "particles", &FBoard->FParent->Particles(), X, Y);
  }
  TJWLParticleSystem* explosao = Viva(FParticleExplode);
  if (explosao != nullptr) {
    explosao->Update(dt);
    // FPico keeps the largest particle count seen so far.
    FPico = std::max(FPico, explosao->Particles.size());
  }
  // The burst counts as fading once it has shown particles or stopped emitting.
  const bool apagando = explosao == nullptr || FPico > 0 || !explosao->Active;
  const size_t vivas = explosao != nullptr ? explosao->Particles.size() : 0;
  // Example: a burst that peaked at 40 particles hits on the frame it drops to 9 and is removed at
  // 0. A burst that is still active with no particles shown yet waits. With no live burst, the hit
  // and the removal happen in the same frame.
  if (!JaMatou && apagando && vivas < kParticulasParaAcertar) Mata();
  if (JaMatou && apagando && vivas == 0) Dead();
}

void TBoardPowerUpExplode::Mata() {
  // JaMatou is set before the checks, so Mata runs once per carrier even when the target has no
  // object.
  JaMatou = true;
  TBoardObject* objeto = FDestino->FBoardObject;
  // Two explosions sent to one cell hit a dying token once: it is scored and counted once.
  if (objeto == nullptr || objeto->Kill || objeto->FMorrendo) return;
  FBoard->PontuaAcerto(*objeto);
  objeto->Explode(false);
}

void TBoardPowerUpExplode::OnDraw() {
  // Drawing happens only in the second pass.
  if (FBoard->DrawLayer() != 2) return;
  if (TJWLParticleSystem* p = Viva(FParticle)) p->Render();
  if (TJWLParticleSystem* p = Viva(FParticleExplode)) p->Render();
}

void TBoardPowerUpExplode::OnFree() {
  // The manager takes the systems back once their particles are gone.
  if (TJWLParticleSystem* p = Viva(FParticle)) p->Active = false;
  // Both systems are stopped if they are still alive, whichever phase the carrier was in when
  // freed.
  if (TJWLParticleSystem* p = Viva(FParticleExplode)) p->Active = false;
}
