// The update of every board object: holding, shuffle paths, dying, the pending match check, appearing,
// the end of a swap, moving to its cell, bouncing and the glow sweep.
#include "game/match3/Board.h"
#include "game/match3/BoardObject.h"
#include "game/match3/BoardObstacle.h"
#include "game/match3/BoardTab.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTempoTravado = 1;       // seconds an object stays held
constexpr float kVelocidadeMorte = 5;     // alpha fraction per second: 0.2 s fade
constexpr float kVelocidadeSumir = 2;     // scale per second
constexpr float kVelocidadeAparece = 5;   // alpha fraction per second at appear speed 1
constexpr float kVelocidadeGlow = 50;     // pixels per second
constexpr float kFimGlow = 50;
constexpr float kSemGlow = -1000;
constexpr float kPernaQuica = 0.1f;       // seconds per bounce leg

float AlturaQuica(float queda) {
  if (queda > 150) return 15;
  if (queda > 75) return 10;
  return 5;
}

// Moves from toward to, by stepUp when it has to grow and stepDown when it has to shrink; snaps on arrival.
void Aproxima(float& from, float to, float stepUp, float stepDown) {
  if (from < to) {
    from = std::min(from + stepUp, to);
  } else if (from > to) {
    from = std::max(from - stepDown, to);
  }
}

}  // namespace

void TBoardObject::ComecaUpdate() {
  if (!FPrimeiroUpdate) return;
  FPrimeiroUpdate = false;
  if (FImage != nullptr && FPatternIndex >= 0 && FPatternIndex < FImage->Patterns.Count())
    FPattern = FImage->Patterns.Items(FPatternIndex);
}

void TBoardObject::MarcaParou() {
  FAcabouDeParar = true;
  FVerificaCombinacaoNoProximoFrame = true;
}

void TBoardObject::Dead() {
  Desanexa();
  TBoardSprite::Dead();
}

