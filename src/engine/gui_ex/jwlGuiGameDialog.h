// The game's dialogs; here their stored fields and a plain drawing of their picture and children.
#pragma once

#include "engine/gui_ex/jwlGuiExPieces.h"
#include "engine/gui_ex/jwlGuiWindowsEx.h"

#include <memory>

class TGameDialog : public TJWLDialogEX {
 public:
  static const TJWLControlClass Class;
  // Records up to this version predate the stored Movable; such dialogs are not movable.
  static constexpr uint32_t LastMovableVersion = 8;

  using TJWLDialogEX::TJWLDialogEX;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  int32_t ButtonOffSetX() const { return FButtonOffSetX; }
  void SetButtonOffSetX(int32_t x) { FButtonOffSetX = x; }
  int32_t ButtonOffSetY() const { return FButtonOffSetY; }
  void SetButtonOffSetY(int32_t y) { FButtonOffSetY = y; }
  bool UseCloseButton() const { return FUseCloseButton; }
  void SetUseCloseButton(bool on) { FUseCloseButton = on; }
  bool UseOverlay() const { return FUseOverlay; }
  void SetUseOverlay(bool on) { FUseOverlay = on; }
  bool AutoClose() const { return FAutoClose; }
  void SetAutoClose(bool on) { FAutoClose = on; }
  bool Modal() const { return FModal; }
  void SetModal(bool on) { FModal = on; }
  bool CanbeLoadedVisible() const { return FCanbeLoadedVisible; }
  void SetCanbeLoadedVisible(bool on) { FCanbeLoadedVisible = on; }
  bool UseOverlayPriorDialog() const { return FUseOverlayPriorDialog; }
  void SetUseOverlayPriorDialog(bool on) { FUseOverlayPriorDialog = on; }

  std::string GetDefaultName() const override { return "GameDialog"; }

 private:
  int32_t FButtonOffSetX = -35;
  int32_t FButtonOffSetY = 0;
  bool FUseCloseButton = true;
  bool FUseOverlay = true;
  bool FAutoClose = true;
  bool FModal = true;
  bool FCanbeLoadedVisible = false;
  bool FUseOverlayPriorDialog = false;
};

// A game dialog with its own close button look.
class TGameDialogNew : public TGameDialog {
 public:
  static const TJWLControlClass Class;

  using TGameDialog::TGameDialog;
  const TJWLControlClass& ClassInfo() const override { return Class; }
};

// A game dialog on a stretched three-piece background: PatternName + "left", "middle", "right".
class TGameDialogNewStretch : public TGameDialogNew {
 public:
  static const TJWLControlClass Class;

  using TGameDialogNew::TGameDialogNew;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  const std::string& PatternName() const { return FPatternName; }
  void SetPatternName(const std::string& prefix) { FPatternName = prefix; }

  void Render() override;

 private:
  std::string FPatternName;
};

// A game dialog drawn from the nine pieces of its picture's image.
class TGameDialogNewPedacos : public TGameDialogNew {
 public:
  static const TJWLControlClass Class;

  using TGameDialogNew::TGameDialogNew;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TWindowPegaPedacos& Pedacos() const { return *FPedacos; }

  void Render() override;

 private:
  std::unique_ptr<TWindowPegaPedacos> FPedacos = std::make_unique<TWindowPegaPedacos>();
};
