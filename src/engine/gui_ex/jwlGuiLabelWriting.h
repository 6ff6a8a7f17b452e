// TJWLLabelWriting: a label whose caption is typed out letter by letter.
#pragma once

#include "engine/gui/jwlGuiLabel.h"

#include <string>

class TJWLLabelWriting : public TJWLLabel {
 public:
  static const TJWLControlClass Class;

  using TJWLLabel::TJWLLabel;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  // Seconds the whole caption takes to appear.
  float Time() const { return FTime; }
  void SetTime(float seconds) { FTime = seconds; }
  // Seconds before the first letter.
  float Delay() const { return FDelay; }
  void SetDelay(float seconds) { FDelay = seconds; }
  bool Playing() const { return FPlaying; }

  // Types out the localized caption from the start after delay seconds; a script's "Play" stays the
  // control's.
  using TJWLLabel::Play;
  void Play(float delay);
  // The whole text shows at the next update after the delay.
  void Skip() { FCounter = FTime; }
  void Update(float frameTime) override;

 private:
  float FTime = 5;
  float FDelay = 2;
  std::string FText;
  bool FPlaying = false;
  float FCounter = 0;
};
