// TJWLScrollBar: an integer position between Min and Max, stepped by its two buttons or dragged.
#pragma once

#include "engine/gui/jwlGuiControl.h"
#include "engine/gui/jwlGuiSkinObjects.h"

enum TJWLScrollKind : uint8_t { skVertical, skHorisontal };

class TJWLScrollBar : public TJWLControl {
 public:
  static const TJWLControlClass Class;
  static constexpr std::string_view KindWords[] = {"skVertical", "skHorisontal"};
  // Which button a press landed on.
  enum TButton : uint16_t { sbNone, sbDec, sbInc };

  explicit TJWLScrollBar(TJWLGuiEngine& engine);
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLScrollBarSkin& Skin() { return FSkin; }
  TJWLScrollKind Kind() const { return FKind; }
  // A change of direction swaps width and height.
  void SetKind(TJWLScrollKind kind);
  // The kind as a record holds it: the record's size already fits it.
  void StoreKind(TJWLScrollKind kind) { FKind = kind; }
  int32_t Max() const { return FMax; }
  void SetMax(int32_t max) { FMax = max; }
  int32_t Min() const { return FMin; }
  void SetMin(int32_t min) { FMin = min; }
  int32_t Position() const { return FPosition; }
  // Clamped to [Min, Max]; OnChange runs on every set.
  void SetPosition(int32_t position);
  const std::string& OnChange() const { return FOnChange; }
  void SetOnChange(const std::string& function) { FOnChange = function; }
  TButton ButtonState() const { return FButtonState; }
  // In client coordinates: the decrement button at the top (left), the increment one at the bottom (right).
  TRectf ButtonDec() const;
  TRectf ButtonInc() const;
  TRectf ThumbRect() const;

  std::string GetDefaultName() const override { return "ScrollBar"; }
  void SetSkin(TJWLSkin* skin) override { FSkin.SetSkin(skin); }
  void Render() override;
  void mousePressed(const TJWLMouseEvent& event) override;
  void mouseReleased(const TJWLMouseEvent& event) override;
  void mouseDragged(const TJWLMouseEvent& event) override;

 private:
  bool Vertical() const { return FKind == skVertical; }
  float Thickness() const { return Vertical() ? Width() : Height(); }
  float Length() const { return Vertical() ? Height() : Width(); }
  float ThumbLength() const;
  // The button under the event's point.
  TButton ButtonAt(const TJWLMouseEvent& event) const;
  void RenderButton(const TJWLButtonSkin& skin, TButton button, const TRectf& rect, float alpha) const;

  TJWLScrollBarSkin FSkin;
  TJWLScrollKind FKind = skVertical;
  int32_t FMax = 100;
  int32_t FMin = 0;
  int32_t FPosition = 0;
  std::string FOnChange;
  TButton FButtonState = sbNone;
};
