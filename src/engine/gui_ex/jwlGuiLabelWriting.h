// TJWLLabelWriting: a label whose caption is typed out letter by letter; here its stored fields.
#pragma once

#include "engine/gui/jwlGuiLabel.h"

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

 private:
  float FTime = 5;
  float FDelay = 2;
};
