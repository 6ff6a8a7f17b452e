// A token's part in the rules: clearing it or breaking its prison, its readiness to match, its update
// (focus effect, kind in pop and chain modes) and the glow sweep drawn over it.
#include "game/match3/Board.h"
#include "game/match3/BoardPatterns.h"
#include "game/match3/BoardTab.h"
#include "game/match3/BoardToken.h"
#include "game/progress/game_player.h"
#include "platform/bsl_render2d.h"

#include <algorithm>
#include <cmath>

namespace {

// Offset added to a cell's X and Y to place the particles of a match or a broken prison.
constexpr float kJanelaPrisao = 2;  // seconds in which a token whose prison just broke dies outright
constexpr float kCentroCelula = 25;
// Height in pixels of the glow band, which runs from FGlowPos to FGlowPos + 10 in the token's box.
constexpr float kFaixaGlow = 10;
// Size of the token's box: the band is clipped to rows 0 to 50, and the drawn area is 50 wide.
constexpr float kCaixaGlow = 50;

}  // namespace

// Stricter than readiness to fall: the token must sit on a cell whose key region is open and which
// is not a padlock cell.
bool TBoardToken::GetPodeFazerCombinacao() const {
  return VerificaCondicoesPodeCair() && FAnexadoEm != nullptr && FAnexadoEm->LiberadoKey() &&
         FAnexadoEm->FTipo != btPadLock;
}

// The hint timer and the match sound fire on every call. Only a token that starts dying here
// returns true; a held token loses one prison stage and returns false.
bool TBoardToken::FazMatch(bool quebraLaterais) {
  FBoard->FPrecisaHintTime = 0;
  FBoard->TocaSfx("sfx_match", X, Y);
  // SetMorrendo counts the collected kind, so a token already dying is not counted twice.
  if (FMorrendo) return false;
  // A token still held dies anyway if its cell's prison broke less than kJanelaPrisao seconds ago,
  // so a second match in that window skips the stages left.
  if (!Preso() || (FAnexadoEm != nullptr && FAnexadoEm->QuebrouPreso > 0)) {
    if (FAnexadoEm != nullptr) FAnexadoEm->QuebraSpecialTokenSeTiver();
    if (quebraLaterais) QuebraLaterais();
    // Locking the token on its cell makes it neither ready to fall nor to swap, and drops its
    // focus effect, while it dies.
    FTravadoNoTab = true;
    TravadoNoTabTickCount = 0;
    SetMorrendo();
    return true;
  }
  QuebraPrisao();
  return false;
}

// Advances the trailing digit of a non-empty prison pattern: a name ending in '2' becomes the same
// name ending in '3', and '9' wraps to '0'.
void TBoardToken::QuebraPrisao() {
  const bool gelo = FPresoPattern.starts_with(BoardPattern::kIceBase);
  std::string proximo = FPresoPattern;
  const char ultimo = proximo.back();
  const int32_t estagio = ultimo >= '0' && ultimo <= '9' ? ultimo - '0' : 0;
  proximo.back() = static_cast<char>('0' + (estagio + 1) % 10);
  if (FAnexadoEm != nullptr) {
    const float x = FAnexadoEm->X, y = FAnexadoEm->Y;
    FBoard->AdicionaParticulasFrente(gelo ? "ice" : "chain", "particlesexplode", x + kCentroCelula, y + kCentroCelula);
    FBoard->TocaSfx(gelo ? "sfx-breaking-ice-tile" : "sfx_chain_breaking", x, y);
    // Opens the window in which the next match kills the token outright.
    FAnexadoEm->QuebrouPreso = kJanelaPrisao;
  }
  // While the atlas has the next stage, the token stays held at it; otherwise the prison is gone.
  if (FBoard->PatternIndex(proximo) >= 0) {
    SetPresoPattern(proximo);
    return;
  }
  TPlayer* jogador = FBoard->Jogador();
  // Ice counts on its last break whatever its stage. A chain counts only when the next name would
  // be stage kChainStages + 1, that is, after its last stage. Any other pattern is cleared
  // uncounted.
  if (gelo) {
    ++FBoard->FBoardObjective.FIce;
    FBoard->AdicionaScore(50, 2, X, Y);
    if (jogador != nullptr) jogador->SetBreakIce(jogador->BreakIce() + 1);
  } else if (proximo == BoardPattern::Numbered(BoardPattern::kChainBase, BoardPattern::kChainStages + 1)) {
    ++FBoard->FBoardObjective.FChain;
    FBoard->AdicionaScore(20, 2, X, Y);
    if (jogador != nullptr) jogador->SetBreakChain(jogador->BreakChain() + 1);
  }
  // An empty pattern releases the token.
  SetPresoPattern("");
}

