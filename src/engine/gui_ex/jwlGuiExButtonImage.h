// Text buttons drawn from an image instead of the skin: on three pieces, from three state patterns
// (with a check mark and a grey mode in the "Plus" kind), and cycling through numbered patterns.
#pragma once

#include "engine/gui_ex/jwlGuiExButtonFont.h"
#include "engine/gui_ex/jwlGuiExPicture.h"
#include "engine/gui_ex/jwlGuiExPieces.h"

#include <memory>

// The pieces are the picture's pattern name + "left", "middle", "right".
class TJWLButtonFontNew : public TJWLButtonFont {
 public:
  static const TJWLControlClass Class;

  explicit TJWLButtonFontNew(TJWLGuiEngine& engine) : TJWLButtonFont(engine), FImage(JWLMakePicture(engine)) {}
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiPicture& Image() const { return *FImage; }

 protected:
  void RenderBackground(const TRectf& rect, float alpha) override;

 private:
  std::unique_ptr<TJWLGuiPicture> FImage;
};

// The picture's pattern name + "normal", "hover" and "disabled", stretched over the button.
class TJWLButtonFontImage : public TJWLButtonFont {
 public:
  static const TJWLControlClass Class;

  explicit TJWLButtonFontImage(TJWLGuiEngine& engine) : TJWLButtonFont(engine), FImage(JWLMakePicture(engine)) {}
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiPicture& Image() const { return *FImage; }
  const std::string& PatternName() const { return FImage->Pattern; }
  void SetPatternName(const std::string& name) { FImage->SetPattern(name); }
  bool HoverWhenPressed() const { return FHoverWhenPressed; }
  void SetHoverWhenPressed(bool on) { FHoverWhenPressed = on; }
  // The pattern drawn for the current state; -1 when the image or the pattern is missing.
  int StatePattern();

  void Render() override;

 protected:
  // The chosen pattern over rect (its width times ScaleX); the grey mode of the "Plus" kind tints it.
  virtual void DrawPattern(TJWLImage& image, int pattern, const TRectf& rect, float alpha);

 private:
  struct TPatterns {
    int Normal = -1, Hover = -1, Disabled = -1;
  };
  // Looked up again whenever the picture was resolved anew.
  const TPatterns& Patterns();

  std::unique_ptr<TJWLGuiPicture> FImage;
  bool FHoverWhenPressed = false;
  TPatterns FPatterns;
  const TJWLImage* FPatternsOf = nullptr;
  std::string FPatternsFor;
};

class TJWLButtonFontImagePlus : public TJWLButtonFontImage {
 public:
  static const TJWLControlClass Class;

  explicit TJWLButtonFontImagePlus(TJWLGuiEngine& engine) : TJWLButtonFontImage(engine) {}
  const TJWLControlClass& ClassInfo() const override { return Class; }

  bool BlackWhite() const { return FBlackWhite; }
  void SetBlackWhite(bool on) { FBlackWhite = on; }
  bool Checked() const { return FChecked; }
  void SetChecked(bool on) { FChecked = on; }
  const std::string& CheckPattern() const { return FCheckPattern; }
  void SetCheckPattern(const std::string& name) { FCheckPattern = name; }
  int32_t CheckOffSetX() const { return FCheckOffSet.X; }
  void SetCheckOffSetX(int32_t x) { FCheckOffSet.X = x; }
  int32_t CheckOffSetY() const { return FCheckOffSet.Y; }
  void SetCheckOffSetY(int32_t y) { FCheckOffSet.Y = y; }

  void Render() override;

 protected:
  void DrawPattern(TJWLImage& image, int pattern, const TRectf& rect, float alpha) override;

 private:
  bool FBlackWhite = false;
  bool FChecked = false;
  std::string FCheckPattern;
  TPedacoXY FCheckOffSet;
};

// Cycles through the picture's pattern name + "1", "2", ... (as many as the image has), Speed per second.
class TJWLButtonFontAnimation : public TJWLButtonFont {
 public:
  static const TJWLControlClass Class;

  explicit TJWLButtonFontAnimation(TJWLGuiEngine& engine)
      : TJWLButtonFont(engine), FImage(JWLMakePicture(engine)) {}
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiPicture& Image() const { return *FImage; }
  int32_t Speed() const { return FSpeed; }
  void SetSpeed(int32_t speed) { FSpeed = speed; }

  void Update(float frameTime) override;

 protected:
  void RenderBackground(const TRectf& rect, float alpha) override;

 private:
  std::unique_ptr<TJWLGuiPicture> FImage;
  int32_t FSpeed = 10;
  float FTime = 0;
};
