// The game's dialogs: a close button in the corner, the blurred and darkened screen behind the dialog on
// top, an animated close, and their own render target while they turn or grow.
#pragma once

#include "engine/gui_ex/jwlGuiExPieces.h"
#include "engine/gui_ex/jwlGuiWindowsEx.h"

#include <memory>

class TJWLButtonFont;
class TJWLGuiEngineEX;
struct bslTRenderTarget;
struct bslTTexture;

class TGameDialog : public TJWLDialogEX {
 public:
  static const TJWLControlClass Class;
  // Records up to this version predate the stored Movable; such dialogs are not movable.
  static constexpr uint32_t LastMovableVersion = 8;

  // The close button's skin element, for every state but disabled.
  static constexpr const char* CloseElement = "button_x.normal";
  // A dialog of this name keeps the visibility it was stored with.
  static constexpr const char* WellDoneName = "formWellDone";
  // Seconds a dialog is shown before a click outside it may close it.
  static constexpr float AutoCloseAfter = 0.1f;
  static constexpr float CloseTime = 0.3f;
  // The snapshot darkened by up to this alpha; without a snapshot the screen is darkened by PlainOverlayAlpha.
  static constexpr int SnapshotShadeAlpha = 70;
  static constexpr uint8_t PlainOverlayAlpha = 150;

  explicit TGameDialog(TJWLGuiEngine& engine);
  ~TGameDialog() override;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  int32_t ButtonOffSetX() const { return FButtonOffSetX; }
  void SetButtonOffSetX(int32_t x) { FButtonOffSetX = x; }
  int32_t ButtonOffSetY() const { return FButtonOffSetY; }
  void SetButtonOffSetY(int32_t y) { FButtonOffSetY = y; }
  bool UseCloseButton() const { return FUseCloseButton; }
  // Clearing it frees the close button.
  void SetUseCloseButton(bool on);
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

  // A button of the skin's close element, without caption, running the close action; not saved.
  virtual void CreateCloseButton(TJWLGuiEngine& engine);
  TJWLButtonFont* CloseButton() const { return FCloseButton; }
  // Fades out at once with Tag 5; otherwise goes back where it came from, shrinking and fading.
  void CloseAction();
  float OverlayAlpha() const { return FOverlayAlpha; }
  float TimeVisible() const { return FTimeVisible; }
  // Drawing into its own target while turned or scaled.
  bool HasRenderTarget() const { return FTarget != nullptr; }
  // Whether the darkened snapshot belongs behind this dialog now.
  bool OverlayApplies() const;

  void SetVisible(bool visible) override;
  void Show() override;
  void Hide() override;
  void Loaded() override;
  void Update(float frameTime) override;
  void Render() override;

 protected:
  // The extended engine, when this dialog runs in one.
  TJWLGuiEngineEX* EngineEX() const;
  // Claims this frame's overlay; false when another dialog drew it already.
  bool ClaimOverlay() const;
  // What lies behind the dialog: the darkened snapshot.
  virtual void RenderOverlay();
  // The dialog and its children as they look unturned, at the client rectangle.
  virtual void RenderContent();

 private:
  void UpdateRenderTarget();
  void ReleaseRenderTarget();
  void PlaceCloseButton();
  bool ClickedOutside() const;
  // Inside the hidden-object scene container, where a click outside closes the dialog.
  bool InsideScene() const;

  int32_t FButtonOffSetX = -35;
  int32_t FButtonOffSetY = 0;
  bool FUseCloseButton = true;
  bool FUseOverlay = true;
  bool FAutoClose = true;
  bool FModal = true;
  bool FCanbeLoadedVisible = false;
  bool FUseOverlayPriorDialog = false;
  TJWLButtonFont* FCloseButton = nullptr;  // one of the children
  bool FCloseOnNextUpdate = false;
  bool FSetInvisibleNextFrame = false;
  float FTimeVisible = 0;
  float FOverlayAlpha = 0;
  bslTTexture* FTargetTexture = nullptr;
  bslTRenderTarget* FTarget = nullptr;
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

 protected:
  // A plain black veil, once a frame.
  void RenderOverlay() override;
  void RenderContent() override;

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

 protected:
  void RenderContent() override;

 private:
  std::unique_ptr<TWindowPegaPedacos> FPedacos = std::make_unique<TWindowPegaPedacos>();
};
