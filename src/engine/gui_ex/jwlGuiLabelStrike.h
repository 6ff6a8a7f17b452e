// TJWLLabelStrike: a label that can be struck through.
#pragma once

#include "engine/gui/jwlGuiLabel.h"

class TJWLLabelStrike : public TJWLLabel {
 public:
  static const TJWLControlClass Class;
  // The bar's height.
  static constexpr float StrikeHeight = 2;

  using TJWLLabel::TJWLLabel;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  bool Strike() const { return FStrike; }
  void SetStrike(bool on) { FStrike = on; }

  void Render() override;

 private:
  bool FStrike = false;
};
