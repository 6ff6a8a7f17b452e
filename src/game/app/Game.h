// The application object: owns the long-lived services, runs the frame and keeps the settings.
#pragma once

#include "game/app/GameSettings.h"
#include "game/app/jwlApplication.h"
#include "game/app/jwlScreenManager.h"
#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlSpriteTree.h"

#include <cstdint>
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
  bool FJaMostrouSurvey = false;
  TJWLEvent FEvent{};
  TJWLMouseEvent FMouseEvent{};
  TGameSave GameSave;
  float PauseLoading = 0;
  // File name of the last active player as read from the settings, written back on save.
  std::string FPlayerFile;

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
  bool MostraSurveySePrecisar() const { return false; }

  // Turns mouse changes since the last frame into events for the top screen.
  void ControlaMouseTouch();
  // Picks the window or screen size from the desktop and applies it to the platform.
  void ApplyWindowSize();

 private:
  bool FSwallowLeftRelease = false;
};
