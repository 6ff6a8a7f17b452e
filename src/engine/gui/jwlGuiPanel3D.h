// TJWLPanel3D: a container drawn as a skin element through its world transform, printing where the mouse
// is for debugging.
#pragma once

#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiFont.h"

#include <memory>

class TJWLSkinElement;

class TJWLPanel3D : public TJWLContainer {
 public:
  static const TJWLControlClass Class;

  explicit TJWLPanel3D(TJWLGuiEngine& engine);
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiFont& Font() const { return *FFont; }
  // Not stored; null draws nothing.
  TJWLSkinElement* Skin() const { return FSkin; }
  void SetSkinElement(TJWLSkinElement* element) { FSkin = element; }
  TJWLSkinElement* Skin2() const { return FSkin2; }
  void SetSkin2Element(TJWLSkinElement* element) { FSkin2 = element; }
  // The last mouse position seen over the panel, on the screen and in the panel's client space.
  TVector2f MouseWorld() const { return FMouseWorld; }
  TVector2f MouseLocal() const { return FMouseLocal; }

  void SetEngine(TJWLGuiEngine& engine) override;
  void mouseMoved(const TJWLMouseEvent& event) override;
  void Render() override;

 private:
  void RenderElement(const TJWLSkinElement& element) const;

  std::unique_ptr<TJWLGuiFont> FFont;
  TJWLSkinElement* FSkin = nullptr;
  TJWLSkinElement* FSkin2 = nullptr;
  TVector2f FMouseWorld;
  TVector2f FMouseLocal;
};
