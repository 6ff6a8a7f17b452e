// TJWLSFXAmbience: a looping ambient sound that plays while the control is active.
#pragma once

#include "engine/gui/jwlGuiControl.h"

class TJWLSFXAmbience : public TJWLControl {
 public:
  static const TJWLControlClass Class;

  using TJWLControl::TJWLControl;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  const std::string& SfxName() const { return FSfxName; }
  void SetSfxName(const std::string& name) { FSfxName = name; }
  // 0 to 100.
  float Volume() const { return FVolume; }
  void SetVolume(float volume) { FVolume = volume; }
  bool Active() const { return FActive; }
  // Deactivating silences the running sound.
  void SetActive(bool on);
  // The engine's id of the running sound; 0 when none.
  int32_t Stream() const { return FStream; }

  bool GetFocusable() const override { return false; }
  void Update(float frameTime) override;

 private:
  std::string FSfxName;
  float FVolume = 100;
  bool FActive = false;
  int32_t FStream = 0;
};
