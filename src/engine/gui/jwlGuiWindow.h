// TJWLWindow: a container the player may drag around or resize, with events when it shows and hides.
#pragma once

#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiSkinObjects.h"

#include <memory>

class TJWLWindow : public TJWLContainer {
 public:
  static const TJWLControlClass Class;
  // Windows draw their own skin element only with this on; the game's windows draw just their children.
  static constexpr bool UseSkin = false;
  // Records up to this version carry a window skin record after the window's fields.
  static constexpr uint32_t LastSkinRecordVersion = 93;
  // A press this close to the right or bottom edge resizes instead of moving.
  static constexpr float ResizeBorder = 10;

  explicit TJWLWindow(TJWLGuiEngine& engine);
  const TJWLControlClass& ClassInfo() const override { return Class; }

  bool Movable() const { return FMovable; }
  void SetMovable(bool on) { FMovable = on; }
  bool Resizable() const { return FResizable; }
  void SetResizable(bool on) { FResizable = on; }
  const std::string& OnShow() const { return FOnShow; }
  void SetOnShow(const std::string& function) { FOnShow = function; }
  const std::string& OnClose() const { return FOnClose; }
  void SetOnClose(const std::string& function) { FOnClose = function; }
  // Set by the extended engine while the window fades in.
  bool Aparecendo() const { return FAparecendo; }
  void SetAparecendo(bool on) { FAparecendo = on; }
  TVector2f OriginalPos() const { return FOriginalPos; }
  void SetOriginalPos(TVector2f position) { FOriginalPos = position; }
  // Only windows read from records that carry one have a skin object.
  TJWLWindowSkin* WindowSkin() const { return FSkin.get(); }
  // Reads a window skin record into a new skin object resolved against the engine's skin.
  void ReadWindowSkin(TJWLReader& reader);

  std::string GetDefaultName() const override { return "Window"; }
  void SetSkin(TJWLSkin* skin) override;
  void Render() override;
  void Show() override;
  void Hide() override;
  void mousePressed(const TJWLMouseEvent& event) override;
  void mouseDragged(const TJWLMouseEvent& event) override;

 protected:
  // The skin element for the window's state (Normal when enabled and reachable past the modal control,
  // else Disabled) over the client rectangle; nothing without a skin object.
  void RenderSkin();

 private:
  enum TMoveMode : uint8_t { wmMove = 0, wmResize = 1 };

  bool FMovable = false;
  bool FResizable = false;
  std::string FOnShow;
  std::string FOnClose;
  TVector2i FMovePos;
  TMoveMode FMoveMode = wmMove;
  bool FLeftPressed = false;
  TVector2f FOriginalPos;
  bool FAparecendo = false;
  std::unique_ptr<TJWLWindowSkin> FSkin;
};
