// A cell's part in the rules: whether it can take a falling object or let one pass, and its special tile.
#include "game/match3/Board.h"
#include "game/match3/BoardTab.h"
#include "game/match3/BoardTileBreak.h"
#include "game/match3/BoardToken.h"
#include "game/progress/game_player.h"

namespace {

constexpr int32_t kEfeitoLayer = 5;

}  // namespace

bool TBoardTab::GetPodeCairAqui() const {
  // Locked cells are passed through, never landed on: the middle of a locked block has no frame piece.
  return FVisible && LiberadoKey() && FBoardObject == nullptr && FBorda1.empty() && FBorda2.empty() &&
         !FTravadoCairCoisas && FTipo == btNormal;
}

bool TBoardTab::GetTemObjetoPodePular() const {
  if (FTipo == btPadLock) return true;
  const auto* token = dynamic_cast<const TBoardToken*>(FBoardObject);
  return token != nullptr && token->Preso();
}

void TBoardTab::QuebraSpecialTokenSeTiver() {
  if (QuebrouPreso > 0 || FTokenSpecial <= 0) return;
  const auto sobreOTab = [this](auto* efeito) {
    efeito->FImage = FBoard->FImageInterface;
    efeito->X = X;
    efeito->Y = Y;
    return efeito;
  };
  if (FTokenSpecial == 1) {
    sobreOTab(FBoard->CriaEfeito<TTileOuroQuebrado>(kEfeitoLayer))->Inicia(TokenSpecial1Index);
    FBoard->AdicionaScore(20, 4, X, Y);
    FBoard->TocaSfx("sfx-collect-gold-tile", X, Y);
    if (TPlayer* jogador = FBoard->Jogador()) jogador->SetGoldenTilesCollected(jogador->GoldenTilesCollected() + 1);
  } else {
    sobreOTab(FBoard->CriaEfeito<TTileLasca>(kEfeitoLayer))->Inicia(TokenSpecial2Index, FBoard->Random());
    FBoard->AdicionaScore(10, 3, X, Y);
    FBoard->TocaSfx("sfx-breaking-metal-tile", X, Y);
  }
  --FTokenSpecial;
  if (FTokenSpecial == 0) ++FBoard->FBoardObjective.FSpecialToken;
}
