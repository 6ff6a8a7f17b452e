// Sound effects, music and streams through the game's sound manager, and the delayed items that start them.
#include "engine/gui_ex/jwlGuiEngineEX.h"

#include "engine/gui_ex/jwlHiddenObjectGame.h"
#include "platform/bsl_file.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string text) {
  // The unsigned char parameter keeps tolower defined for bytes above 127.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void TJWLGuiEngineEX::PlaySfx(const std::string& name, bool looped, float delay, float volumeFactor) {
  // Without a sound manager, or with SFX volume at 0 or below, the request is dropped, including
  // any delayed one.
  if (!FSoundEngine || FSFXVolume <= 0) return;
  // Any nonzero delay, negative too, queues the sound. The queued item carries 100.0f, so
  // volumeFactor applies only to sounds played now.
  if (delay != 0) {
    FSonsATocar.push_back(std::make_unique<TSomATocar>(name, delay, looped, 100.0f));
    return;
  }
  // The volume is a 0 to 100 setting turned into a fraction: 80 with factor 0.5 gives 0.8 * 0.5 =
  // 0.4.
  FSoundEngine->PlaySfx(name, looped, FSFXVolume / 100 * volumeFactor);
}

void TJWLGuiEngineEX::LoadSfx(const std::string& name) {
  // Skipped in design mode, without a hidden-object game, or when the name is already loaded. A
  // missing file is skipped without a message.
  if (DesignMode || !FSoundEngine || !FHOGame || FSoundEngine->SfxLoaded(name)) return;
  const std::string fileName = DataPath() + "musicsfx/sfx/" + name + ".ogg";
  if (file_Exists(fileName)) FSoundEngine->LoadSfx(name, fileName);
}

void TJWLGuiEngineEX::StopSfx(const std::string& name) {
  if (FSoundEngine && FSFXVolume > 0) FSoundEngine->StopSfx(name);
}

void TJWLGuiEngineEX::PlayMusic(const std::string& name, bool looped) {
  if (DesignMode || !FSoundEngine) return;
  const std::string folder = DataPath() + "musicsfx/music/";
  std::string fileName = folder + name + ".ogg";
  // The exact-case file name is tried first, then the lower-case one.
  if (!file_Exists(fileName)) fileName = folder + Lower(name) + ".ogg";
  // The music is registered under its lower-case name, so "Theme" and "theme" share one loaded
  // entry.
  const std::string musicName = Lower(name);
  if (!FSoundEngine->MusicLoaded(musicName)) FSoundEngine->LoadMusic(musicName, fileName);
  // Plays with fade-in on, both fade speeds at 2.0, and the music volume turned into a fraction.
  FSoundEngine->PlayMusic(musicName, true, 2.0f, 2.0f, looped, FMusicVolume / 100);
}

std::string TJWLGuiEngineEX::FindStreamFile(const std::string& name) const {
  const std::string data = DataPath();
  // The first folder holding the file wins. A name present in both sfx and voice over resolves to
  // sfx. An empty result means no folder had it.
  for (const char* folder : {"musicsfx/sfx/", "musicsfx/music/", "musicsfx/voice over/", "videos/"})
    if (file_Exists(data + folder + name + ".ogg")) return data + folder + name + ".ogg";
  return {};
}

int TJWLGuiEngineEX::PlayStream(const std::string& name, float delay) {
  // Design mode plays nothing and returns id 0.
  if (DesignMode) return 0;
  const std::string fileName = FindStreamFile(name);
  if (fileName.empty()) return 0;
  // Only a positive delay queues the stream, unlike PlaySfx, where any nonzero delay does. The
  // caller gets 0, not an id.
  if (delay > 0) {
    FSonsATocar.push_back(std::make_unique<TStreamATocar>(fileName, delay));
    return 0;
  }
  return StartStream(fileName);
}

int TJWLGuiEngineEX::StartStream(const std::string& fileName) {
  if (!FSoundEngine) return 0;
  const int id = FSoundEngine->PlayStream(fileName, false, FSFXVolume / 100);
  // Negative ids from the manager are stored as 0, so FLastStream never goes below 0.
  FLastStream = std::max(id, 0);
  return FLastStream;
}

void TJWLGuiEngineEX::StopStream(int streamId) {
  if (!FSoundEngine) return;
  try {
    // 0 selects the last stream started.
    FSoundEngine->StopStream(streamId != 0 ? streamId : FLastStream);
  } catch (const std::exception&) {
    // the stream may have ended and gone already
  }
}

void TJWLGuiEngineEX::FadeOutStream(int streamId) {
  // Queued with the current music volume as its starting level. The fade happens later, outside
  // this call.
  FSonsAFadeOut.push_back(std::make_unique<TStreamAFadeOut>(streamId != 0 ? streamId : FLastStream, FMusicVolume));
}

int TJWLGuiEngineEX::PlaySomAmbiente(const std::string& name, bool looped, float volume, float /*delay*/) {
  const std::string fileName = FindStreamFile(name);
  if (fileName.empty() || !FSoundEngine) return 0;
  // The delay is ignored here, and the 0 to 100 volume becomes a fraction.
  return FSoundEngine->PlaySomAmbiente(fileName, looped, volume / 100);
}

void TJWLGuiEngineEX::ShowBlackBar(const std::string& hint, float delay) {
  // The bar is queued as a delayed event rather than shown now.
  FDelayedEvents.push_back(std::make_unique<TDelayedBlackBar>(hint, delay));
}

void TJWLGuiEngineEX::CancelBlackBar() {
  // Removes every pending black bar. The empty hint is then sent only when a handler is set and a
  // game container exists.
  std::erase_if(FDelayedEvents, [](const auto& item) { return dynamic_cast<TDelayedBlackBar*>(item.get()); });
  if (OnBlackBar && ComponentByType("TJWLGameContainer")) OnBlackBar({});
}
