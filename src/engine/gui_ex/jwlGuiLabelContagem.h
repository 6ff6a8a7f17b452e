// TJWLLabelContagem: a label that counts up to a value, showing the count through a format.
#pragma once

#include "engine/gui/jwlGuiLabel.h"

#include <string>

class TJWLLabelContagem : public TJWLLabel {
 public:
  static const TJWLControlClass Class;

  using TJWLLabel::TJWLLabel;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  bool Active() const { return FActive; }
  void SetActive(bool on) { FActive = on; }
  float Value() const { return FValue; }
  void SetValue(float value) { FValue = value; }
  int32_t MaxValue() const { return FMaxValue; }
  void SetMaxValue(int32_t value) { FMaxValue = value; }
  // Seconds the count takes from 0 to MaxValue.
  float Duration() const { return FDuration; }
  void SetDuration(float seconds) { FDuration = seconds; }
  const std::string& Sfx() const { return FSfx; }
  // Also asks the engine to load the sound.
  void SetSfx(const std::string& name);
  // A printf format taking one 64-bit integer.
  const std::string& TextFormat() const { return FTextFormat; }
  void SetTextFormat(const std::string& format) { FTextFormat = format; }

  // Counts from 0, after delay seconds when the delay is not 0; a script's "Play" stays the control's.
  using TJWLLabel::Play;
  void Play(float delay);
  void Update(float frameTime) override;

 private:
  void Start();

  bool FActive = false;
  float FValue = 0;
  int32_t FMaxValue = 100;
  float FDuration = 2;
  std::string FSfx = "sfx-results-number-increase";
  std::string FTextFormat = "x %d";
  float FDelay = -1;
};
