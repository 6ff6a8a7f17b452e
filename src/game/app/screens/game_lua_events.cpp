// The script functions of TLuaEvents: the options window, the credits command and the awards window.
#include "game/app/screens/game_lua.h"

#include "engine/gui/jwlGuiCheckbox.h"
#include "engine/gui/jwlGuiSlider.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlGuiExLayer.h"
#include "game/app/Game.h"
#include "game/globals/Game_Global.h"
#include "platform/bsl_log.h"

#include <array>
#include <string>

namespace {

// Screen idents, compared with IsActive and passed to ExitScreen.
constexpr uint32_t kMainMenu = 2;
constexpr uint32_t kCreditsScreen = 16;

// Award n of the awards window is the player's flag n - 1 here.
using TAwardFlag = bool (TPlayer::*)() const;
// Layer "Aw1" shows GoldenTilesCollector and "Aw12" shows JusttheStart.
constexpr std::array<TAwardFlag, 12> kAwardFlags = {
    &TPlayer::GoldenTilesCollector, &TPlayer::AMillionScore,        &TPlayer::MatchMaker,
    &TPlayer::ThroughObstacles,     &TPlayer::ChestCollector,       &TPlayer::SavingtheWorld,
    &TPlayer::MasterofConstruction, &TPlayer::NaturalAbility,       &TPlayer::TimelessFun,
    &TPlayer::HiddenPowers,         &TPlayer::SpeedofLight,         &TPlayer::JusttheStart,
};
// An award not yet earned is drawn in this dark grey at 40% opacity.
constexpr uint32_t kAwardMissing = 0x1E1E1E;
constexpr float kAwardMissingAlpha = 0.4f;

}  // namespace

int TLuaEvents::LoadOptions(lua_State*) {
  TJWLGuiEngineEX* engine = Engine("LoadOptions");
  // When there is no engine, Player is not called, so only the engine problem is logged.
  const TPlayer* player = engine ? Player("LoadOptions") : nullptr;
  if (!player) return 0;
  const TGameSave& settings = Game->GameSave;
  SetChecked(*engine, "cbFullScreen", settings.FullScreen);
  // A slider runs its OnChange as it is set; at the saved value the volume functions change nothing.
  if (auto* sfx = Control<TJWLSlider>(*engine, "SfxVolume", "slider"))
    sfx->SetPosition(static_cast<float>(settings.SfxVolume));
  if (auto* music = Control<TJWLSlider>(*engine, "MusicVolume", "slider"))
    music->SetPosition(static_cast<float>(settings.MusicVolume));
  // Both boxes follow the mode, so a mode other than these two leaves both unchecked.
  SetChecked(*engine, "cbRelaxedOptions", player->GameMode() == gmRelaxed);
  SetChecked(*engine, "cbTimedOptions", player->GameMode() == gmTimed);
  return 0;
}

int TLuaEvents::OptionsShow(lua_State*) {
  TJWLGuiEngineEX* engine = Engine("OptionsShow");
  const TPlayer* player = engine ? Player("OptionsShow") : nullptr;
  if (!player) return 0;
  const TGameSave& settings = Game->GameSave;
  // These snapshots are what OptionsCancel restores.
  oldSfxVolume = settings.SfxVolume;
  oldMusicVolume = settings.MusicVolume;
  oldCustomCursor = settings.CustomCursor;
  oldFullScreen = settings.FullScreen;
  SetChecked(*engine, "cbCustomCursor", settings.CustomCursor);
  SetChecked(*engine, "cbFullScreen", settings.FullScreen);
  SetChecked(*engine, "cbHint", player->ShowHelp());
  // The window is centred only when the GUI has it; a missing window is logged once.
  if (Window(*engine, "formOptions")) engine->CenterWindow("formOptions", true, true, anFade, kWindowTime);
  return 0;
}

int TLuaEvents::OptionsOk(lua_State*) {
  TJWLGuiEngineEX* engine = Engine("OptionsOk");
  TPlayer* player = engine ? Player("OptionsOk") : nullptr;
  if (!player) return 0;
  // ChangeFullScreen takes no target, so it is called only when the box and the saved setting
  // differ.
  if (const auto* fullScreen = Control<TJWLCheckbox>(*engine, "cbFullScreen", "check box");
      fullScreen && fullScreen->Checked() != Game->GameSave.FullScreen)
    Game->ChangeFullScreen();
  if (const auto* relaxed = Control<TJWLCheckbox>(*engine, "cbRelaxedOptions", "check box"))
    player->SetGameMode(relaxed->Checked() ? gmRelaxed : gmTimed);
  if (const auto* hint = Control<TJWLCheckbox>(*engine, "cbHint", "check box")) player->SetShowHelp(hint->Checked());
  HideOptions(*engine);
  // Saves after every change above has been applied.
  Game->Save();
  return 0;
}

