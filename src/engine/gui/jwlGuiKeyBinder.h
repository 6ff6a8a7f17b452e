// TJWLKeyBinder: once focused and released, takes the next key or mouse button, with its modifiers, as
// its shortcut.
#pragma once

#include "engine/gui/jwlGuiControl.h"
#include "engine/gui/jwlGuiFont.h"
#include "engine/gui/jwlGuiSkinObjects.h"

#include <memory>

class TJWLKeyBinder : public TJWLControl {
 public:
  static const TJWLControlClass Class;
  // Bits of InputKey beside the key or mouse button number.
  enum TShortcutBit : uint16_t { kbShift = 0x0800, kbCtrl = 0x1000, kbAlt = 0x2000, kbMouse = 0x4000 };

  explicit TJWLKeyBinder(TJWLGuiEngine& engine);
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiFont& Font() const { return *FFont; }
  TJWLButtonSkin& Skin() { return FSkin; }
  uint16_t InputKey() const { return FInputKey; }
  void SetInputKey(uint16_t key) { FInputKey = key; }
  // Waiting for the key to take.
  bool Active() const { return FActive; }
  // The shortcut as shown, e.g. "Ctrl+Shift+#65" or "Mouse 1".
  static std::string ShortcutText(uint16_t shortcut);

  std::string GetDefaultName() const override { return "KeyBinder"; }
  void SetSkin(TJWLSkin* skin) override { FSkin.SetSkin(skin); }
  void SetEngine(TJWLGuiEngine& engine) override;
  // Losing the focus stops waiting.
  void Update(float frameTime) override;
  void Render() override;
  void mousePressed(const TJWLMouseEvent& event) override;
  void mouseReleased(const TJWLMouseEvent& event) override;
  void keyPressed(const TJWLKeyboardEvent& event) override;

 private:
  void Take(uint16_t shortcut, TJWLShiftSet shift);

  std::unique_ptr<TJWLGuiFont> FFont;
  TJWLButtonSkin FSkin;
  uint16_t FInputKey = 57;
  bool FActive = false;
};
