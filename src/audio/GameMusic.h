// One registered music track: a streamed file with its fade state.
#pragma once

#include <cstdint>
#include <string>

class TMusicSFXEngine;

enum TMusicStatus : int32_t { msStop = 0, msPlay = 1, msFadingOut = 2, msFadingIn = 3 };

class TGameMusic {
 public:
  TGameMusic(TMusicSFXEngine* owner, std::string name, std::string fileName);
  ~TGameMusic();
  TGameMusic(const TGameMusic&) = delete;
  TGameMusic& operator=(const TGameMusic&) = delete;

  // Starts the stream at once at the current volume.
  void Play();
  void Stop();
  // The stream starts silent once every other track has gone quiet, then rises to `finalVolume`.
  void FadeIn(bool looped, float speed, float finalVolume);
  void FadeOut(float speed);
  void SetVolumeMusica(float volume);
  // Values above 1 are taken as percents.
  void SetVolumeFinal(float volume);
  void Update(float seconds);

  // Playing, fading in or fading out.
  bool Active() const { return FStatus != msStop; }

  TMusicStatus FStatus = msStop;
  TMusicSFXEngine* FMusicSfx;
  float FVolumeMusica = 0;
  // The platform stream id last used; kept after the track stops.
  int32_t MusicIndex = -1;
  std::string FFileName;
  std::string FName;
  float FVolumeFinal = 0;
  bool JaCarregou = false;
  bool FLooped = false;
  float FadeOutSpeed = 1.0f;
  float FadeInSpeed = 1.0f;

 private:
  void StartStream();
  void StopStream();
  void SetStreamVolume(float volume) const;
  bool StreamPlaying() const;

  // MusicIndex still names this track's own stream. Slots are handed out again once released, so
  // a stale id must never be stopped or have its volume set, and id -1 would address every effect.
  bool FStreamHeld = false;
};
