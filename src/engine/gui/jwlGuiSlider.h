// TJWLSlider: a value between Min and Max chosen by dragging a thumb along a track.
#pragma once

#include "engine/gui/jwlGuiControl.h"
#include "engine/gui/jwlGuiSkinObjects.h"

class TJWLSlider : public TJWLControl {
 public:
  static const TJWLControlClass Class;

  explicit TJWLSlider(TJWLGuiEngine& engine);
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLSliderSkin& Skin() { return FSkin; }
  float Max() const { return FMax; }
  void SetMax(float max) { FMax = max; }
  float Min() const { return FMin; }
  void SetMin(float min) { FMin = min; }
  float Position() const { return FPosition; }
  // Clamped to [Min, Max]; OnChange runs on every set, changed or not.
  void SetPosition(float position);
  const std::string& OnChange() const { return FOnChange; }
  void SetOnChange(const std::string& function) { FOnChange = function; }

  std::string GetDefaultName() const override { return "Slider"; }
  void SetSkin(TJWLSkin* skin) override { FSkin.SetSkin(skin); }
  void Render() override;
  void mousePressed(const TJWLMouseEvent& event) override;
  void mouseDragged(const TJWLMouseEvent& event) override;

 private:
  TJWLSliderSkin FSkin;
  float FMax = 100;
  float FMin = 0;
  float FPosition = 0;
  std::string FOnChange;
};
