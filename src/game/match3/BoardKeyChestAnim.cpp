// Key and chest release animations and what happens when they end.
#include "game/match3/BoardKeyChestAnim.h"

#include "engine/graphics/jwlParticle.h"
#include "game/match3/Board.h"
#include "game/match3/BoardPatterns.h"
#include "game/match3/BoardTab.h"
#include "platform/bsl_render2d.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kLinearDesde = 3;  // path key from which the key slides straight into the lock
// This is the clip rectangle relative to the padlock: 25 right, 50 above, 200 square.
constexpr float kClipDx = 25, kClipDy = -50, kClipTamanho = 200;
constexpr float kOuroDepois = 2;      // seconds before the chest's gold text
constexpr int32_t kOuroChest = 1500;

}  // namespace

// The path keys go from the key's cell to 40 right and 5 above the padlock, turn to 45 and hold
// there, slide left onto the padlock, and end with a zero-length key. Key index 3 is the hold
// before the slide.
void TBoardKeyAnimLiberando::Inicia(const TBoardTab& origem, TBoardTab& padlock, int32_t key) {
  FPadLock = &padlock;
  FKey = key;
  FImage = FBoard->FImageInterface;
  FPatternIndex = FBoard->PatternIndex(BoardPattern::kKey);
  const float px = padlock.X, py = padlock.Y;
  auto& keys = FPath.Path.Items;
  keys.Add(1, Vector3f(origem.X, origem.Y, 0), Vector3f(0, 0, 0));
  keys.Add(1, Vector3f(px + 40, py - 5, 0), Vector3f(0, 0, 0));
  keys.Add(0.5f, Vector3f(px + 40, py - 5, 0), Vector3f(0, 0, 45));
  keys.Add(0.5f, Vector3f(px + 40, py - 5, 0), Vector3f(0, 0, 45));
  keys.Add(1, Vector3f(px, py - 5, 0), Vector3f(0, 0, 45));
  keys.Add(0, Vector3f(px, py - 5, 0), Vector3f(0, 0, 45));
  FPath.Reset();
  X = origem.X;
  Y = origem.Y;
  FBoard->TocaSfx("sfx-key-unlock-padlock");
}

void TBoardKeyAnimLiberando::OnProc() {
  // The path advances by the board's frame dt.
  FPath.doMove(FBoard->BoardMoveCount);
  // From the hold onward the path switches to linear, so the slide into the lock runs straight
  // instead of along a cubic curve.
  if (FPath.PathState.Index() >= kLinearDesde) FPath.setInterpolation(ipLinear);
  X = FPath.PathState.Position().X;
  Y = FPath.PathState.Position().Y;
  Angle = FPath.PathState.Rotation().Z;
  // Libera calls Dead, so this runs once, on the frame the path ends.
  if (FPath.PathState.Done()) Libera();
}

void TBoardKeyAnimLiberando::Libera() {
  // The padlock's cell is stored as the fade origin, and the mid-game appearing flag is set,
  // before the region is opened.
  FBoard->OrigemFadeColuna = FPadLock->FColuna;
  FBoard->OrigemFadeLinha = FPadLock->FLinha;
  FBoard->AparecendoNoMeioDoJogo = true;
  FBoard->AbreRegiao(FKey, FPadLock);
  Dead();
}

void TBoardKeyAnimLiberando::OnDraw() {
  // The key is only drawn in layer 2, and only with an image and a valid pattern.
  if (FBoard->DrawLayer() != 2 || FImage == nullptr || FPatternIndex < 0) return;
  const bool entrando = FPath.PathState.Index() >= kLinearDesde;
  // While the key slides in, everything left of the padlock's X + 25 is cut away, so the key
  // appears to enter the lock.
  if (entrando)
    scissor_Begin(static_cast<int>(FPadLock->X + kClipDx), static_cast<int>(FPadLock->Y + kClipDy),
                  static_cast<int>(kClipTamanho), static_cast<int>(kClipTamanho), true);
  FImage->Draw(X, Y, FPatternIndex, 1, Angle, 255);
  if (entrando) scissor_End();
}

void TBoardChestAnimLiberando::Inicia(const TBoardTab& tab) {
  FImage = FBoard->FImageInterface;
  FPatternIndex = FBoard->PatternIndex(BoardPattern::kChestClosed);
  FPatternAberto = FBoard->PatternIndex(BoardPattern::kChestOpen);
  X = tab.X;
  Y = tab.Y;
  // Position z carries the scale.
  FPath.Path.Items.Add(1, X, Y, 0.5f);
  FPath.Path.Items.Add(1, X, Y + 50, 0.5f);
  FPath.Path.Items.Add(0, X, Y + 50, 1.0f);
  FPath.Reset();
  // The open chest stays white for one key, then its alpha fades to 0.
  FPath2.Path.Items.Add(1, Vector3f(X, Y + 50, 1), clrWhite);
  FPath2.Path.Items.Add(1, Vector3f(X, Y + 50, 1), clrWhite);
  FPath2.Path.Items.Add(0, Vector3f(X, Y + 50, 1), Color4f(1, 1, 1, 0));
  FPath2.Reset();
}

void TBoardChestAnimLiberando::OnProc() {
  const float dt = FBoard->BoardMoveCount;
  FTempo += dt;
  // The gold is shown once, 2 s after start, whichever phase the chest is in. Type 5 only displays
  // the number, because AdicionaScore adds to the score only for types up to 3.
  if (!FMostrouGold && FTempo >= kOuroDepois) {
    FMostrouGold = true;
    FBoard->AdicionaScore(kOuroChest, 5, X, Y);
  }
  if (!FAberto) {
    FPath.doMove(dt);
    X = FPath.PathState.Position().X;
    Y = FPath.PathState.Position().Y;
    FScale = FPath.PathState.Position().Z;
    // When the closed path ends, the chest switches to open and bursts particles. It returns, so
    // the fade starts on the next frame.
    if (!FPath.PathState.Done()) return;
    FAberto = true;
    FBoard->AdicionaParticulasFrente("chestgold", "particles", X + 25, Y + 25);
    return;
  }
  FPath2.doMove(dt);
  // The path alpha is clamped to 0..1 and scaled. For example, 0.5 gives lround(127.5) = 128.
  Alpha = static_cast<int32_t>(std::lround(255 * std::clamp(FPath2.PathState.Color().Alpha, 0.0f, 1.0f)));
  if (FPath2.PathState.Done()) Dead();
}

void TBoardChestAnimLiberando::OnDraw() {
  if (FBoard->DrawLayer() != 2 || FImage == nullptr) return;
  const int32_t pattern = FAberto ? FPatternAberto : FPatternIndex;
  // A pattern that was not found (-1) is skipped.
  if (pattern >= 0) FImage->Draw(X, Y, pattern, FScale, 0, Alpha);
}

void TBoardChestAnimLiberando::OnFree() {
  auto& lista = FBoard->FFoguetesAtivos;
  // Every entry equal to this is removed. If it is absent, nothing happens.
  lista.erase(std::remove(lista.begin(), lista.end(), this), lista.end());
}
