// Windows, dialogs and panels drawn from the nine pieces of their image, and the window with a picture
// behind it.
#pragma once

#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiWindow.h"
#include "engine/gui_ex/jwlGuiExPicture.h"
#include "engine/gui_ex/jwlGuiExPieces.h"

#include <memory>

// A window drawn from the nine pieces of its picture's image, beneath its usual window drawing.
// Render takes the image from FImage and the layout from FPedacos.
class TJWLWindowNew : public TJWLWindow {
 public:
  static const TJWLControlClass Class;

  // The picture is made through the engine and the piece layout by its member initialiser, so both
  // pointers are set for the object's whole life.
  explicit TJWLWindowNew(TJWLGuiEngine& engine) : TJWLWindow(engine), FImage(JWLMakePicture(engine)) {}
  const TJWLControlClass& ClassInfo() const override { return Class; }

  // These const accessors hand out mutable references, which the property getters and setters use
  // to reach the picture and the pieces.
  TJWLGuiPicture& Image() const { return *FImage; }
  TWindowPegaPedacos& Pedacos() const { return *FPedacos; }

  void Render() override;

 private:
  std::unique_ptr<TJWLGuiPicture> FImage;
  std::unique_ptr<TWindowPegaPedacos> FPedacos = std::make_unique<TWindowPegaPedacos>();
};

// Adds only the OverlayEnabled flag, false by default, to the piece-drawn window; drawing is
// inherited unchanged.
class TJWLDialogNew : public TJWLWindowNew {
 public:
  static const TJWLControlClass Class;

  explicit TJWLDialogNew(TJWLGuiEngine& engine) : TJWLWindowNew(engine) {}
  const TJWLControlClass& ClassInfo() const override { return Class; }

  bool OverlayEnabled() const { return FOverlayEnabled; }
  void SetOverlayEnabled(bool on) { FOverlayEnabled = on; }

 private:
  bool FOverlayEnabled = false;
};

// Never hit, and so nothing inside it is either.
class TJWLPanelPedacos : public TJWLContainer {
 public:
  static const TJWLControlClass Class;

  // Like TJWLWindowNew, it owns both its picture and its piece layout from construction.
  explicit TJWLPanelPedacos(TJWLGuiEngine& engine) : TJWLContainer(engine), FImage(JWLMakePicture(engine)) {}
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiPicture& Image() const { return *FImage; }
  TWindowPegaPedacos& Pedacos() const { return *FPedacos; }

  // It never takes focus.
  bool GetFocusable() const override { return false; }
  void Render() override;

 private:
  std::unique_ptr<TJWLGuiPicture> FImage;
  std::unique_ptr<TWindowPegaPedacos> FPedacos = std::make_unique<TWindowPegaPedacos>();
};

// A window whose picture is drawn behind its children.
class TJWLJanela : public TJWLWindow {
 public:
  static const TJWLControlClass Class;

  // Unlike the two piece-drawn classes, it has no piece layout, and Render draws the whole image.
  explicit TJWLJanela(TJWLGuiEngine& engine) : TJWLWindow(engine), FImage(JWLMakePicture(engine)) {}
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiPicture& Image() const { return *FImage; }

  void Render() override;

 private:
  std::unique_ptr<TJWLGuiPicture> FImage;
};
