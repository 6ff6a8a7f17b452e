// Keys and chests: pictures, file data and drawing with their pulsing size.
#include "game/match3/BoardKeyChest.h"

#include "engine/graphics/jwlParticle.h"
#include "game/match3/Board.h"
#include "game/match3/BoardPatterns.h"

#include <cmath>

namespace {

// Keys and chests stand in front of the tokens, and behind them only while falling past.
bool NoPasso(int32_t drawLayer, bool emMovimento) { return drawLayer == 2 || emMovimento; }

// The sparkle the object carries, under its picture.
void DesenhaBrilho(TJWLParticleSystem* sistema) {
  if (sistema != nullptr && sistema->Alive) sistema->Render();
}

}  // namespace

void TBoardKey::Init() {
  FPatternIndex = FBoard->PatternIndex(BoardPattern::kKey);
  FPatternIndexGlow = FBoard->PatternIndex(BoardPattern::kKeyGlow);
}

void TBoardKey::SaveToStream(TJWLWriter& writer) const { writer.WriteInteger(FKeyIndex); }

void TBoardKey::LoadFromStream(TJWLReader& reader) { FKeyIndex = reader.ReadInteger(); }

void TBoardKey::OnDraw() {
  if (!NoPasso(DrawLayer(), FEmMovimento) || !CelulaLiberada()) return;
  DesenhaBrilho(FKeyParticle);
  const int32_t alpha = AlphaComCelula();
  const float size = FGlowSize.GetValor();
  DesenhaPattern(FPatternIndex, -6, -6, size, alpha);
  const auto glowAlpha = static_cast<int32_t>(std::lround(FBoard->FGlowScale.GetValor() * static_cast<float>(alpha)));
  DesenhaPattern(FPatternIndexGlow, -6, -6, size, glowAlpha, dfADD);
}

void TBoardChest::Init() { FPatternIndex = FBoard->PatternIndex(BoardPattern::kChest); }

void TBoardChest::OnDraw() {
  if (!NoPasso(DrawLayer(), FEmMovimento) || !CelulaLiberada()) return;
  DesenhaBrilho(FKeyParticle);
  DesenhaPattern(FPatternIndex, -6, -2, FGlowSize.GetValor(), AlphaComCelula());
}
