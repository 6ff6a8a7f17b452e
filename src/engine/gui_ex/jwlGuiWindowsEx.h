// Windows of the extended set: framed, flat-coloured, and the dialogs with a picture behind their children.
#pragma once

#include "engine/gui/jwlGuiDialog.h"
#include "engine/gui/jwlGuiFont.h"
#include "engine/gui/jwlGuiPicture.h"
#include "engine/gui/jwlGuiWindow.h"

#include <memory>

// A window drawn with one of several frame types, chosen by code.
class TJWLWindowFrame : public TJWLWindow {
 public:
  static const TJWLControlClass Class;

  using TJWLWindow::TJWLWindow;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  // 0 draws no frame; any other type an outline that many units wide.
  int32_t FrameType() const { return FFrameType; }
  void SetFrameType(int32_t type) { FFrameType = type; }

  void Render() override;

 private:
  int32_t FFrameType = 0;
};

// A window drawn with flat colours and a title bar, all set by code.
class TJWLWindowBasic : public TJWLWindow {
 public:
  static const TJWLControlClass Class;
  static constexpr float HeaderHeight = 20;

  explicit TJWLWindowBasic(TJWLGuiEngine& engine);
  const TJWLControlClass& ClassInfo() const override { return Class; }

  uint32_t BackColor = 0x202020;
  uint32_t BorderColor = 0x808080;
  uint32_t HeaderColor = 0x404060;
  std::string Title;
  TJWLGuiFont& Font() const { return *FFont; }

  void SetEngine(TJWLGuiEngine& engine) override;
  void Render() override;

 private:
  std::unique_ptr<TJWLGuiFont> FFont;
};

// A window with a picture behind its children that pops in when shown.
class TJWLDialogEX : public TJWLWindow {
 public:
  static const TJWLControlClass Class;
  static constexpr float PopInTime = 0.3f;

  using TJWLWindow::TJWLWindow;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiPicture& Image() const { return FImage; }

  void Render() override;
  void Show() override;

 private:
  mutable TJWLGuiPicture FImage;
};

// A modal dialog with a picture behind its children.
class TJWLDialogEXModal : public TJWLDialog {
 public:
  static const TJWLControlClass Class;

  using TJWLDialog::TJWLDialog;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiPicture& Image() const { return FImage; }

  void Render() override;

 private:
  mutable TJWLGuiPicture FImage;
};

// The picture stretched over the control's client rectangle at its final alpha.
void JWLDrawBackPicture(TJWLControl& control, TJWLGuiPicture& picture);