// Needs only the engine, not an active player.
int TLuaEvents::OptionsCancel(lua_State*) {
  TJWLGuiEngineEX* engine = Engine("OptionsCancel");
  if (!engine) return 0;
  Game->SetSFXVolume(oldSfxVolume);
  Game->SetMusicVolume(oldMusicVolume);
  // "ChangeSfxVolume" gave the engine the volume being cancelled: it gets the remembered one back.
  engine->SetSFXVolume(static_cast<float>(oldSfxVolume));
  HideOptions(*engine);
  SetChecked(*engine, "cbCustomCursor", oldCustomCursor);
  SetChecked(*engine, "cbFullScreen", oldFullScreen);
  // Full screen is switched back only if it changed since the window opened.
  if (Game->GameSave.FullScreen != oldFullScreen) Game->ChangeFullScreen();
  Game->ShowCustomCursor(oldCustomCursor);
  return 0;
}

int TLuaEvents::ChangeFullScreen(lua_State*) {
  if (TGame* game = GameFor("ChangeFullScreen")) game->ChangeFullScreen();
  return 0;
}

int TLuaEvents::ChangeMusicVolume(lua_State*) {
  TJWLGuiEngineEX* engine = Engine("ChangeMusicVolume");
  const int percent = engine ? SliderPercent(*engine, "MusicVolume") : -1;
  if (percent < 0) return 0;
  Game->SetMusicVolume(percent);
  // If music is already playing, only the volume changes. Otherwise, on the main menu the menu
  // music starts, and elsewhere the level screen's TocaMusica is called when it has been set.
  if (Game->MusicSfxEngine && Game->MusicSfxEngine->PlayingMusic()) return 0;
  if (Game->FScreenManager && Game->FScreenManager->IsActive(kMainMenu)) {
    Game->PlayMusic("menu", false, 1.0f, 1.0f, true);
  } else if (TocaMusica) {
    TocaMusica();
  }
  return 0;
}

int TLuaEvents::ChangeSfxVolume(lua_State*) {
  TJWLGuiEngineEX* engine = Engine("ChangeSfxVolume");
  const int percent = engine ? SliderPercent(*engine, "SfxVolume") : -1;
  // An unchanged value returns early. So when LoadOptions sets the slider to the saved 60, no
  // click plays and nothing else is set.
  if (percent < 0 || percent == Game->GameSave.SfxVolume) return 0;
  Game->SetSFXVolume(percent);
  // The click plays at the new volume; at 0 PlaySfx plays nothing.
  Game->PlaySfx("click");
  // The engine's effects volume is a percent, as the screens give it when they load their GUI.
  engine->SetSFXVolume(static_cast<float>(percent));
  return 0;
}

int TLuaEvents::ChangeCustomCursor(lua_State*) {
  TJWLGuiEngineEX* engine = Engine("ChangeCustomCursor");
  if (!engine) return 0;
  if (const auto* box = Control<TJWLCheckbox>(*engine, "cbCustomCursor", "check box"))
    Game->ShowCustomCursor(box->Checked());
  return 0;
}

int TLuaEvents::Credits(lua_State*) {
  TGame* game = GameFor("Credits");
  if (!game) return 0;
  game->Save();
  // The game is saved even when no screen is active and nothing else happens.
  TJWLGameScreen* active = game->FScreenManager ? game->FScreenManager->GetActive() : nullptr;
  if (!active) {
    log_Add("Credits: no screen is shown, nothing to leave");
    return 0;
  }
  // Remembers the screen being left, then exits it to the credits screen.
  TelaVoltaCreditos = active->FIdent;
  active->ExitScreen(kCreditsScreen);
  return 0;
}

int TLuaEvents::Awards(lua_State*) {
  TJWLGuiEngineEX* engine = Engine("Awards");
  const TPlayer* player = engine ? Player("Awards") : nullptr;
  if (!player) return 0;
  for (size_t n = 0; n < kAwardFlags.size(); ++n) {
    // Layers are named "Aw1" to "Aw12". A missing layer is logged once and skipped.
    auto* layer = Control<TJWLLayer>(*engine, "Aw" + std::to_string(n + 1), "picture layer");
    if (!layer) continue;
    if ((player->*kAwardFlags[n])()) {
      // An earned award is drawn fully opaque and white.
      layer->Color().Color = clrWhite;
      layer->SetAlpha(1.0f);
    } else {
      layer->Color().SetColor(kAwardMissing);
      layer->SetAlpha(kAwardMissingAlpha);
    }
  }
  if (TJWLControl* window = Window(*engine, "formAwards"))
    engine->ShowWindow(*window, {-1, -1}, anMove, kWindowTime, true);
  return 0;
}
