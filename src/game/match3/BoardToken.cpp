// Tokens: kinds and pictures, their file data, readiness and drawing.
#include "game/match3/BoardToken.h"

#include "game/match3/Board.h"
#include "game/match3/BoardPatterns.h"
#include "game/match3/BoardTab.h"

// FTipo and the picture index change together here, so code that changes the kind should call this
// instead of writing FTipo directly.
void TBoardToken::SetTipo(int32_t tipo) {
  FTipo = tipo;
  // A power-up keeps its own picture whatever kind it counts as.
  FPatternIndex = FBoard->PatternIndex(EhPowerUp() ? std::string(BoardPattern::kOnboardPowerUp) : TBoard::TokenPatternName(tipo));
}

void TBoardToken::SetTipoEmTodosOsModos(int32_t tipo) {
  SetTipo(tipo);
  FTipoPopChain = tipo;
}

// The name and its index are stored together, so Preso() and the layer-2 prison drawing always
// agree.
void TBoardToken::SetPresoPattern(const std::string& name) {
  FPresoPattern = name;
  FPresoPatternIndex = FBoard->PatternIndex(name);
}

bool TBoardToken::GetPodeCair() const { return VerificaCondicoesPodeCair() && !Preso(); }

bool TBoardToken::GetPodeFazerSwap() const { return !Preso() && CelulaLiberada(); }

// Outside swap mode even an imprisoned token can take focus; in swap mode only a free one can.
bool TBoardToken::GetPodeFocar() const { return FBoard->FMatchMode != mmSwap || !Preso(); }

void TBoardToken::SaveToStream(TJWLWriter& writer) const {
  writer.WriteString(FPresoPattern);
  writer.WriteInteger(FTipo);
  writer.WriteInteger(FTipoPopChain);
}

void TBoardToken::LoadFromStream(TJWLReader& reader) {
  SetPresoPattern(reader.ReadString());
  // The early return leaves the kinds set before this call; TBoardTab sets a drawn kind in both
  // modes first.
  if (FBoard->Info.VersaoNova == 0) return;  // old files keep the random kind for every mode
  FTipo = reader.ReadInteger();
  FTipoPopChain = reader.ReadInteger();
  // A -1 in either kind takes the other's value, and then a pop-chain kind of 0 or less takes
  // FTipo. For example, 3 and -1 give 3 and 3, and -1 and 4 give 4 and 4.
  if (FTipoPopChain == -1) FTipoPopChain = FTipo;
  if (FTipo == -1) FTipo = FTipoPopChain;
  if (FTipoPopChain <= 0) FTipoPopChain = FTipo;
  // Refreshes the picture for the loaded kind.
  SetTipo(FTipo);
}

void TBoardToken::OnDraw() {
  if (!CelulaLiberada()) return;
  const int32_t alpha = AlphaComCelula();
  // An FGlowPos at or below -1000 restarts at -10 once the token sits on the focused cell.
  if (FGlowPos <= -1000 && FAnexadoEm == FBoard->FTabEmFoco) FGlowPos = -10;
  // A moving token draws its picture in every layer pass, not only layer 1.
  if (DrawLayer() == 1 || FEmMovimento) {
    const float scale = FEfeitoFoco ? FScale * FBoard->FEscalaFoco.GetValor() : FScale;
    DesenhaPattern(FPatternIndex, 0, 0, scale, alpha);
    DrawGlow(alpha);
  }
  // The prison is drawn in layer 2, so it lies over the token picture drawn in layer 1.
  if (DrawLayer() == 2) DesenhaPattern(FPresoPatternIndex, 0, 0, FScale, alpha);
}
