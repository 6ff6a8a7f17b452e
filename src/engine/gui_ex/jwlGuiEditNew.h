// TJWLEditNew: an edit drawn from the patterns PatternName + "normal" and "disabled" of its image.
#pragma once

#include "engine/gui/jwlGuiEdit.h"
#include "engine/gui/jwlGuiPicture.h"

class TJWLEditNew : public TJWLEdit {
 public:
  static const TJWLControlClass Class;

  using TJWLEdit::TJWLEdit;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiPicture& Image() const { return FImage; }
  const std::string& PatternName() const { return FPatternName; }
  void SetPatternName(const std::string& prefix) { FPatternName = prefix; }

  void Render() override;

 private:
  mutable TJWLGuiPicture FImage;
  std::string FPatternName = "edit.";
};
