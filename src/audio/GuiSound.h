// The extended GUI engine's sound requests carried out by the game's sound manager.
#pragma once

#include "engine/gui_ex/jwlGuiExSound.h"

class TMusicSFXEngine;

// Holds the manager without owning it; both speak in volume fractions 0 to 1.
class TGuiSound : public TJWLGuiSoundEngine {
 public:
  explicit TGuiSound(TMusicSFXEngine& manager) : FManager(manager) {}

  bool SfxLoaded(const std::string& name) override;
  void LoadSfx(const std::string& name, const std::string& fileName) override;
  // Effects of the GUI sound from the centre.
  void PlaySfx(const std::string& name, bool looped, float volume) override;
  void StopSfx(const std::string& name) override;
  bool MusicLoaded(const std::string& name) override;
  void LoadMusic(const std::string& name, const std::string& fileName) override;
  void PlayMusic(const std::string& name, bool fadeIn, float fadeOutSpeed, float fadeInSpeed, bool looped,
                 float volume) override;
  int PlayStream(const std::string& fileName, bool looped, float volume) override;
  void StopStream(int streamId) override;
  void SetStreamVolume(int streamId, float volume) override;
  int PlaySomAmbiente(const std::string& fileName, bool looped, float volume) override;

 private:
  TMusicSFXEngine& FManager;
};
