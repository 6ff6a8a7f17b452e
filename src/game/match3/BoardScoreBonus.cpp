// The score pop-up: its looks by kind, its flight and its text.
#include "game/match3/BoardScoreBonus.h"

#include "engine/graphics/jwlFont.h"
#include "game/match3/Board.h"
#include "game/match3/Match3Engine.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor4f kOuro{0.94f, 0.67f, 0.31f, 1.0f};
constexpr float kCentroCelula = 25;
constexpr float kSubidaPorVelocidade = 10;  // pixels per second per unit of speed

}  // namespace

// Kinds 1 to 3 differ only in speed. Kind 4 has a negative speed, so it sinks. Kinds 4 and 5 are
// gold and start 10 pixels lower.
bool TScoreBonus::Estilo(int32_t tipo, TEstilo& estilo) {
  switch (tipo) {
    case 1: estilo = {0.7f, clrWhite, 1, 0}; return true;
    case 2: estilo = {0.7f, clrWhite, 2, 0}; return true;
    case 3: estilo = {0.7f, clrWhite, 3, 0}; return true;
    case 4: estilo = {0.7f, kOuro, -2, 10}; return true;
    case 5: estilo = {1.0f, kOuro, 3.5f, 10}; return true;
    default: return false;
  }
}

void TScoreBonus::Inicia(float pontos, const TEstilo& estilo, float x, float y) {
  // Points are rounded half away from zero, so 12.5 shows as "+13".
  FText = "+" + std::to_string(std::llround(pontos));
  FScale = estilo.Scale;
  FColor = estilo.Color;
  FSpeed = estilo.Speed;
  FX = OriginalX = x;
  FY = OriginalY = y + estilo.Descida;
}

void TScoreBonus::OnProc() {
  const float dt = FBoard->BoardMoveCount;
  // Alpha falls from 1 by dt/|Speed| per second, so a pop-up lasts |Speed| seconds. At speed 3 it
  // lasts 3 s and rises 30 pixels per second, 90 pixels in all.
  FAlpha -= dt / std::abs(FSpeed);
  FY -= FSpeed * kSubidaPorVelocidade * dt;
  // It dies only after alpha goes below zero, so its last drawn frame has an alpha at or near 0.
  if (FAlpha < 0) Dead();
}

void TScoreBonus::OnDraw() {
  if (FBoard->DrawLayer() != 2 || Kill) return;
  TJWLFont* fonte = FBoard->FParent->PopUpFont();
  if (fonte == nullptr) return;
  const TVector2i tamanho = fonte->TextExtent(FText);
  // The 25-pixel offset centres the text on a cell. Half of the scaled text width is taken off, so
  // 100 pixels of text at scale 0.7 start 35 pixels left of the centre.
  const float x = FX + kCentroCelula - static_cast<float>(tamanho.X) * FScale / 2;
  const float y = FY + kCentroCelula - static_cast<float>(tamanho.Y) * FScale / 2;
  TColor4f cor = FColor;
  // The min keeps the alpha at most 1.
  cor.Alpha = std::min(1.0f, FAlpha);
  fonte->TextOut(x, y, FText, cor, cor, 0, FScale);
}
