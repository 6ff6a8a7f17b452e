// TJWLButtonFont: the game's text button: a skin element per state, a font per state (normal, hover,
// disabled), a caption shrunk until it fits, and a native click callback for the game's own code.
#pragma once

#include "engine/gui/jwlGuiButton.h"

#include <functional>
#include <memory>

class TJWLButtonFont : public TJWLButton {
 public:
  static const TJWLControlClass Class;
  // Each shrinking step of the caption's scale; the scale never goes below one step.
  static constexpr float kScaleStep = 0.02f;
  // Receives the button's parent.
  using TClickEvent = std::function<void(TJWLContainer*)>;

  explicit TJWLButtonFont(TJWLGuiEngine& engine);
  TJWLButtonFont(TJWLGuiEngine& engine, TClickEvent onClick) : TJWLButtonFont(engine) {
    SetButtonClickEvent(std::move(onClick));
  }
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiFont& FontHover() const { return *FFontHover; }
  TJWLGuiFont& FontDisabled() const { return *FFontDisabled; }
  int32_t MarginX() const { return FMarginX; }
  void SetMarginX(int32_t margin) { FMarginX = margin; }
  int32_t MarginY() const { return FMarginY; }
  void SetMarginY(int32_t margin) { FMarginY = margin; }
  bool HoverGlow() const { return FHoverGlow; }
  void SetHoverGlow(bool on) { FHoverGlow = on; }
  float FontScale() const { return FFontScale; }
  void SetFontScale(float scale) { FFontScale = scale; }
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool on) { FWordWrap = on; }
  bool FocusableWithGameDialog() const { return FFocusableWithGameDialog; }
  void SetFocusableWithGameDialog(bool on) { FFocusableWithGameDialog = on; }
  int32_t HoverGlowAlpha() const { return FHoverGlowAlpha; }
  void SetHoverGlowAlpha(int32_t alpha) { FHoverGlowAlpha = alpha; }
  TJWLTextAlign Align() const { return FAlign; }
  void SetAlign(TJWLTextAlign align) { FAlign = align; }
  void SetButtonClickEvent(TClickEvent onClick) { FClickEvent = std::move(onClick); }
  // The scale the caption is drawn at.
  float CurrentScale() const { return FCurrentScale; }
  // Fits the shown caption again, as after a change of size, margins or font.
  void FitCaption();

  void SetCaptionLocalized(const std::string& text) override;
  void Loaded() override;
  void SetEngine(TJWLGuiEngine& engine) override;
  void Render() override;
  void mouseReleased(const TJWLMouseEvent& event) override;

 protected:
  // What lies under the caption: the skin element for the state, with the hover glow.
  virtual void RenderBackground(const TRectf& rect, float alpha);
  void RenderCaption(const TRectf& rect, float alpha) const;
  // The client rectangle, one unit down and right while pressed and enabled.
  TRectf PressedRect() const;
  // The font for the state: disabled, hover, else normal, each only when it has a font.
  const TJWLGuiFont& StateFont() const;

 private:
  std::unique_ptr<TJWLGuiFont> FFontHover;
  std::unique_ptr<TJWLGuiFont> FFontDisabled;
  int32_t FMarginX = 0;
  int32_t FMarginY = 0;
  bool FHoverGlow = true;
  float FFontScale = 1;
  bool FWordWrap = false;
  bool FFocusableWithGameDialog = true;
  int32_t FHoverGlowAlpha = 180;
  TJWLTextAlign FAlign = taCenter;
  float FCurrentScale = 1;
  TClickEvent FClickEvent;
};
