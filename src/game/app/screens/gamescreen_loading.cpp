/*
 * Runs the loading screen: Init loads the "loading" picture and the loading GUI, Update advances
 * the halo and, after a left click, a fade of kFadeSeconds that ends by exiting to screen 2, and
 * Render draws the GUI and then the bar and its halo. The bar is read from the program-wide
 * counters LoadingPos and LoadingItems. MousePressed only latches the click and the next Update
 * consumes it, so a click made while a fade runs or while leaving is dropped.
 */
#include "game/app/screens/gamescreen_loading.h"

#include "engine/graphics/jwlImageList.h"
#include "engine/gui/jwlGuiAnimator.h"
#include "engine/gui/jwlGuiContainer.h"
#include "game/app/Game.h"
#include "game/app/screens/game_assets.h"
#include "game/globals/Game_Global.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kMainMenu = 2;

}  // namespace

int TScreen_Loading::BarWidth() {
  // A count of zero or less shows the full bar and keeps the division below from dividing by zero.
  if (LoadingItems <= 0) return kBarWidth;
  // LoadingPos is capped at LoadingItems first; for example 3 of 10 gives 3 * 441 / 10 = 132
  // pixels with integer division.
  return std::min(LoadingPos, LoadingItems) * kBarWidth / LoadingItems;
}

void TScreen_Loading::Init() {
  TJWLGameScreenEX::Init();
  CarregaImagem("images/loading.png", "loading");
  FContador = 0;
  FAlpha = 1;
  FImage = Game && Game->FImages ? Game->FImages->Find("loading") : nullptr;
  FHaloAlpha = std::make_unique<TValorSobeDesce>(0.5f, 1.0f, 0.4f);
  GuiEngine()->SetDataFolder(DataFolder);
  CarregaGUI(*GuiEngine(), DataFolder + "gui/loading.jwlgui", false);
  GuiEngine()->Init(true);
  // A zero off-time makes the screen leave with no fade-out transition of its own.
  FTransitionOffTime = 0;
}

void TScreen_Loading::Hide() {
  DescarregaImagem("loading");
  FImage = nullptr;
  FHaloAlpha.reset();
  TJWLGameScreenEX::Hide();
}

void TScreen_Loading::MousePressed(int x, int y, int button, TJWLShiftSet shift) {
  TJWLGameScreenEX::MousePressed(x, y, button, shift);
  if (button == 0) FClicked = true;
}

void TScreen_Loading::Update(float frameTime) {
  TJWLGameScreenEX::Update(frameTime);
  // The latch is read and cleared on every frame, so a click counts for one frame only.
  const bool clicked = FClicked;
  FClicked = false;
  // A click starts the fade only once; a nonzero FContador or the leaving flag blocks a second
  // start.
  if (!Saindo() && FContador == 0) {
    if (FHaloAlpha) FHaloAlpha->doMove(frameTime);
    if (clicked) {
      if (TJWLControl* background = GuiEngine()->GetRoot().ComponentByName("Background1"))
        background->Animation().AnimateAlpha(1, 0, 0, kFadeSeconds, false);
      FContador = kFadeSeconds;
    }
  }
  if (FContador > 0) {
    FContador -= frameTime;
    // FAlpha falls by one per second, so it reaches 0 halfway through the two-second fade.
    FAlpha = std::max(0.0f, FAlpha - frameTime);
    // The exit fires on the frame FContador drops below zero; setting the leaving flag keeps a
    // later click from starting another fade.
    if (FContador < 0) {
      ExitScreen(kMainMenu);
      SetSaindo(true);
    }
  }
  LoadingPos = std::min(LoadingPos, LoadingItems);
}

void TScreen_Loading::Render() {
  TJWLGameScreenEX::Render();
  GuiEngine()->Render();
  if (!FImage) return;
  const int width = BarWidth();
  // For example a finished transition with FAlpha 0.5 gives 127.5, which lround turns into an
  // alpha of 128.
  const float fade = FTransitionPosition * 255 * FAlpha;
  FImage->DrawArea(286, 691, TRecti{0, width, 0, 51}, 0, 0xFFFFFF, static_cast<uint8_t>(std::lround(fade)));
  const float halo = FHaloAlpha ? FHaloAlpha->GetValor() : 1.0f;
  // The halo sits 280 pixels past the bar's start plus its width, so it follows the bar's tip; its
  // alpha is the bar's alpha scaled by the halo value.
  FImage->Draw(static_cast<float>(width + 280), 719, 1, 1, 0, static_cast<int>(std::lround(halo * fade)));
}
