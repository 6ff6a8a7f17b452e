// What the board viewer loads from the data folder besides the level, as the game loads it: the board's
// atlas, the particle sheets and effects, and the sound effects.
#pragma once

#include "audio/MusicSFX.h"
#include "engine/graphics/jwlImageList.h"
#include "game/match3/Match3Host.h"

#include <memory>
#include <string>

class TMatch3Engine;

class TViewerAssets {
 public:
  // Needs the window (textures) and opens the sound device; a missing file is logged and left out.
  explicit TViewerAssets(const std::string& dataFolder);
  TViewerAssets(const TViewerAssets&) = delete;
  TViewerAssets& operator=(const TViewerAssets&) = delete;

  // The images the engine is made with.
  TJWLImageList& Images() { return FImages; }
  // Gives the engine's particle managers the effects and their textures, and plays the sounds it asks for.
  void Attach(TMatch3Engine& engine);
  // Plays a sound effect by the name the game gives it: the instance, or -1 (no device, no such effect).
  int PlaySfx(const std::string& name, float x, float y);
  // Null without a sound device.
  const TMusicSFXEngine* Sounds() const { return FSounds.get(); }
  // The effects go before the sound device closes.
  void ReleaseSounds() { FSounds.reset(); }

 private:
  std::string FDataFolder;
  TJWLImageList FImages;
  std::unique_ptr<TMusicSFXEngine> FSounds;

  // The board's sound requests, played by the viewer.
  struct TSoundHost : TMatch3Host {
    explicit TSoundHost(TViewerAssets& owner) : Owner(owner) {}
    void PlaySfx(const std::string& name, float x, float y) override { Owner.PlaySfx(name, x, y); }
    TViewerAssets& Owner;
  };
  TSoundHost FHost{*this};
};
