// A cell's part in the rules: whether it can take a falling object or let one pass, and its special tile.
#include "game/match3/Board.h"
#include "game/match3/BoardSpecialTile.h"
#include "game/match3/BoardTab.h"
#include "game/match3/BoardToken.h"
#include "game/progress/game_player.h"

#include <memory>

namespace {

constexpr int32_t kEfeitoLayer = 5;

}  // namespace

bool TBoardTab::GetPodeCairAqui() const {
  return FVisible && FBoardObject == nullptr && FBorda1.empty() && FBorda2.empty() && !FTravadoCairCoisas &&
         FTipo == btNormal;
}

bool TBoardTab::GetTemObjetoPodePular() const {
  if (FTipo == btPadLock) return true;
  const auto* token = dynamic_cast<const TBoardToken*>(FBoardObject);
  return token != nullptr && token->Preso();
}

void TBoardTab::QuebraSpecialTokenSeTiver() {
  if (QuebrouPreso > 0 || FTokenSpecial <= 0) return;
  auto efeito = FTokenSpecial == 1 ? std::unique_ptr<TBufferSprite>(std::make_unique<TSpecialTileOuro>(nullptr, 0))
                                   : std::unique_ptr<TBufferSprite>(std::make_unique<TSpecialTileLasca>(nullptr, 0));
  auto* sprite = static_cast<TBufferSprite*>(FBoard->FBoardSprites.AddSprite(std::move(efeito), kEfeitoLayer));
  sprite->FBoard = FBoard;
  sprite->FImage = FBoard->FImageInterface;
  sprite->X = X;
  sprite->Y = Y;
  if (FTokenSpecial == 1) {
    static_cast<TSpecialTileOuro*>(sprite)->Inicia(TokenSpecial1Index);
    FBoard->AdicionaScore(20, 4, X, Y);
    FBoard->TocaSfx("sfx-collect-gold-tile", X, Y);
    if (TPlayer* jogador = TBoard::Jogador()) jogador->SetGoldenTilesCollected(jogador->GoldenTilesCollected() + 1);
  } else {
    static_cast<TSpecialTileLasca*>(sprite)->Inicia(TokenSpecial2Index, FBoard->Random());
    FBoard->AdicionaScore(10, 3, X, Y);
    FBoard->TocaSfx("sfx-breaking-metal-tile", X, Y);
  }
  --FTokenSpecial;
  if (FTokenSpecial == 0) ++FBoard->FBoardObjective.FSpecialToken;
}
