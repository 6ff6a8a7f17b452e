// The loading screen (ident 1): the start-up progress as a bar with a pulsing halo at its tip, then a
// left click fades the background out and leaves for the main menu.
#pragma once

#include "game/app/screens/gamescreen_ex.h"
#include "game/match3/ValorSobeDesce.h"

#include <memory>

class TJWLImage;

class TScreen_Loading : public TJWLGameScreenEX {
 public:
  static constexpr int kBarWidth = 441;
  static constexpr float kFadeSeconds = 2.0f;

  using TJWLGameScreenEX::TJWLGameScreenEX;

  void Init() override;
  void Hide() override;
  void Update(float frameTime) override;
  void Render() override;
  void MousePressed(int x, int y, int button, TJWLShiftSet shift) override;

  // The drawn width of the bar: LoadingPos of LoadingItems, full at or past the end.
  static int BarWidth();
  float Contador() const { return FContador; }
  float Alpha() const { return FAlpha; }

 private:
  TJWLImage* FImage = nullptr;
  std::unique_ptr<TValorSobeDesce> FHaloAlpha;
  float FAlpha = 1;
  float FContador = 0;
  bool FClicked = false;
};
