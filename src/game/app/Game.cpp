// TGame: start-up, the per-frame update and render, settings, folders and window options.
#include "game/app/Game.h"

#include "game/app/GameWindow.h"
#include "game/app/screens/gamescreen_splash.h"
#include "engine/graphics/jwlParticle.h"
#include "game/globals/Game_Global.h"
#include "platform/bsl_app.h"
#include "platform/bsl_file.h"
#include "platform/bsl_input.h"
#include "platform/bsl_log.h"
#include "platform/bsl_resources.h"
#include "platform/bsl_sound.h"
#include "platform/bsl_window.h"

#include <cmath>

TGame::TGame() {
  Game = this;
  GameSave.AdsUpdated = false;
  GameSave.JaAvaliou = false;
}

TGame::~TGame() {
  // Screens and sprites may still point into the images: they go first.
  FScreenManager.reset();
  FGlobalSpriteEngine.reset();
  if (GameParticles == FParticles.get()) GameParticles = nullptr;
  if (Game == this) Game = nullptr;
}

void TGame::Init() {
  FLoading = true;
  FLoadingInGame = false;
  FPrecisaLoading = true;
  FSaiDoJogo = false;
  FGameSpeed = 1.0f;
  GameSave.FullScreen = true;
  GameSave.SfxVolume = 70;
  GameSave.MusicVolume = 70;
  GameSave.CustomCursor = true;
  GameSave.MandouNewsLetter = false;
  GameSave.LeftHanded = false;
  GameSave.MusicaTocando = 0;
  GameSave.DeviceWidth = 0;
  GameSave.DeviceHeight = 0;
  ShowVersion = 0;
  FDebugTime = false;
  GetDefaultFolders();
  FPlayer = std::make_unique<TPlayerControl>();
  FPlayer->SetAwardListener(&FAwardAnnouncer);
  Load();
  FGlobalSpriteEngine = std::make_unique<TSpriteEngine>();
  MusicSfxEngine = std::make_unique<TMusicSFXEngine>();
  PauseLoading = 0;
}

void TGame::GetDefaultFolders() {
  DirApp = bsl_GetStr(DIRECTORY_APPLICATION);
  DirHome = bsl_GetStr(DIRECTORY_HOME);
  DataFolder = DirApp + "data/";
  const std::string company = DirHome + "Kestrune/";
  SaveGameFolder = company + "Ardentine - Corvessa/";
  if (file_Exists(SaveGameFolder)) return;
  // A fresh account may not have the per-user data folder yet, nor its parents (~/.local).
  for (size_t slash = DirHome.find('/', 1); slash != std::string::npos; slash = DirHome.find('/', slash + 1))
    file_MakeDir(DirHome.substr(0, slash));
  file_MakeDir(company);
  file_MakeDir(SaveGameFolder);
  if (!file_Exists(SaveGameFolder)) file_MakeDir(SaveGameFolder);
}

void TGame::Load() {
  const std::string player = LoadSettings(SaveGameFolder + "config.dat", GameSave);
  if (!player.empty() && file_Exists(SaveGameFolder + player)) FPlayer->Load(player);
}

void TGame::Save() {
  const TPlayer* active = FPlayer ? FPlayer->ActivePlayer() : nullptr;
  if (!SaveSettings(SaveGameFolder + "config.dat", GameSave, active ? active->FileName() : std::string())) {
    log_Add("Unable to save settings to " + SaveGameFolder + "config.dat");
  }
  if (FPlayer) FPlayer->Save();
}

void TGame::Comeca() {
  bsl_Enable(CORRECT_RESOLUTION | CORRECT_WIDTH);
  scr_CorrectResolution(1024, 768);
  FDebug = false;
  FDebugProvider = false;
  log_Add("DataFolder = " + DataFolder);
  log_Add("DirHome = " + DirHome);
  ShowCustomCursor(GameSave.CustomCursor);
  FImages = std::make_unique<TJWLImageList>();
  FFonts = std::make_unique<TJWLFontList>();
  FAnimations = std::make_unique<TJWLAnimationSet>();
  FGlobalSpriteEngine->SetImages(FImages.get());
  LoadingQtde = 0;
  FScreenManager = std::make_unique<TJWLScreenManager>();
  FScreenManager->Add<TScreen_Splash>(0);
  FScreenManager->ShowScreen(0);
  Render();
  SetSFXVolume(GameSave.SfxVolume);
  SetMusicVolume(GameSave.MusicVolume);
  CarregaMusica("musicsfx\\music\\menu.ogg", "menu");
  PlayMusic("menu", false, 1.0f, 1.0f, true);
  SetMusicVolume(GameSave.MusicVolume);
  Render();
}

