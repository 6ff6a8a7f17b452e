/*
 * Shows the splash logos one after another. Init loads logo 1 and starts it fading in; each Update
 * moves a phase machine from fade-in at 255 alpha units per second times FSpeed, to a hold of
 * kHoldSeconds, to fade-out. NextLogo then loads the next numbered file or, when there is none,
 * adds the loading screen (ident 1) if it is not registered and exits to it. A left click latched
 * by MousePressed raises FSpeed to kClickSpeed for the rest of the current logo, and NextLogo sets
 * it back to 1. FSplash is freed before each reload and on Shutdown, Hide and destruction.
 */
#include "game/app/screens/gamescreen_splash.h"

#include "engine/core/jwlScreenManager.h"
#include "engine/graphics/jwlImageList.h"
#include "game/app/Game.h"
#include "game/app/screens/game_assets.h"
#include "game/app/screens/gamescreen_loading.h"
#include "game/globals/Game_Global.h"
#include "platform/bsl_file.h"
#include "platform/bsl_log.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_textures.h"
#include "platform/bsl_timer.h"

namespace {

constexpr float kHoldSeconds = 3.0f;
constexpr float kClickSpeed = 10.0f;

}  // namespace

TScreen_Splash::~TScreen_Splash() { FreeSplash(); }

// For example logo 2 gives DataFolder + "logos/splash2.jpg".
std::string TScreen_Splash::LogoFile(int32_t logo) { return DataFolder + "logos/splash" + std::to_string(logo) + ".jpg"; }

void TScreen_Splash::FreeSplash() {
  if (FSplash) tex_Del(FSplash);
  // Nulling the pointer lets later FreeSplash calls from Hide, Shutdown and the destructor skip
  // the delete.
  FSplash = nullptr;
}

void TScreen_Splash::Init() {
  log_Add("Loading Splash");
  TJWLGameScreenEX::Init();
  FLogo = 1;
  FSpeed = 1;
  FSplash = tex_LoadFromFile(LogoFile(FLogo), TEX_NO_COLORKEY, TEX_DEFAULT_2D);
  FAlpha = 0;
  FAlphaUD = phFadingIn;
  FCompletou = false;
  log_Add("Loading LoadingLayers");
  CarregaImagem("images/loading.png", "loading");
  FLoadingLayers = Game && Game->FImages ? Game->FImages->Find("loading") : nullptr;
  log_Add("Particles");
  // The splash leaves without a transition.
  FTransitionOffTime = 0;
  // Loading the logo and the picture blocks, so the next frame's timer is reset.
  NeedResetTimer = true;
}

void TScreen_Splash::Shutdown() {
  FreeSplash();
  TJWLGameScreenEX::Shutdown();
}

void TScreen_Splash::Show() {
  TJWLGameScreenEX::Show();
  FTickCount = 0;
  SetSaindo(false);
  // The timer is reset as the screen appears, so the time spent before Show does not become the
  // first frame.
  timer_Reset();
  FTransitionOnTime = 4.0f;
}

void TScreen_Splash::Hide() {
  TJWLGameScreenEX::Hide();
  FreeSplash();
}

void TScreen_Splash::MousePressed(int x, int y, int button, TJWLShiftSet shift) {
  TJWLGameScreenEX::MousePressed(x, y, button, shift);
  if (button == 0) FClicked = true;
}

void TScreen_Splash::NextLogo() {
  ++FLogo;
  if (file_Exists(LogoFile(FLogo))) {
    log_Add("Show Splash2");
    FreeSplash();
    FSplash = tex_LoadFromFile(LogoFile(FLogo), TEX_NO_COLORKEY, TEX_DEFAULT_2D);
    FAlphaUD = phFadingIn;
    FSpeed = 1;
    return;
  }
  log_Add("Sair do Splash");
  FAlphaUD = phDone;
  FCompletou = true;
  SetSaindo(true);
  // The loading screen is added only when the manager does not already hold ident 1, so no
  // duplicate is added.
  if (!FManager->Find(1)) FManager->Add<TScreen_Loading>(1);
  ExitScreen(1);
}

void TScreen_Splash::Update(float frameTime) {
  TJWLGameScreenEX::Update(frameTime);
  switch (FAlphaUD) {
    case phFadingIn:
      // At speed 1 a fade takes about one second; at speed 10 it takes about 0.1 s.
      FAlpha += frameTime * 255 * FSpeed;
      if (FAlpha > 255) {
        FAlpha = 255;
        FAlphaUD = phHolding;
      }
      break;
    case phFadingOut:
      FAlpha -= frameTime * 255 * FSpeed;
      if (FAlpha < 0) {
        FAlpha = 0;
        // A fully faded logo moves straight on to the next file or to the exit.
        NextLogo();
      }
      break;
    case phHolding:
      // The hold also scales with speed: at speed 10 the 3 s hold ends after 0.3 s.
      FTickCount += frameTime * FSpeed;
      if (FTickCount >= kHoldSeconds) {
        FAlphaUD = phFadingOut;
        FTickCount = 0;
      }
      break;
    case phDone:
      break;
  }
  // The click is applied after the phase step, so it speeds up the next frame.
  if (FClicked) FSpeed = kClickSpeed;
  FClicked = false;
}

void TScreen_Splash::Render() {
  TJWLGameScreenEX::Render();
  // The fade only paces the phases: the picture is drawn opaque throughout.
  if (FSplash) ssprite2d_Draw(FSplash, 0, 0, 1024, 768, 0, 255, FX_BLEND);
}
