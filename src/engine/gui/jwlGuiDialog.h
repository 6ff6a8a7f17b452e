// TJWLDialog: a window that is modal while shown, drawn over a darkened screen.
#pragma once

#include "engine/gui/jwlGuiWindow.h"

class TJWLDialog : public TJWLWindow {
 public:
  static const TJWLControlClass Class;

  explicit TJWLDialog(TJWLGuiEngine& engine) : TJWLWindow(engine) {}
  const TJWLControlClass& ClassInfo() const override { return Class; }

  bool OverlayEnabled() const { return FOverlayEnabled; }
  void SetOverlayEnabled(bool on) { FOverlayEnabled = on; }
  // Stored and saved only: the overlay is always drawn in black at half opacity.
  uint32_t OverlayColor() const { return FOverlayColor; }
  void SetOverlayColor(uint32_t color) { FOverlayColor = color; }

  std::string GetDefaultName() const override { return "Dialog"; }
  void Render() override;
  void Show() override;
  void Hide() override;

 protected:
  // The darkened screen under the dialog, when enabled.
  void RenderOverlay();

 private:
  uint32_t FOverlayColor = 0x80000000;
  bool FOverlayEnabled = true;
};
