// The application object: owns the long-lived services, runs the frame and keeps the settings.
#pragma once

#include "audio/MusicSFX.h"
#include "engine/core/jwlApplication.h"
#include "engine/core/jwlScreenManager.h"
#include "engine/graphics/jwlAnimation.h"
#include "engine/graphics/jwlFontList.h"
#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlParticleManager.h"
#include "engine/gui/jwlGuiSkin.h"
#include "engine/graphics/jwlSpriteTree.h"
#include "game/app/GameSettings.h"
#include "game/app/Game_Awards.h"
#include "game/progress/game_player_control.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct TJWLDisplayMode {
  std::string Description;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Bitdepth = 0;
};

class TGame : public TJWLApplication {
 public:
  TGame();
  ~TGame() override;
  TGame(const TGame&) = delete;
  TGame& operator=(const TGame&) = delete;

  bool FDebug = false;
  std::unique_ptr<TJWLScreenManager> FScreenManager;
  std::unique_ptr<TJWLImageList> FImages;
  // Shared by every screen's GUI engine; the skin is loaded by the first screen that needs it.
  std::unique_ptr<TJWLFontList> FFonts;
  std::unique_ptr<TJWLAnimationSet> FAnimations;
  std::unique_ptr<TJWLSkin> FSkin;
  // Saves the game and queues the announcement of every award the active profile earns.
  struct TAwardAnnouncer : TPlayerAwardListener {
    explicit TAwardAnnouncer(TGame& owner) : Owner(owner) {}
    void AwardEarned(const std::string& award, const std::string& pattern, float delay) override;
    TGame& Owner;
  };
  TAwardAnnouncer FAwardAnnouncer{*this};
  std::unique_ptr<TPlayerControl> FPlayer;
  TJWLDisplayMode FMode;
  bool FLoading = false;
  bool FSaiDoJogo = false;
  float FGameSpeed = 1.0f;
  bool FPrecisaLoading = false;
  bool FDebugTime = false;
  bool FDebugProvider = false;
  bool FLoadingInGame = false;
  float ShowVersion = 0;
  std::unique_ptr<TSpriteEngine> FGlobalSpriteEngine;
  // The track last started by PlayMusic; it belongs to MusicSfxEngine.
  TGameMusic* FMusicaTocando = nullptr;
  bool FJaMostrouSurvey = false;
  TJWLEvent FEvent{};
  TJWLMouseEvent FMouseEvent{};
  std::unique_ptr<TMusicSFXEngine> MusicSfxEngine;
  TGameSave GameSave;
  float PauseLoading = 0;
  TAwardList FAwards;
  // The shared particle effects (GameParticles points here once the start-up load made it).
  std::unique_ptr<TJWLParticleManager> FParticles;
  // Draws the custom cursor at a design position; the system cursor is hidden only while this draws.
  std::function<void(int x, int y)> FDrawCustomCursor;

  void Init() override;
  void Comeca();
  void Update(float moveCount) override;
  void Render() override;
  void Shutdown() override;
  void Save();
  void Load();

  void GetDefaultFolders();
  void SetDeviceSize(int width, int height);
  void ChangeFullScreen();
  void ShowCustomCursor(bool show);
  void SetSFXVolume(int percent);
  void SetMusicVolume(int percent);
  void ChangeMusicaTocando();

  // Sound front-ends: they apply the user's volumes; nothing plays while a volume is 0.
  // An effect at design position x, y (0, 0 stands for the centre), placed in stereo.
  int PlaySfx(const std::string& name, float x = 0, float y = 0);
  void PlayMusic(const std::string& name, bool fadeIn, float fadeOutSpeed, float fadeInSpeed, bool looped);
  // A file of the data folder streamed at the effect volume; the stream id or -1.
  int PlayStream(const std::string& fileName, bool looped);
  void StopSfx(const std::string& name);
  void StopAllSfx();
  void StopMusic();
  void StopStream(int id);
  // Register a file of the data folder under a name.
  void CarregaSfx(const std::string& fileName, const std::string& name);
  void CarregaMusica(const std::string& fileName, const std::string& name);
  // The start-up load of the shared assets; it redraws the game after each item.
  void CarregaCoisas();
  void AtualizaLoading(const std::string& name);
  // The font loaded under name (null when its file is malformed).
  TJWLFont* CarregaFonte(const std::string& fontFile, const std::string& name);
  void CarregaParticula(const std::string& file);
  // Queues the pictures and effects listed beside a GUI file (".load_img", ".load_sfx") that are not
  // loaded yet; LoadingThread stays set until the queue has handed them all back.
  void ThreadLoadImagesandSfx(const std::string& guiFile);
  bool MostraSurveySePrecisar() const { return false; }
  void UnlockAward(const std::string& award, const std::string& pattern, float delay);
  // Awards wait while a level is being played, so a pop-up never covers the board.
  bool AwardsOnHold() const;

  // Turns mouse changes since the last frame into events for the top screen.
  void ControlaMouseTouch();
  // Sends the keys, typed text and wheel turns since the last frame to the top screen, in order.
  void SendKeyAndWheelEvents();
  // Picks the window or screen size from the desktop and applies it to the platform.
  void ApplyWindowSize();

 private:
  // The one thing drawn during a background load: "loading" in the middle of the screen, in font 0.
  void DrawLoadingText();
  void CarregaMusicaDoLoading(const std::string& file, const std::string& name);
  void CarregaFolhaDeParticulas(const std::string& file, const std::string& name, int frameSize);
  // Draws the custom cursor when it is on, exists and the top screen is not the splash; true when drawn.
  bool DrawCustomCursor();
  void SetCustomCursorDrawn(bool drawn);

  bool FSwallowLeftRelease = false;
  bool FCustomCursorDrawn = false;
};
