// Controls drawn with plain colours: the background picture, rectangles, colour frames and the flat
// button.
#pragma once

#include "engine/graphics/jwlClasses.h"
#include "engine/gui/jwlGuiButton.h"
#include "engine/gui/jwlGuiPictureControl.h"

#include <memory>

class TJWLBackground : public TJWLPicture {
 public:
  static const TJWLControlClass Class;
  using TJWLPicture::TJWLPicture;
  const TJWLControlClass& ClassInfo() const override { return Class; }
  std::string GetDefaultName() const override { return "Background"; }
};

// Filled, or its outline only.
class TJWLRect : public TJWLControl {
 public:
  static const TJWLControlClass Class;
  using TJWLControl::TJWLControl;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  // 0xRRGGBB.
  uint32_t Color() const { return FColor; }
  void SetColor(uint32_t color) { FColor = color; }
  bool Fill() const { return FFill; }
  void SetFill(bool on) { FFill = on; }

  void Render() override;

 private:
  uint32_t FColor = 0xFFFFFF;
  bool FFill = true;
};

// Its rectangle filled with its colour, at the colour's alpha times the final alpha.
class TJWLColorFrame : public TJWLControl {
 public:
  static const TJWLControlClass Class;
  using TJWLControl::TJWLControl;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLColor& Color() const { return *FColor; }

  void Render() override;

 private:
  std::unique_ptr<TJWLColor> FColor = std::make_unique<TJWLColor>();
};

// A button of flat colours set by code (0xRRGGBB), with its caption.
class TJWLButtonBasic : public TJWLButton {
 public:
  static const TJWLControlClass Class;
  using TJWLButton::TJWLButton;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  uint32_t BackColor = 0x404040;
  uint32_t BorderColor = 0xC0C0C0;
  uint32_t HoverColor = 0x606060;

  void Render() override;
};
