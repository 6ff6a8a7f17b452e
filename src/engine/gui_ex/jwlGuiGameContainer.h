// TJWLGameContainer: the scene container of hidden-object scenes. The game does not drive its scene
// logic; it keeps its background picture, and buttons ask it whether a scene object is selected.
#pragma once

#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiPicture.h"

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

  std::string GetDefaultName() const override { return "GameContainer"; }
  void Render() override;

 private:
  mutable TJWLGuiPicture FImage;
  bool FPositionLocked = false;
  bool FObjectSelected = false;
};