void TGame::Update(float moveCount) {
  if (!FScreenManager) return;
  if (GamePaused) {
    if (!mouse_Click(M_BLEFT)) return;
    GamePaused = false;
    mouse_ClearState();
    // The unpausing click never reaches a screen: its press and release are swallowed. A screen still
    // holding a press from before the pause gets this release instead, or it would never see one.
    FSwallowLeftRelease = !MouseLeftDown;
    MouseLeftDown = true;
  }
  if (LoadingThread) {
    // Nothing else advances during a background load; once it is complete, hold one more second.
    if (res_GetCompleted() >= 100) {
      PauseLoading -= moveCount;
      if (PauseLoading <= 0) {
        // Pictures decoded on the worker take their sizes from their textures only now.
        if (FImages) FImages->AdjustImageSizeAfterThreadLoading();
        LoadingThread = false;
        NeedResetTimer = true;
      }
    } else {
      PauseLoading = 1.0f;
    }
    return;
  }
  if (ShowVersion > 0) ShowVersion -= moveCount;
  if (FSaiDoJogo) {
    Shutdown();
    return;
  }
  if (!AwardsOnHold()) UpdateAwardQueue(FAwards, moveCount, TAwardShow{GuiEngineEX, nullptr});
  MusicSfxEngine->Update(moveCount);
  FScreenManager->Update(moveCount * FGameSpeed);
  if (FPrecisaLoading) {
    FPrecisaLoading = false;
    CarregaCoisas();
  }
  FGlobalSpriteEngine->Move(moveCount);
  FGlobalSpriteEngine->Dead();
  TimePlaying += moveCount;
  TPlayer* active = FPlayer->ActivePlayer();
  if (TimePlaying >= 3600 && active && !active->TimelessFun()) {
    active->SetTimelessFun(true);
    UnlockAward("award9", "clock", 10.0f);
    Save();
  }
  ControlaMouseTouch();
  SendKeyAndWheelEvents();
  key_ClearState();
}

void TGame::Render() {
  // Screens draw nothing during a background load; its "loading" text waits for the game's fonts.
  bool cursorDrawn = false;
  if (!FSaiDoJogo && LoadingThread) DrawLoadingText();
  if (!FSaiDoJogo && FScreenManager && !LoadingThread) {
    FScreenManager->Render();
    FGlobalSpriteEngine->Draw();
    FGlobalSpriteEngine->DrawFrente();
    cursorDrawn = DrawCustomCursor();
  }
  SetCustomCursorDrawn(cursorDrawn);
}

bool TGame::DrawCustomCursor() {
  const TJWLGameScreen* top = FScreenManager->GetActive();
  if (!GameSave.CustomCursor || !FDrawCustomCursor || !top || top->FIdent == 0) return false;
  FDrawCustomCursor(mouse_X(), mouse_Y());
  return true;
}

// A pointer must always show: the system's, unless the custom cursor was drawn.
void TGame::SetCustomCursorDrawn(bool drawn) {
  if (drawn == FCustomCursorDrawn) return;
  FCustomCursorDrawn = drawn;
  wnd_ShowCursor(!drawn);
}

void TGame::Shutdown() {
  bsl_Exit();
  // Saving must not touch sound: the engine goes first.
  FAwards.clear();
  FMusicaTocando = nullptr;
  MusicSfxEngine.reset();
  Save();
  FGlobalSpriteEngine.reset();
  FScreenManager.reset();
  if (GameParticles == FParticles.get()) GameParticles = nullptr;
  FParticles.reset();
  FPlayer.reset();
  FImages.reset();
  FFonts.reset();
  FAnimations.reset();
  FSkin.reset();
}

void TGame::SetDeviceSize(int width, int height) {
  GameSave.DeviceWidth = width;
  GameSave.DeviceHeight = height;
}

void TGame::ApplyWindowSize() {
  const TWindowSize size = ChooseWindowSize(static_cast<int>(bsl_Get(DESKTOP_WIDTH)),
                                            static_cast<int>(bsl_Get(DESKTOP_HEIGHT)), Coeficiente,
                                            GameSave.FullScreen);
  SetDeviceSize(size.Width, size.Height);
  scr_SetOptions(size.Width, size.Height, 0, GameSave.FullScreen, false);
}

void TGame::ChangeFullScreen() {
  GameSave.FullScreen = !GameSave.FullScreen;
  ApplyWindowSize();
}

void TGame::ShowCustomCursor(bool show) {
  GameSave.CustomCursor = show;
  // Turning it on hides the system cursor only once the custom one is drawn (next render).
  if (!show) SetCustomCursorDrawn(false);
}

void TGame::SetSFXVolume(int percent) {
  GameSave.SfxVolume = percent;
  snd_SetVolume(nullptr, SND_ALL_SOURCES, static_cast<float>(percent) / 100.0f);
  GameSfxVolume = percent;
}

void TGame::SetMusicVolume(int percent) {
  GameSave.MusicVolume = percent;
  if (MusicSfxEngine) MusicSfxEngine->SetMusicVolume(percent);
}

void TGame::ChangeMusicaTocando() {
  GameSave.MusicaTocando = GameSave.MusicaTocando + 1;
  if (GameSave.MusicaTocando >= 7) GameSave.MusicaTocando = 1;
}
