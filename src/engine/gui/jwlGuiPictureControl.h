// TJWLPicture: one image pattern drawn at the control's top-left.
#pragma once

#include "engine/gui/jwlGuiControl.h"
#include "engine/gui/jwlGuiPicture.h"

#include <memory>

class TJWLPicture : public TJWLControl {
 public:
  static const TJWLControlClass Class;

  explicit TJWLPicture(TJWLGuiEngine& engine);
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiPicture& Icon() const { return *FIcon; }

  std::string GetDefaultName() const override { return "Picture"; }
  bool GetFocusable() const override { return false; }
  void SetEngine(TJWLGuiEngine& engine) override;
  // An unresolved image is looked up on this draw and shown from the next one.
  void Render() override;

 private:
  std::unique_ptr<TJWLGuiPicture> FIcon = std::make_unique<TJWLGuiPicture>();
};
