// TJWLLabel: a caption in a font style, wrapped over several lines or shrunk to fit on one.
#pragma once

#include "engine/graphics/jwlFontTypes.h"
#include "engine/gui/jwlGuiCaption.h"
#include "engine/gui/jwlGuiControl.h"
#include "engine/gui/jwlGuiFont.h"

#include <memory>

class TJWLLabel : public TJWLControl, public TJWLCaptioned {
 public:
  static const TJWLControlClass Class;

  explicit TJWLLabel(TJWLGuiEngine& engine);
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiFont& Font() const { return *FFont; }
  TJWLAlign Alignment() const { return FAlignment; }
  void SetAlignment(TJWLAlign alignment) { FAlignment = alignment; }
  // Vertical centring.
  bool AlignCenter() const { return FAlignCenter; }
  void SetAlignCenter(bool on) { FAlignCenter = on; }
  bool DropShadow() const { return FDropShadow; }
  void SetDropShadow(bool on) { FDropShadow = on; }
  bool MultiLine() const { return FMultiLine; }
  // The one-line scale is measured again at the next draw.
  void SetMultiLine(bool on);
  // The scale a one-line caption is drawn at; -1 until the first one-line draw measured it.
  float AScaleSemMultiLine() const { return FAScaleSemMultiLine; }

  std::string GetDefaultName() const override { return "Label"; }
  bool GetFocusable() const override { return false; }
  void NameGenerated() override { SetCaption(Name()); }
  void SetLocale(const std::string& locale) override { LocalizeCaption(Engine(), locale); }
  // The font is found again by name among the new engine's fonts.
  void SetEngine(TJWLGuiEngine& engine) override;
  void Render() override;

 private:
  void RenderMultiLine(TJWLFont& font, const TRectf& client, const TColor4f& top, const TColor4f& bottom);
  void RenderSingleLine(TJWLFont& font, const TRectf& client, const TColor4f& top, const TColor4f& bottom);

  TJWLAlign FAlignment = alLeft;
  std::unique_ptr<TJWLGuiFont> FFont;
  bool FAlignCenter = true;
  bool FDropShadow = false;
  bool FMultiLine = true;
  float FAScaleSemMultiLine = -1;
};