// Each call counts the token's kind once more; FazMatch calls it only for a token not yet dying.
void TBoardToken::SetMorrendo() {
  FMorrendo = true;
  if (FAnexadoEm != nullptr)
    FBoard->AdicionaParticulasFrente("match", "particles", FAnexadoEm->X + kCentroCelula, FAnexadoEm->Y + kCentroCelula);
  FBoard->ContaTokenColetado(FTipo);
}

// The player's match count rises on every hit, whether the token died, only lost a prison stage,
// or was already dying.
void TBoardToken::Explode(bool quebraLaterais) {
  FazMatch(quebraLaterais);
  if (TPlayer* jogador = FBoard->Jogador()) jogador->SetMatchs(jogador->Matchs() + 1);
}

// FCombinando holds only until the next update starts.
void TBoardToken::ComecaUpdate() {
  TBoardObject::ComecaUpdate();
  FCombinando = false;
}

void TBoardToken::VerificaMatch() {
  if (FAnexadoEm != nullptr) FBoard->VerificaCombinacao(FAnexadoEm->FColuna, FAnexadoEm->FLinha, true);
}

void TBoardToken::TerminaUpdate() {
  // The focus effect shows on the selected cell or on a member of the pop group or the chain,
  // never on a token locked for dying.
  FEfeitoFoco = !FTravadoNoTab && FAnexadoEm != nullptr &&
                (FAnexadoEm == FBoard->FTabSelecionado || FBoard->TokenNaSelecao(*this));
  // A token with no kind (-1) takes FTipoPopChain at the end of its update.
  if (FTipo == -1) SetTipo(FTipoPopChain);
  if (FEmMovimento || FShufflePath) FBoard->FTemAlgumMovimentoValido = true;
}

// Brightness rises as g + 10 for g between -10 and 25, then falls as 25 - g: at g = 20 with alpha
// 255 and an opaque cell, a = 30 + 30 = 60; at g = 45, a = 30 - 20 = 10.
void TBoardToken::DrawGlow(int32_t alpha) const {
  // At or below -1000 there is no sweep; a missing image or pattern draws nothing.
  if (FGlowPos <= -1000 || FImage == nullptr || FPatternIndex < 0) return;
  const float g = FGlowPos;
  const float brilho = g > -kFaixaGlow && g < 25 ? g + kFaixaGlow : 25 - g;
  const float celula = FAnexadoEm != nullptr ? FAnexadoEm->FAlpha : 255.0f;
  // Both the passed alpha and the cell's alpha scale the result as fractions of 255.
  const auto a = static_cast<int32_t>(std::lround(static_cast<float>(alpha) / 255 * (30 + brilho) * celula / 255));
  if (a <= 0) return;
  // Only the part of the band inside the token's box is drawn.
  const float topo = std::max(g, 0.0f), fundo = std::min(g + kFaixaGlow, kCaixaGlow);
  if (fundo <= topo) return;
  // The rows from topo to fundo of the pattern, drawn at Y + topo so they stay aligned with the
  // token underneath.
  const TRecti area = Recti(0, static_cast<int32_t>(topo), static_cast<int32_t>(kCaixaGlow), static_cast<int32_t>(fundo));
  fx_SetBlendMode(FX_BLEND_ADD);
  FImage->DrawArea(static_cast<int32_t>(X), static_cast<int32_t>(Y + topo), area, FPatternIndex, 0xFFFFFF,
                   static_cast<uint8_t>(std::min(a, 255)));
  // Restores normal blending so later draws are not added.
  fx_SetBlendMode(FX_BLEND_NORMAL);
}
