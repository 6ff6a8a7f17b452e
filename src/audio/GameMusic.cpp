// One music track: starting, stopping and the per-frame fades.
#include "audio/GameMusic.h"

#include "audio/MusicSFX.h"
#include "platform/bsl_sound.h"

#include <algorithm>
#include <utility>

TGameMusic::TGameMusic(TMusicSFXEngine* owner, std::string name, std::string fileName)
    : FMusicSfx(owner), FFileName(std::move(fileName)), FName(std::move(name)) {}

TGameMusic::~TGameMusic() { StopStream(); }

void TGameMusic::StartStream() {
  MusicIndex = snd_PlayFile(FFileName, FLooped, FVolumeMusica);
  FStreamHeld = MusicIndex >= 1;
}

void TGameMusic::StopStream() {
  if (FStreamHeld) snd_StopStream(MusicIndex);
  FStreamHeld = false;
}

void TGameMusic::SetStreamVolume(float volume) const {
  if (FStreamHeld) snd_SetVolume(nullptr, MusicIndex, volume);
}

bool TGameMusic::StreamPlaying() const {
  return FStreamHeld && snd_Get(nullptr, MusicIndex, SND_INFO_PLAYING) == 1;
}

void TGameMusic::Play() {
  StopStream();
  StartStream();
  FStatus = msPlay;
}

void TGameMusic::Stop() {
  StopStream();
  FStatus = msStop;
}

void TGameMusic::FadeIn(bool looped, float speed, float finalVolume) {
  FVolumeMusica = 0;
  FStatus = msFadingIn;
  JaCarregou = false;
  FLooped = looped;
  FadeInSpeed = speed;
  SetVolumeFinal(finalVolume);
}

void TGameMusic::FadeOut(float speed) {
  FStatus = msFadingOut;
  FadeOutSpeed = speed;
}

void TGameMusic::SetVolumeMusica(float volume) {
  FVolumeMusica = volume;
  if (FStatus == msPlay || FStatus == msFadingIn) SetStreamVolume(volume);
}

void TGameMusic::SetVolumeFinal(float volume) { FVolumeFinal = volume > 1 ? volume / 100.0f : volume; }

void TGameMusic::Update(float seconds) {
  // A stream that ended by itself is no longer ours: its slot is free for the next stream.
  if (FStreamHeld && !StreamPlaying()) StopStream();
  switch (FStatus) {
    case msStop:
      break;
    case msPlay:
      if (!FStreamHeld) Stop();
      break;
    case msFadingOut:
      FVolumeMusica = std::max(0.0f, FVolumeMusica - seconds / 4 * FadeOutSpeed);
      SetStreamVolume(FVolumeMusica);
      if (FVolumeMusica <= 0.1f) {
        Stop();
        FadeOutSpeed = 1.0f;
      }
      break;
    case msFadingIn:
      if (FVolumeFinal > 1) FVolumeFinal /= 100.0f;
      // A new track waits until every other one has faded out completely.
      if (FMusicSfx->getTocando() != 1) break;
      if (!JaCarregou) {
        StopStream();
        StartStream();
        JaCarregou = true;
        break;
      }
      FVolumeMusica = std::min(FVolumeFinal, FVolumeMusica + seconds / 2 * FadeInSpeed);
      SetStreamVolume(FVolumeMusica);
      if (FVolumeMusica >= FVolumeFinal - 0.05f) {
        FStatus = msPlay;
        FadeInSpeed = 1.0f;
        FVolumeMusica = FVolumeFinal;
        SetStreamVolume(FVolumeMusica);
      }
      break;
  }
}
