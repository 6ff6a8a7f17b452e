// The splash screen (ident 0): the logos "logos/splash<n>.jpg" in turn, each fading in, held and fading out;
// a left click makes the current logo finish ten times faster. After the last one it leaves for the loading
// screen.
#pragma once

#include "game/app/screens/gamescreen_ex.h"

struct bslTTexture;
class TJWLImage;

class TScreen_Splash : public TJWLGameScreenEX {
 public:
  enum TPhase : int32_t { phDone = 0, phFadingIn = 1, phFadingOut = 2, phHolding = 3 };

  using TJWLGameScreenEX::TJWLGameScreenEX;
  ~TScreen_Splash() override;

  void Init() override;
  void Shutdown() override;
  void Show() override;
  void Hide() override;
  void Update(float frameTime) override;
  void Render() override;
  void MousePressed(int x, int y, int button, TJWLShiftSet shift) override;

  int32_t Logo() const { return FLogo; }
  float Speed() const { return FSpeed; }
  float Alpha() const { return FAlpha; }
  TPhase Phase() const { return FAlphaUD; }
  bool Completou() const { return FCompletou; }
  bslTTexture* Splash() const { return FSplash; }

 private:
  static std::string LogoFile(int32_t logo);
  void FreeSplash();
  void NextLogo();

  bslTTexture* FSplash = nullptr;
  TJWLImage* FLoadingLayers = nullptr;
  float FTickCount = 0;
  int32_t FLogo = 1;
  float FSpeed = 1;
  float FAlpha = 0;
  TPhase FAlphaUD = phFadingIn;
  bool FCompletou = false;
  bool FClicked = false;
};