void TBoardObject::OnProc() {
  const float dt = FBoard->BoardMoveCount;
  ComecaUpdate();
  if (Kill) return;

  if (FTravadoNoTab) {
    TravadoNoTabTickCount += dt;
    if (TravadoNoTabTickCount > kTempoTravado) {
      FTravadoNoTab = false;
      TravadoNoTabTickCount = 0;
    }
  }

  if (FShufflePath) {
    FShufflePath->doMove(dt);
    const TVector3f& p = FShufflePath->PathState.Position();
    X = p.X;
    Y = p.Y;
    FScale = p.Z;
    if (FShufflePath->PathState.Done()) {
      FShufflePath.reset();
      FScale = 1;
      MarcaParou();
    }
    return;
  }

  if (FGlowPos > kSemGlow) {
    FGlowPos += kVelocidadeGlow * dt;
    if (FGlowPos > kFimGlow) FGlowPos = kSemGlow;
  }

  if (FMorrendo) {
    FAlphaAparecendo -= kVelocidadeMorte * dt;
    Alpha = static_cast<int32_t>(std::lround(255 * std::max(FAlphaAparecendo, 0.0f)));
    if (FAlphaAparecendo < 0) Dead();
    return;
  }
  if (FSumindo) {
    FScale -= kVelocidadeSumir * dt;
    if (FScale < 0) Dead();
    return;
  }

  // Not before it is fully shown: a new object cannot match yet.
  if (FVerificaCombinacaoNoProximoFrame && FAlphaAparecendo >= 1 && !GetVaiCair()) {
    FVerificaCombinacaoNoProximoFrame = false;
    VerificaMatch();
    if (Kill || FMorrendo || FAnexadoEm == nullptr) return;
  }

  if (FAlphaAparecendo < 1) {
    FAlphaAparecendo = std::min(FAlphaAparecendo + kVelocidadeAparece * dt * FAparecendoSpeed, 1.0f);
    Alpha = static_cast<int32_t>(std::lround(255 * FAlphaAparecendo));
    MarcaParou();
  }

  if (FFazendoSwapCom != nullptr) ControlaFimSwap();
  if (FAnexadoEm == nullptr) return;

  const float alvoX = FAnexadoEm->X, alvoY = FAnexadoEm->Y;
  const bool estavaFora = X != alvoX || (!FQuicando && Y != alvoY);
  if (!FQuicando) {
    const float antes = Y;
    Aproxima(Y, alvoY, FMoveSpeed.Y * dt, FMoveSpeed.Y * dt);
    FTamanhoQuedaY += Y - antes;
  }
  Aproxima(X, alvoX, FMoveSpeed.X * dt, FMoveSpeed.Y * dt);
  if (estavaFora && X == alvoX && (FQuicando || Y == alvoY)) MarcaParou();

  // Only on its cell: an object whose fade-in ends while it still falls has "just stopped" in mid-air, and a
  // bounce built from the cell would snap it there.
  if (FFazendoSwapCom == nullptr && FAcabouDeParar && FTamanhoQuedaY > 0 && !FQuicando && Y == alvoY &&
      !TemOndeCair()) {
    const float altura = AlturaQuica(FTamanhoQuedaY);
    FQuica = std::make_unique<TPathObject>(false, ipLinear);
    FQuica->Path.Items.Add(kPernaQuica, X, alvoY, 0);
    FQuica->Path.Items.Add(kPernaQuica, X, alvoY - altura, 0);
    FQuica->Path.Items.Add(0, X, alvoY, 0);
    FQuica->Reset();
    FQuicando = true;
    FTamanhoQuedaY = 0;
  }
  if (FQuicando) {
    FQuica->doMove(dt);
    Y = FQuica->PathState.Position().Y;
    if (FQuica->PathState.Done() || TemOndeCair()) {
      FQuicando = false;
      FQuica.reset();
      Y = alvoY;
      MarcaParou();
    }
  }

  if (!FQuicando && X == alvoX && Y == alvoY && FAlphaAparecendo >= 1) {
    FAcabouDeParar = false;
    FEmMovimento = false;
    FTamanhoQuedaY = 0;
  }
  TerminaUpdate();
}

bool TBoardObject::GetVaiCair() const {
  // An object that cannot fall now (fixed, imprisoned, moving) is checked where it stands.
  if (FAnexadoEm == nullptr || FTravadoNoTab || !GetPodeCair()) return false;
  const TBoardTab* abaixo = FBoard->Tab(FAnexadoEm->FColuna, FAnexadoEm->FLinha + 1);
  if (abaixo == nullptr) return false;
  if (abaixo->FBoardObject != nullptr && abaixo->FBoardObject->FEmMovimento) return true;
  return abaixo->GetPodeCairAqui();
}

bool TBoardObject::TemOndeCair() const {
  if (FAnexadoEm == nullptr) return false;
  const int32_t c = FAnexadoEm->FColuna, r = FAnexadoEm->FLinha + 1;
  const auto livre = [this](int32_t coluna, int32_t linha) {
    const TBoardTab* tab = FBoard->Tab(coluna, linha);
    return tab != nullptr && tab->GetPodeCairAqui();
  };
  return livre(c, r) || (c >= 2 && livre(c - 1, r)) || livre(c + 1, r);
}

void TBoardObject::QuebraLaterais() {
  if (FAnexadoEm == nullptr) return;
  const int32_t c = FAnexadoEm->FColuna, r = FAnexadoEm->FLinha;
  for (const auto& [dc, dr] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
    const TBoardTab* tab = FBoard->Tab(c + dc, r + dr);
    if (tab == nullptr || !tab->LiberadoKey() || tab->FTipo == btPadLock) continue;
    if (auto* obstaculo = dynamic_cast<TBoardTokenPresoQuebra*>(tab->FBoardObject)) obstaculo->Quebra();
  }
}
