// Check boxes drawn from the patterns of their image, and the radio box of a group built on them.
#pragma once

#include "engine/gui/jwlGuiCheckbox.h"
#include "engine/gui/jwlGuiPicture.h"

// Drawn from the patterns PatternName + "normal", "checked" and "disabled".
class TJWLCheckBoxNew : public TJWLCheckbox {
 public:
  static const TJWLControlClass Class;

  using TJWLCheckbox::TJWLCheckbox;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiPicture& Image() const { return FImage; }
  const std::string& PatternName() const { return FPatternName; }
  void SetPatternName(const std::string& prefix) { FPatternName = prefix; }
  // Where the check mark sits on the box.
  int32_t CheckOffSetX() const { return FCheckOffSet.X; }
  void SetCheckOffSetX(int32_t x) { FCheckOffSet.X = x; }
  int32_t CheckOffSetY() const { return FCheckOffSet.Y; }
  void SetCheckOffSetY(int32_t y) { FCheckOffSet.Y = y; }
  bool Focusable() const { return FFocusable; }
  void SetFocusable(bool on) { FFocusable = on; }

  bool GetFocusable() const override { return FFocusable; }
  void Render() override;

 private:
  mutable TJWLGuiPicture FImage;
  std::string FPatternName = "checkbox_";
  TVector2i FCheckOffSet;
  bool FFocusable = true;
};

// A radio box: a click checks it and unchecks the radio boxes of its Group among its siblings.
class TJWLRadioBox : public TJWLCheckBoxNew {
 public:
  static const TJWLControlClass Class;

  using TJWLCheckBoxNew::TJWLCheckBoxNew;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  int32_t Group() const { return FGroup; }
  void SetGroup(int32_t group) { FGroup = group; }

 protected:
  void Clicked() override;

 private:
  int32_t FGroup = 0;
};
