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
  // A hit from an explosion: cleared as by a match, and the player's match count grows.
  void Explode(bool quebraLaterais) override;

  // [SECTION] Matching (BoardLogicToken.cpp)
  // Clears the token, or breaks one stage of its prison; true when the token is going away.
  virtual bool FazMatch(bool quebraLaterais);
  // Ready, on an unlocked cell without padlock.
  bool GetPodeFazerCombinacao() const;
  // Held on its cell, it bursts and fades out.
  void SetMorrendo();
  // The on-board power-up matches any kind in pop and chain modes.
  virtual bool EhPowerUp() const { return false; }

  // The current kind and its picture "token<kind>" (a power-up keeps its own).
  void SetTipo(int32_t tipo);
  // A newly drawn token: the same kind in swap mode and in pop and chain modes.
  void SetTipoEmTodosOsModos(int32_t tipo);
  // Empty for none, or an "ice…" / "chain…" stage name.
  void SetPresoPattern(const std::string& name);
  bool Preso() const { return !FPresoPattern.empty(); }

 protected:
  void ComecaUpdate() override;
  void VerificaMatch() override;
  void TerminaUpdate() override;

 private:
  // The next stage of the prison; the prison is gone when the atlas has no picture for it.
  void QuebraPrisao();
  // The bright band of the glow sweep over the token.
  void DrawGlow(int32_t alpha) const;

 public:

  int32_t FTipo = 0;
  int32_t FTipoPopChain = 0;
  std::string FPresoPattern;
  int32_t FPresoPatternIndex = -1;
  bool FEfeitoFoco = false;
  std::vector<TBoardToken*> CombinandoCom;
};
