// Navigation arrows of hidden-object scenes, by role and record.
#pragma once

#include "engine/gui_ex/jwlGuiExLayer.h"

// An arrow to another scene.
class TJWLLayerNavigation : public TJWLLayer {
 public:
  static const TJWLControlClass Class;

  using TJWLLayer::TJWLLayer;
  // Returns this class's entry, so the kNavigation table applies to the arrow.
  const TJWLControlClass& ClassInfo() const override { return Class; }

  const std::string& LevelName() const { return FLevelName; }
  // The scene to go to, stored as text; empty by default.
  void SetLevelName(const std::string& file) { FLevelName = file; }
  bool AlwaysVisible() const { return FAlwaysVisible; }
  void SetAlwaysVisible(bool on) { FAlwaysVisible = on; }
  bool ShowWayPopUp() const { return FShowWayPopUp; }
  void SetShowWayPopUp(bool on) { FShowWayPopUp = on; }

 private:
  // Starts empty, like the table's default.
  std::string FLevelName;
  bool FAlwaysVisible = false;
  bool FShowWayPopUp = false;
};

// An arrow to a hidden-object scene, with a particle.
class TJWLLayerNavigationHOScene : public TJWLLayerNavigation {
 public:
  static const TJWLControlClass Class;

  using TJWLLayerNavigation::TJWLLayerNavigation;
  // Returns the hidden-object arrow's own entry, whose table is kHOScene.
  const TJWLControlClass& ClassInfo() const override { return Class; }

  const std::string& ParticleName() const { return FParticleName; }
  // The name is only stored here; nothing in this class loads or plays it.
  void SetParticleName(const std::string& name) { FParticleName = name; }
  int32_t InitialHOValue() const { return FInitialHOValue; }
  void SetInitialHOValue(int32_t value) { FInitialHOValue = value; }

 private:
  std::string FParticleName;
  // Starts at 0, matching the table's default.
  int32_t FInitialHOValue = 0;
};
