// The music and sound-effect manager: the three registries and what plays from them.
#include "audio/MusicSFX.h"

#include "engine/graphics/jwlText.h"
#include "platform/bsl_file.h"
#include "platform/bsl_sound.h"

#include <algorithm>

int32_t GameSfxVolume = 75;
int32_t VolumeAmbiente = 75;

namespace {

// One effect is not restarted within this many seconds of its previous start.
constexpr float kRepeatThrottle = 0.05f;
// Overlapping plays of one effect; a further play is dropped.
constexpr int kEffectInstances = 8;

bool PlayingOrFadingIn(const TGameMusic& music) { return music.FStatus == msPlay || music.FStatus == msFadingIn; }

}  // namespace

TGameMusic* TMusicSFXEngine::LoadMusic(const std::string& name, const std::string& fileName) {
  FMusicList.push_back(std::make_unique<TGameMusic>(this, name, fileName));
  return FMusicList.back().get();
}

bool TMusicSFXEngine::MusicLoaded(const std::string& name) const {
  return std::ranges::any_of(FMusicList, [&](const auto& music) { return music->FName == name; });
}

void TMusicSFXEngine::LoadSfx(const std::string& name, const std::string& fileName) {
  if (!file_Exists(fileName) || SfxLoaded(name)) return;
  FSFXList.push_back(std::make_unique<TGameSfx>(snd_LoadFromFile(fileName, kEffectInstances), JWLLowerCase(name)));
}

bool TMusicSFXEngine::SfxLoaded(const std::string& name) const {
  const std::string lower = JWLLowerCase(name);
  return std::ranges::any_of(FSFXList, [&](const auto& sfx) { return sfx->FName == lower; });
}

TGameMusic* TMusicSFXEngine::PlayMusic(const std::string& name, bool fadeIn, float fadeOutSpeed, float fadeInSpeed,
                                       bool looped, float volume) {
  for (const auto& music : FMusicList)
    if (music->FName == name && music->MusicIndex != -1 && music->Active()) return music.get();
  for (const auto& music : FMusicList)
    if (PlayingOrFadingIn(*music)) music->FadeOut(fadeOutSpeed);
  TGameMusic* started = nullptr;
  for (const auto& music : FMusicList) {
    if (music->FName != name || (music->FStatus != msStop && music->FStatus != msFadingOut)) continue;
    music->SetVolumeFinal(volume);
    if (fadeIn) {
      music->FadeIn(looped, fadeInSpeed, volume);
    } else {
      music->FVolumeMusica = volume;
      music->FLooped = looped;
      music->Play();
    }
    started = music.get();
  }
  return started;
}

int TMusicSFXEngine::PlaySfx(const std::string& name, bool looped, float /*volume*/, float x, float y) {
  if (name == LastSoundPlayed && LastSoundPlayedTickCount <= kRepeatThrottle) return -1;
  const std::string lower = JWLLowerCase(name);
  const auto found = std::ranges::find_if(FSFXList, [&](const auto& sfx) { return sfx->FName == lower; });
  if (found == FSFXList.end()) return -1;
  const int index = snd_Play((*found)->FSound, looped, x, y, 0, static_cast<float>(GameSfxVolume) / 100.0f);
  LastSoundPlayedTickCount = 0;
  LastSoundPlayed = name;
  return index;
}

int TMusicSFXEngine::PlayStream(const std::string& fileName, bool looped, float volume) {
  if (volume <= 0) return -1;
  return snd_PlayFile(fileName, looped, volume);
}

int TMusicSFXEngine::PlaySomAmbiente(const std::string& fileName, bool looped, float relativeVolume) {
  if (VolumeAmbiente <= 0) return -1;
  for (const auto& ambient : FSonsAmbiente) {
    if (ambient->FFileName != fileName) continue;
    ambient->FVolumeEsperado = relativeVolume * static_cast<float>(VolumeAmbiente);
    return ambient->FStreamId;
  }
  FSonsAmbiente.push_back(std::make_unique<TSomAmbiente>(fileName, looped, relativeVolume));
  return FSonsAmbiente.back()->FStreamId;
}

void TMusicSFXEngine::StopAll(bool fadeOut) {
  for (auto each = FMusicList.rbegin(); each != FMusicList.rend(); ++each) {
    TGameMusic& music = **each;
    if (!PlayingOrFadingIn(music)) continue;
    if (fadeOut) {
      music.FadeOut(1.0f);
    } else {
      music.Stop();
    }
  }
}

void TMusicSFXEngine::FadeOutMusicas(float speed) {
  for (const auto& music : FMusicList)
    if (PlayingOrFadingIn(*music)) music->FadeOut(speed);
}

void TMusicSFXEngine::StopSfx(bslTSound* sound) { snd_Stop(sound, SND_ALL_INSTANCES); }

void TMusicSFXEngine::StopSfx(const std::string& name) {
  const std::string lower = JWLLowerCase(name);
  for (const auto& sfx : FSFXList)
    if (sfx->FName == lower) StopSfx(sfx->FSound);
}

void TMusicSFXEngine::StopAllSfx(bool /*onlyLooped*/) {
  for (const auto& sfx : FSFXList) StopSfx(sfx->FSound);
}

void TMusicSFXEngine::StopStream(int id) { snd_StopStream(id); }

void TMusicSFXEngine::SetStreamVolume(int id, float volume) {
  // Ids below 1 would address every effect instead of one stream.
  if (id >= 1 && id <= SND_MAX_STREAMS) snd_SetVolume(nullptr, id, volume);
}

void TMusicSFXEngine::StopAllStream() {
  for (int id = 1; id <= SND_MAX_STREAMS; ++id) snd_StopStream(id);
}

void TMusicSFXEngine::SetMusicVolume(int percent) {
  for (auto music = FMusicList.rbegin(); music != FMusicList.rend(); ++music)
    (*music)->SetVolumeMusica(static_cast<float>(percent) / 100.0f);
}

void TMusicSFXEngine::SetAmbienceVolume(float value) {
  for (const auto& ambient : FSonsAmbiente) ambient->FVolumeEsperado = value;
}

int TMusicSFXEngine::getTocando() const {
  return static_cast<int>(std::ranges::count_if(FMusicList, [](const auto& music) { return music->Active(); }));
}

void TMusicSFXEngine::Update(float seconds) {
  for (auto music = FMusicList.rbegin(); music != FMusicList.rend(); ++music) (*music)->Update(seconds);
  for (size_t i = FSonsAmbiente.size(); i-- > 0;) {
    FSonsAmbiente[i]->Update(seconds);
    if (FSonsAmbiente[i]->Finished()) FSonsAmbiente.erase(FSonsAmbiente.begin() + static_cast<std::ptrdiff_t>(i));
  }
  LastSoundPlayedTickCount += seconds;
}
