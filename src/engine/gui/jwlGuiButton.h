// TJWLButton: a skinned button with a caption that runs its click handler, its sound and its bound action.
#pragma once

#include "engine/gui/jwlGuiBehavior.h"
#include "engine/gui/jwlGuiCaption.h"
#include "engine/gui/jwlGuiControl.h"
#include "engine/gui/jwlGuiFont.h"
#include "engine/gui/jwlGuiSkinObjects.h"
#include "engine/gui/jwlGuiTransition.h"

#include <memory>

class TJWLAction;

class TJWLButton : public TJWLControl, public TJWLCaptioned {
 public:
  static const TJWLControlClass Class;
  // Clicks closer together than this count once.
  static constexpr float kClickGuard = 0.2f;

  explicit TJWLButton(TJWLGuiEngine& engine);
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiFont& Font() const { return *FFont; }
  TJWLButtonSkin& Skin() { return FSkin; }
  TJWLGuiTransition& Transition() const { return *FTransition; }
  const std::string& OnClick() const { return FOnClick; }
  void SetOnClick(const std::string& function) { FOnClick = function; }
  const std::string& ActionName() const { return FActionName; }
  void SetActionName(const std::string& name) { FActionName = name; }
  // The project's action of that name (case-insensitive), looked up on use: the project may read or
  // replace its actions after its buttons.
  TJWLAction* Action() const;
  // Seconds since the last click.
  float TickCountClick() const { return FTickCountClick; }
  // Enter pressed in the button's group runs its OnClick.
  bool EnterButtonExecute() const { return FEnterButtonExecute; }
  void SetEnterButtonExecute(bool on) { FEnterButtonExecute = on; }
  const std::string& Sfx() const { return FSfx; }
  // A sound other than the usual "click" is loaded now, so it plays without a wait.
  void SetSfx(const std::string& name);
  const std::string& SfxHover() const { return FSfxHover; }
  void SetSfxHover(const std::string& name) { FSfxHover = name; }

  std::string GetDefaultName() const override { return "Button"; }
  void NameGenerated() override { SetCaption(Name()); }
  void SetLocale(const std::string& locale) override { LocalizeCaption(Engine(), locale); }
  void SetSkin(TJWLSkin* skin) override;
  void SetEngine(TJWLGuiEngine& engine) override;
  // The transition hears every change first.
  void SetControlStates(TJWLControlStates states) override;
  void Update(float frameTime) override;
  void Render() override;
  void mouseEntered(const TJWLMouseEvent& event) override;
  void mousePressed(const TJWLMouseEvent& event) override;
  void mouseReleased(const TJWLMouseEvent& event) override;

 protected:
  // The element for the current state; null when the skin lacks it.
  const TJWLSkinElement* StateElement() const;

 private:
  void Click();

  std::unique_ptr<TJWLGuiFont> FFont;
  TJWLButtonSkin FSkin;
  std::unique_ptr<TJWLGuiTransition> FTransition;
  std::string FOnClick;
  std::string FActionName;
  float FTickCountClick = 0;
  bool FEnterButtonExecute = false;
  std::string FSfx = "click";
  std::string FSfxHover = "sfx-mouse-hover";
  TJWLClickBehavior FClick;
};
