// TBoardToken: a coloured token, possibly held in an ice or chain prison.
#pragma once

#include "game/match3/BoardObject.h"

#include <string>
#include <vector>

class TBoardToken : public TBoardObject {
 public:
  using TBoardObject::TBoardObject;

  void OnDraw() override;
  bool GetPodeCair() const override;
  bool GetPodeFazerSwap() const override;
  // The prison pattern, then (in new-version files) the kinds for swap mode and for pop and chain modes.
  void SaveToStream(TJWLWriter& writer) const override;
  void LoadFromStream(TJWLReader& reader) override;
  bool GetPodeFocar() const override;
  const char* ClassName() const override { return "TBoardToken"; }

  // The current kind and its picture "token<kind>".
  void SetTipo(int32_t tipo);
  // Empty for none, or an "ice…" / "chain…" stage name.
  void SetPresoPattern(const std::string& name);
  bool Preso() const { return !FPresoPattern.empty(); }

  int32_t FTipo = 0;
  int32_t FTipoPopChain = 0;
  std::string FPresoPattern;
  int32_t FPresoPatternIndex = -1;
  bool FEfeitoFoco = false;
  std::vector<TBoardToken*> CombinandoCom;
};
