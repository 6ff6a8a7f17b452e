// TJWLCheckbox: a skinned tick box with its caption to the right; a click inverts it.
#pragma once

#include "engine/gui/jwlGuiBehavior.h"
#include "engine/gui/jwlGuiCaption.h"
#include "engine/gui/jwlGuiControl.h"
#include "engine/gui/jwlGuiFont.h"
#include "engine/gui/jwlGuiSkinObjects.h"

#include <memory>

class TJWLCheckbox : public TJWLControl, public TJWLCaptioned {
 public:
  static const TJWLControlClass Class;

  explicit TJWLCheckbox(TJWLGuiEngine& engine);
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiFont& Font() const { return *FFont; }
  TJWLCheckboxSkin& Skin() { return FSkin; }
  bool Checked() const { return FChecked; }
  // Stores the value without an event; check boxes drawn otherwise react here.
  virtual void SetChecked(bool checked) { FChecked = checked; }
  const std::string& OnChange() const { return FOnChange; }
  void SetOnChange(const std::string& function) { FOnChange = function; }

  std::string GetDefaultName() const override { return "CheckBox"; }
  void NameGenerated() override { SetCaption(Name()); }
  void SetLocale(const std::string& locale) override { LocalizeCaption(Engine(), locale); }
  void SetSkin(TJWLSkin* skin) override { FSkin.SetSkin(skin); }
  void SetEngine(TJWLGuiEngine& engine) override;
  void Render() override;
  void mousePressed(const TJWLMouseEvent& event) override;
  void mouseReleased(const TJWLMouseEvent& event) override;

 protected:
  // A completed click: inverts the box, runs OnChange and plays "click".
  virtual void Clicked();

 private:
  const TJWLSkinElement* StateElement() const;

  std::unique_ptr<TJWLGuiFont> FFont;
  TJWLCheckboxSkin FSkin;
  bool FChecked = false;
  std::string FOnChange;
  TJWLClickBehavior FClick;
};
