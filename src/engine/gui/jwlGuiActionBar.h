// TJWLActionBar: a row of slots, each bound to a project action by name and to a shortcut.
#pragma once

#include "engine/gui/jwlGuiControl.h"
#include "engine/gui/jwlGuiFont.h"
#include "engine/gui/jwlGuiSkinObjects.h"

#include <memory>
#include <vector>

class TJWLAction;

struct TJWLActionButton {
  uint16_t Shortcut = 0;
  std::string ActionName;
  bool operator==(const TJWLActionButton&) const = default;
};

class TJWLActionBar : public TJWLControl {
 public:
  static const TJWLControlClass Class;

  explicit TJWLActionBar(TJWLGuiEngine& engine);
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiFont& Font() const { return *FFont; }
  TJWLActionSkin& Skin() { return FSkin; }
  std::vector<TJWLActionButton>& Buttons() { return FButtons; }
  const std::vector<TJWLActionButton>& Buttons() const { return FButtons; }
  // The project's action the button names (case-insensitive); null when none has that name.
  TJWLAction* Action(const TJWLActionButton& button) const;
  TVector2i ButtonSize() const { return FButtonSize; }

  // The buttons as text, one "<shortcut> <action name>" line each; the setter throws EJWLError for a
  // line of another form.
  std::string ButtonsText() const;
  void SetButtonsText(const std::string& text);

  std::string GetDefaultName() const override { return "ActionBar"; }
  void SetSkin(TJWLSkin* skin) override { FSkin.SetSkin(skin); }
  void SetEngine(TJWLGuiEngine& engine) override;
  void Render() override;

 private:
  std::unique_ptr<TJWLGuiFont> FFont;
  TJWLActionSkin FSkin;
  TVector2i FButtonSize{32, 32};
  std::vector<TJWLActionButton> FButtons;
};
