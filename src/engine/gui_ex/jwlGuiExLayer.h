// TJWLLayerBase and TJWLLayer: picture layers with a cursor and script hooks around their drawing; the
// layer adds blinking, behaviours, a colour, additive drawing and a life time.
#pragma once

#include "engine/gui/jwlGuiPictureControl.h"
#include "engine/gui_ex/jwlGuiExBehavior.h"
#include "engine/gui_ex/jwlGuiExBlink.h"
#include "engine/gui_ex/jwlGuiExColor.h"

#include <memory>
#include <string>
#include <vector>

class TJWLImage;

// A layer's way of drawing a picture, shared with the containers drawn like layers: the pattern at
// (x, y) with the control's scales, rotation about its pivot, the colour and the final alpha times
// alphaFactor, additively when asked.
void JWLDrawLayerPicture(const TJWLControl& control, TJWLImage& image, int pattern, TVector2f at, float scale,
                         const TJWLColor& color, bool additive, float alphaFactor);
// The pattern a layer draws: 0 when the image has at most one, else the picture's when valid, else -1.
int JWLLayerPattern(const TJWLGuiPicture& picture, const TJWLImage& image);
// Centred pivots follow the picture's scaled size.
void JWLCentrePivot(TJWLControl& control, const TJWLGuiPicture& picture);

class TJWLLayerBase : public TJWLPicture {
 public:
  static const TJWLControlClass Class;

  explicit TJWLLayerBase(TJWLGuiEngine& engine) : TJWLPicture(engine) {}
  const TJWLControlClass& ClassInfo() const override { return Class; }

  const std::string& Cursor() const { return FCursor; }
  void SetCursor(const std::string& cursor) { FCursor = cursor; }
  bool CursorEye() const { return FCursorEye; }
  void SetCursorEye(bool on) { FCursorEye = on; }
  const std::string& BeforeRender() const { return FBeforeRender; }
  void SetBeforeRender(const std::string& function) { FBeforeRender = function; }
  const std::string& AfterRender() const { return FAfterRender; }
  void SetAfterRender(const std::string& function) { FAfterRender = function; }

  std::string GetDefaultName() const override { return "Layer"; }

 private:
  std::string FCursor = "cursor";
  bool FCursorEye = false;
  std::string FBeforeRender;
  std::string FAfterRender;
};

class TJWLLayer : public TJWLLayerBase {
 public:
  static const TJWLControlClass Class;

  explicit TJWLLayer(TJWLGuiEngine& engine) : TJWLLayerBase(engine) {}
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TAutoBlink& AutoBlink() { return FAutoBlink; }
  const TAutoBlink& AutoBlink() const { return FAutoBlink; }
  std::vector<std::unique_ptr<TJWLBehavior>>& Behaviors() { return FBehaviors; }
  const std::vector<std::unique_ptr<TJWLBehavior>>& Behaviors() const { return FBehaviors; }
  // The saveable behaviours as text, one line each (TJWLBehavior::Text); the setter replaces them.
  std::string BehaviorsText() const;
  void SetBehaviorsText(const std::string& text);
  bool Focusable() const { return FFocusable; }
  void SetFocusable(bool on) { FFocusable = on; }
  const std::string& OnMousePressed() const { return FOnMousePressed; }
  void SetOnMousePressed(const std::string& function) { FOnMousePressed = function; }
  float TimeToDie() const { return FTimeToDie; }
  // Seconds until the layer dies; 0 for never.
  void SetTimeToDie(float seconds) { FTimeToDie = seconds; }
  TJWLColor& Color() const { return *FColor; }
  bool AdditiveBlending() const { return FAdditiveBlending; }
  void SetAdditiveBlending(bool on) { FAdditiveBlending = on; }

  // A one-shot glow starting after delay seconds.
  void Glow(float delay);
  // The alpha a pulsing behaviour gives: it changes the look only, never whether the layer is shown.
  void SetPulseAlpha(float alpha);
  // The picture at the client position with the layer's scale, rotation, pivot and colour, at alpha
  // (a fraction of the final alpha), additively when asked or when AdditiveBlending is set.
  void DrawLayer(float alphaFactor = 1, bool additive = false);
  // Likewise at another place.
  void DrawLayerAt(TVector2f at, float alphaFactor = 1, bool additive = false);

  bool GetFocusable() const override { return FFocusable; }
  void Update(float frameTime) override;
  void Render() override;
  void mousePressed(const TJWLMouseEvent& event) override;
  void mouseEntered(const TJWLMouseEvent& event) override;
  void mouseExited(const TJWLMouseEvent& event) override;

 protected:
  // Drawing the layer itself, between the script hooks and the behaviours.
  virtual void RenderLayer();
  // False while a running blink hides the layer.
  bool BlinkShows() const { return !FAutoBlink.Active || (FAutoBlink.Visible() && Visible()); }
  // What DrawLayer draws: the pattern (-1: nothing) and the scale.
  virtual int LayerPattern(const TJWLImage& image) const { return JWLLayerPattern(Icon(), image); }
  virtual float LayerScale(const TJWLImage&) const { return Scale(); }

 private:
  TAutoBlink FAutoBlink;
  std::vector<std::unique_ptr<TJWLBehavior>> FBehaviors;
  bool FFocusable = true;
  std::string FOnMousePressed;
  float FTimeToDie = 0;
  std::unique_ptr<TJWLColor> FColor = std::make_unique<TJWLColor>();
  bool FAdditiveBlending = false;
};
