// Sliders drawn from the patterns of their image.
#pragma once

#include "engine/gui/jwlGuiPicture.h"
#include "engine/gui/jwlGuiSlider.h"

// A three-piece track (the picture's pattern name + "left", "middle", "right") and the thumb "point".
class TJWLSliderNew : public TJWLSlider {
 public:
  static const TJWLControlClass Class;

  using TJWLSlider::TJWLSlider;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiPicture& Image() const { return FImage; }
  void Render() override;

 private:
  mutable TJWLGuiPicture FImage;
};

// The picture's pattern as the track, the thumb "point", and offsets for a halo and a progress bar.
class TJWLSliderNewImage : public TJWLSlider {
 public:
  static const TJWLControlClass Class;

  using TJWLSlider::TJWLSlider;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiPicture& Image() const { return FImage; }
  int32_t HaloOffSetLeft() const { return FHalo.Left; }
  void SetHaloOffSetLeft(int32_t v) { FHalo.Left = v; }
  int32_t HaloOffSetRight() const { return FHalo.Right; }
  void SetHaloOffSetRight(int32_t v) { FHalo.Right = v; }
  int32_t HaloOffSetTop() const { return FHalo.Top; }
  void SetHaloOffSetTop(int32_t v) { FHalo.Top = v; }
  int32_t ProgressOffSetX() const { return FProgressOffSet.X; }
  void SetProgressOffSetX(int32_t v) { FProgressOffSet.X = v; }
  int32_t ProgressOffSetY() const { return FProgressOffSet.Y; }
  void SetProgressOffSetY(int32_t v) { FProgressOffSet.Y = v; }

  void Render() override;

 private:
  mutable TJWLGuiPicture FImage;
  TRecti FHalo;
  TVector2i FProgressOffSet;
};
