// TMatch3Engine: owns the board of the current level, its particle managers, the game cursor and the random
// source; loads and saves level files and drives the board once per frame.
#pragma once

#include "engine/graphics/jwlParticleManager.h"
#include "game/match3/Board.h"
#include "game/match3/Match3Host.h"
#include "game/match3/Match3Mouse.h"
#include "game/match3/Random.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class TJWLImageList;
class TJWLFont;
class TJWLFontList;

class TMatch3Engine {
 public:
  // The image list holds the board's atlases and the particle pictures and must outlive the engine. The
  // particle manager is the owner's for effects that outlive the board (its effects and textures are the
  // owner's to load); without one the engine keeps its own, with no effects until they are added.
  explicit TMatch3Engine(TJWLImageList* images, uint64_t seed = 0x5EED, TJWLParticleManager* particles = nullptr);
  ~TMatch3Engine();
  TMatch3Engine(const TMatch3Engine&) = delete;
  TMatch3Engine& operator=(const TMatch3Engine&) = delete;

  // Replaces the board with the level read from the file; on a failure the engine is left without a board
  // and the exception carries the reason.
  void LoadLevel(const std::string& fileName);
  // Throws when there is no board or the file cannot be written; the old file stays whole then.
  void SaveLevel(const std::string& fileName);
  // The same from and to memory.
  void LoadLevelFromBytes(std::span<const uint8_t> bytes);
  std::vector<uint8_t> SaveLevelToBytes();

  // What the level screen does between loading a level and starting it: spawn cells, the play mode (before
  // the first fill, which adjusts the kinds for that mode), the first fill and the frame. No board: nothing.
  void IniciaLevel(TMatchMode mode);

  // [SECTION] Frame (Match3EngineFrame.cpp)
  // Front particles, the board scaled by FVelocidade, the back particles, then the cancelling of an armed
  // power-up by a click elsewhere; the cursor's per-frame events end here.
  void DoMove(float dt);
  // The board's two passes; then the front particles over it.
  void DoDraw();
  void DoDrawFrente();
  TBoardTab* getBoardTabAt(float x, float y) const;

  // The level screen's mouse events, in design coordinates; button 0 is the left one. A press ends a pause.
  void MousePressed(int32_t x, int32_t y, int32_t button, int32_t clicks = 1);
  void MouseMoved(int32_t x, int32_t y);
  void MouseReleased(int32_t x, int32_t y, int32_t button);
  const TMatch3GameMouse& Mouse() const { return FMouse; }
  // The button counts as up, with no event, until the next one (a tool has just been put away).
  void LimpaMouse() { FMouse.Limpa(); }

  // The owner's services; null for none (the board then plays silent, for nobody). The host must outlive the
  // engine or be replaced first.
  void SetHost(TMatch3Host* host) { FHost = host != nullptr ? host : &FSemHost; }
  TMatch3Host& Host() const { return *FHost; }
  void PlaySfx(const std::string& name, float x, float y) { FHost->PlaySfx(name, x, y); }

  // The data folder (with its trailing separator) the level's background picture is looked up in.
  void SetDataFolder(std::string folder) { FDataFolder = std::move(folder); }
  const std::string& DataFolder() const { return FDataFolder; }

  TBoard* Board() const { return FBoard.get(); }
  TRandom& Random() { return FRandom; }
  // Effects carried by board sprites: the owner's manager when it lent one.
  TJWLParticleManager& Particles() const { return *FParticles; }
  // Effects nobody owns, drawn over the board; they share the effects of Particles and take their pictures
  // from the engine's image list.
  TJWLParticleManager& ParticlesFront() const { return *FParticlesFront; }

  void SetPaused(bool paused) { FPaused = paused; }
  void SetVelocidade(float velocidade) { FVelocidade = velocidade; }
  // The game's fonts, not owned; without them the score pop-ups draw nothing.
  void SetFonts(TJWLFontList* fonts) { FFonts = fonts; }
  // The font of the score pop-ups ("Hobo Std-Regular-22pt"); null when the fonts lack it.
  TJWLFont* PopUpFont() const;

  std::unique_ptr<TBoard> FBoard;
  TVector2i FMousePos{0, 0};
  TJWLImageList* FImages = nullptr;  // not owned
  bool FPaused = false;
  float FVelocidade = 1.0f;
  std::string FLevelName;
  TJWLFontList* FFonts = nullptr;  // not owned

 private:
  void LiberaBoard();
  void GuardaPosicao(int32_t x, int32_t y);

  TRandom FRandom;
  TMatch3GameMouse FMouse;
  std::string FDataFolder;
  TMatch3Host FSemHost;
  TMatch3Host* FHost = &FSemHost;
  std::unique_ptr<TJWLParticleManager> FOwnParticles;  // only when the owner lent none
  TJWLParticleManager* FParticles = nullptr;
  std::unique_ptr<TJWLParticleManager> FParticlesFront;
};

// "levels/NN.lvl" under the data folder (given with its trailing separator), NN the number with at least two
// digits.
std::string LevelFileName(const std::string& dataFolder, int32_t level);
