// TJWLPopUp: a pop-up panel with an icon, optionally over a darkened screen.
#pragma once

#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiPicture.h"

class TJWLPopUp : public TJWLContainer {
 public:
  static const TJWLControlClass Class;
  // Alpha of the black laid over the project area.
  static constexpr uint8_t DarkenAlpha = 150;

  using TJWLContainer::TJWLContainer;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiPicture& Icon() const { return FIcon; }
  bool EscureceFundo() const { return FEscureceFundo; }
  void SetEscureceFundo(bool on) { FEscureceFundo = on; }

  std::string GetDefaultName() const override { return "PopUp"; }
  void Render() override;

 private:
  mutable TJWLGuiPicture FIcon;
  bool FEscureceFundo = false;
};
