#include "audio/GuiSound.h"

#include "audio/MusicSFX.h"

bool TGuiSound::SfxLoaded(const std::string& name) { return FManager.SfxLoaded(name); }

void TGuiSound::LoadSfx(const std::string& name, const std::string& fileName) { FManager.LoadSfx(name, fileName); }

void TGuiSound::PlaySfx(const std::string& name, bool looped, float volume) {
  FManager.PlaySfx(name, looped, volume, 0, 0);
}

void TGuiSound::StopSfx(const std::string& name) { FManager.StopSfx(name); }

bool TGuiSound::MusicLoaded(const std::string& name) { return FManager.MusicLoaded(name); }

void TGuiSound::LoadMusic(const std::string& name, const std::string& fileName) { FManager.LoadMusic(name, fileName); }

void TGuiSound::PlayMusic(const std::string& name, bool fadeIn, float fadeOutSpeed, float fadeInSpeed, bool looped,
                          float volume) {
  FManager.PlayMusic(name, fadeIn, fadeOutSpeed, fadeInSpeed, looped, volume);
}

int TGuiSound::PlayStream(const std::string& fileName, bool looped, float volume) {
  return FManager.PlayStream(fileName, looped, volume);
}

void TGuiSound::StopStream(int streamId) { FManager.StopStream(streamId); }

void TGuiSound::SetStreamVolume(int streamId, float volume) { FManager.SetStreamVolume(streamId, volume); }

int TGuiSound::PlaySomAmbiente(const std::string& fileName, bool looped, float volume) {
  return FManager.PlaySomAmbiente(fileName, looped, volume);
}
