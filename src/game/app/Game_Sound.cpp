// TGame's sound front-ends: the user's volumes, data-folder paths and the screen-to-stereo mapping.
#include "game/app/Game.h"

#include "game/globals/Game_Global.h"

namespace {

// The design screen maps to -0.25 .. 0.25 on both stereo axes, centred on its middle.
constexpr float kCentreX = 512;
constexpr float kCentreY = 384;
// Twice the design width. A sound at the left edge, x 0, gives (0 - 512) / 2048 = -0.25.
constexpr float kStereoWidth = 2048;
constexpr float kStereoHeight = 1536;

// Saved volumes are percents: 75 gives 0.75.
float Percent(int percent) { return static_cast<float>(percent) / 100.0f; }

}  // namespace

int TGame::PlaySfx(const std::string& name, float x, float y) {
  const float volume = Percent(GameSave.SfxVolume);
  // With no engine, or at zero effects volume, nothing plays and the result is -1.
  if (!MusicSfxEngine || volume <= 0) return -1;
  // The name "Click" is played as "sfx-click"; every other name passes through unchanged.
  const std::string effect = name == "Click" ? "sfx-click" : name;
  // (0, 0) means no position and plays centred, so a sound placed exactly at the top-left corner
  // also plays centred.
  if (x == 0 && y == 0) {
    x = kCentreX;
    y = kCentreY;
  }
  return MusicSfxEngine->PlaySfx(effect, false, volume, (x - kCentreX) / kStereoWidth, (y - kCentreY) / kStereoHeight);
}

void TGame::PlayMusic(const std::string& name, bool fadeIn, float fadeOutSpeed, float fadeInSpeed, bool looped) {
  const float volume = Percent(GameSave.MusicVolume);
  // At zero music volume no music starts and FMusicaTocando keeps its old value.
  if (!MusicSfxEngine || volume <= 0) return;
  FMusicaTocando = MusicSfxEngine->PlayMusic(name, fadeIn, fadeOutSpeed, fadeInSpeed, looped, volume);
}

int TGame::PlayStream(const std::string& fileName, bool looped) {
  if (!MusicSfxEngine) return -1;
  // Streams play at the effects volume, not the music volume.
  return MusicSfxEngine->PlayStream(DataFolder + fileName, looped, Percent(GameSave.SfxVolume));
}

void TGame::StopSfx(const std::string& name) {
  if (MusicSfxEngine) MusicSfxEngine->StopSfx(name);
}

void TGame::StopAllSfx() {
  if (MusicSfxEngine) MusicSfxEngine->StopAllSfx();
}

void TGame::StopMusic() {
  if (MusicSfxEngine) MusicSfxEngine->StopAll(true);
}

void TGame::StopStream(int id) {
  if (MusicSfxEngine) MusicSfxEngine->StopStream(id);
}

void TGame::CarregaSfx(const std::string& fileName, const std::string& name) {
  if (!MusicSfxEngine) return;
  MusicSfxEngine->LoadSfx(name, DataFolder + fileName);
  // Only effect loads advance LoadingPos; music loads do not.
  ++LoadingPos;
}

void TGame::CarregaMusica(const std::string& fileName, const std::string& name) {
  if (MusicSfxEngine) MusicSfxEngine->LoadMusic(name, DataFolder + fileName);
}
