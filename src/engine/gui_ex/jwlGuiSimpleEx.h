// Small controls of the extended set: the animation control that loads its images, and the particle
// emitter chosen by a type number.
#pragma once

#include "engine/gui/jwlGuiAnimationCtrl.h"

// An animation control whose image is loaded when its file is read, whatever the load list says.
class TJWLAnimacao : public TJWLAnimationCtrl {
 public:
  static const TJWLControlClass Class;

  using TJWLAnimationCtrl::TJWLAnimationCtrl;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  void Loaded() override;
};

// A particle emitter chosen by its type number; the game gives the types no effect, so it draws nothing.
class TJWLParticle : public TJWLControl {
 public:
  static const TJWLControlClass Class;

  using TJWLControl::TJWLControl;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  int32_t TipoParticula() const { return FTipoParticula; }
  void SetTipoParticula(int32_t type) { FTipoParticula = type; }

  bool GetFocusable() const override { return false; }

 private:
  int32_t FTipoParticula = 0;
};
