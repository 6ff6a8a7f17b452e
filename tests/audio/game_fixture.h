// A game object set up as at start (folders, settings, its sound engine) over a real device, with a
// data folder in a temp folder that holds a few effects and tracks.
#pragma once

#include "audio/audio_fixture.h"
#include "game/app/Game.h"
#include "game/globals/Game_Global.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace audio_test {

// Writes a tone at `relativePath` below `folder`, making the folders on the way.
void WriteDataTone(const std::string& folder, const std::string& relativePath, double seconds);

template <typename TDevice>
class TGameFixture : public TDevice {
 protected:
  void SetUp() override {
    TDevice::SetUp();
    FSavedSfxVolume = GameSfxVolume;
    setenv("XDG_DATA_HOME", this->FTemp.Path("home").c_str(), 1);
    FGame = std::make_unique<TGame>();
    FGame->Init();
    DataFolder = this->FTemp.Path("data") + "/";
    for (const char* effect : {"boom", "sfx-click"})
      WriteDataTone(DataFolder, std::string("musicsfx/sfx/") + effect + ".ogg", 0.3);
    for (const char* track : {"menu", "kingdom"})
      WriteDataTone(DataFolder, std::string("musicsfx/music/") + track + ".ogg", 1.0);
  }
  void TearDown() override {
    FGame.reset();
    GameSfxVolume = FSavedSfxVolume;
    TDevice::TearDown();
  }

  std::unique_ptr<TGame> FGame;
  int32_t FSavedSfxVolume = 0;
};

}  // namespace audio_test
