// Drawing the pop group and the chain under the cursor over the board, and the arrows along the chain.
#include "game/match3/BoardM3.h"

#include "game/match3/BoardPatterns.h"
#include "game/match3/BoardToken.h"

// The board first, so the highlight and the arrows land on top of it.
void TBoardM3::doDraw() {
  TBoard::doDraw();
  DesenhaSelecao(PopList);
  DesenhaSelecao(ChainList);
  DesenhaSetas();
}

void TBoardM3::DesenhaSelecao(const std::vector<TElo>& lista) const {
  for (const TElo& elo : lista) {
    if (!elo.Valido() || elo.Token->FImage == nullptr) continue;
    const TBoardToken& token = *elo.Token;
    // Each valid member is drawn again additively at a quarter of its alpha, which lightens it.
    token.FImage->Draw(token.X, token.Y, token.FPatternIndex, token.FScale, 0, token.Alpha / 4, 0xFFFFFF, true, dfADD);
  }
}

void TBoardM3::DesenhaSetas() const {
  const int32_t seta = PatternIndex(BoardPattern::kArrow);
  // Without an arrow pattern in the atlas no arrows are drawn.
  if (seta < 0) return;
  const float w = static_cast<float>(Info.TabWidth), h = static_cast<float>(Info.TabHeight);
  const float desvio = FlechaAnim.GetValor();
  // One arrow per consecutive pair, so a chain of n tokens gets n - 1 arrows.
  for (size_t i = 0; i + 1 < ChainList.size(); ++i) {
    const TBoardTab& de = *ChainList[i].Tab;
    const TBoardTab& para = *ChainList[i + 1].Tab;
    float x = de.X, y = de.Y, angulo = 0;
    // Consecutive chain cells are neighbours, so exactly one of column or row differs. The last
    // branch covers the row above, and desvio pushes the arrow along its direction.
    if (para.FColuna > de.FColuna) {
      x += w + desvio;
      y += h / 2;
    } else if (para.FColuna < de.FColuna) {
      x -= desvio;
      y += h / 2;
      angulo = 180;
    } else if (para.FLinha > de.FLinha) {
      x += w / 2;
      y += h + desvio;
      angulo = 90;
    } else {
      x += w / 2;
      y -= desvio;
      angulo = 270;
    }
    // Centred on the edge the chain crosses.
    FImageInterface->Draw(x, y, seta, 1, angulo, 255, 0xFFFFFF, false);
  }
}
