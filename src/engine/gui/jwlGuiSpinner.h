// TJWLSpinner: a busy indicator, twelve spokes turning once a second.
#pragma once

#include "engine/gui/jwlGuiControl.h"
#include "engine/gui/jwlGuiSkinObjects.h"

class TJWLSpinner : public TJWLControl {
 public:
  static const TJWLControlClass Class;
  static constexpr int SpokeCount = 12;

  explicit TJWLSpinner(TJWLGuiEngine& engine) : TJWLControl(engine) {}
  const TJWLControlClass& ClassInfo() const override { return Class; }

  // The turn done, in [0, 1) once updated.
  float Progress() const { return FProgress; }
  void SetProgress(float progress) { FProgress = progress; }
  // Packed colours, red in the low byte: the leading spoke's, and the one the others shade towards.
  uint32_t Color1() const { return FColor1; }
  void SetColor1(uint32_t color) { FColor1 = color; }
  uint32_t Color2() const { return FColor2; }
  void SetColor2(uint32_t color) { FColor2 = color; }
  TJWLSpinnerSkin& Skin() { return FSkin; }

  std::string GetDefaultName() const override { return "Spinner"; }
  void SetSkin(TJWLSkin* skin) override { FSkin.SetSkin(skin); }
  void Update(float frameTime) override;
  void Render() override;

 private:
  TJWLSpinnerSkin FSkin;
  uint32_t FColor2 = 0xFF808080;
  uint32_t FColor1 = 0xFFFFFFFF;
  float FProgress = 0;
};
