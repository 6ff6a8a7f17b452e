// TJWLGameContainer: the scene container of hidden-object scenes. The game does not drive its scene
// logic; it keeps its background picture, and buttons ask it whether a scene object is selected.
#pragma once

#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiPicture.h"

#include <functional>

class TJWLGameContainer : public TJWLContainer {
 public:
  static const TJWLControlClass Class;

  explicit TJWLGameContainer(TJWLGuiEngine& engine);
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiPicture& Image() const { return FImage; }
  bool PositionLocked() const { return FPositionLocked; }
  void SetPositionLocked(bool on) { FPositionLocked = on; }
  // Set while the player holds a scene object; buttons keep quiet meanwhile.
  bool ObjectSelected() const { return FObjectSelected; }
  void SetObjectSelected(bool on) { FObjectSelected = on; }

  // Run when the engine saves the scene, after the project file is written; set by whoever owns the
  // scene's state beyond the control tree.
  std::function<void(TJWLGameContainer&)> OnSaveScene;
  void SaveScene() {
    if (OnSaveScene) OnSaveScene(*this);
  }
  // A layer's press handler said the click hit something; the scene counts it against wrong clicks.
  void ValidClick() { ++FValidClicks; }
  int ValidClicks() const { return FValidClicks; }

  std::string GetDefaultName() const override { return "GameContainer"; }
  void Render() override;

 private:
  int FValidClicks = 0;
  mutable TJWLGuiPicture FImage;
  bool FPositionLocked = false;
  bool FObjectSelected = false;
};
