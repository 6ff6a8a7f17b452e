// The image-drawn text buttons: class entries, pattern choice by state, the glow copy, the check mark,
// the grey mode and the cycling background.
#include "engine/gui_ex/jwlGuiExButtonImage.h"

#include "engine/graphics/jwlImage.h"
#include "engine/gui/jwlGuiPictureProperties.h"
#include "engine/gui/jwlGuiSkinObjects.h"
#include "platform/bsl_render2d.h"

#include <algorithm>
#include <cmath>

namespace {

// Flag set for the properties here that are stored, as opposed to the pfAll entries and the
// scriptable, listed-only PatternName.
constexpr uint8_t kStored = pfStored | pfDebug;
// kWhite draws a pattern untinted and is also the tint restored after each draw; kGrey is the tint
// used by the grey mode.
constexpr uint32_t kWhite = 0xFFFFFF, kGrey = 0x808080;

// Maps alpha to a byte by rounding alpha * 255 and clamping to 0..255, so 0.5 gives lround(127.5)
// = 128, and 1.2 gives 306, clamped to 255.
uint8_t AlphaByte(float alpha) { return static_cast<uint8_t>(std::clamp(std::lround(alpha * 255), 0L, 255L)); }

// The pattern stretched exactly over rect, tinted.
void DrawStretched(TJWLImage& image, int pattern, const TRectf& rect, uint32_t color, float alpha) {
  // Without a texture nothing is drawn and the tint is left untouched.
  if (!image.Texture()) return;
  // The tint is set just for this sprite and reset to white below, so later drawing is not tinted
  // by it.
  fx2d_SetColor(color);
  csprite2d_Draw(image.Texture(), rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top, 0,
                 image.PatternRect(pattern), AlphaByte(alpha), FX_BLEND | FX_COLOR);
  fx2d_SetColor(kWhite);
}

// The three-piece button adds only its picture's properties to the inherited ones.
const std::vector<TJWLPropertyInfo> kNew =
    JWLJoinProperties({JWLPictureProperties<TJWLButtonFontNew, &TJWLButtonFontNew::Image>()});

using I = TJWLButtonFontImage;
// The trailing number is the record version that brought the property, so HoverWhenPressed is read
// from version 69 on; PatternName is only scriptable and listed, and its setter writes through to
// the picture's pattern.
const TJWLPropertyInfo kImageOwn[] = {
    {"HoverWhenPressed", ptBoolean, &JWLGetter<I, &I::HoverWhenPressed>, &JWLSetter<I, &I::SetHoverWhenPressed>,
     false, {}, {}, {}, kStored, 69},
    {"PatternName", ptString, &JWLGetter<I, &I::PatternName>, &JWLSetter<I, &I::SetPatternName>, std::string(), {},
     {}, {}, pfScriptable | pfListed},
};
// The picture properties come first, then the button's own two.
const std::vector<TJWLPropertyInfo> kImage = JWLJoinProperties({JWLPictureProperties<I, &I::Image>(), kImageOwn});

using P = TJWLButtonFontImagePlus;
// BlackWhite and Checked carry every flag; the check pattern and its offsets arrived with version
// 72.
const TJWLPropertyInfo kPlus[] = {
    {"BlackWhite", ptBoolean, &JWLGetter<P, &P::BlackWhite>, &JWLSetter<P, &P::SetBlackWhite>, false, {}, {}, {},
     pfAll},
    {"Checked", ptBoolean, &JWLGetter<P, &P::Checked>, &JWLSetter<P, &P::SetChecked>, false, {}, {}, {}, pfAll},
    {"CheckPattern", ptString, &JWLGetter<P, &P::CheckPattern>, &JWLSetter<P, &P::SetCheckPattern>, std::string(),
     {}, {}, {}, kStored, 72},
    {"CheckOffSetX", ptInteger, &JWLGetter<P, &P::CheckOffSetX>, &JWLSetter<P, &P::SetCheckOffSetX>, int64_t{0}, {},
     {}, {}, kStored, 72},
    {"CheckOffSetY", ptInteger, &JWLGetter<P, &P::CheckOffSetY>, &JWLSetter<P, &P::SetCheckOffSetY>, int64_t{0}, {},
     {}, {}, kStored, 72},
};

using A = TJWLButtonFontAnimation;
// The default of 10 matches the FSpeed initialiser in the header.
const TJWLPropertyInfo kSpeed[] = {
    {"Speed", ptInteger, &JWLGetter<A, &A::Speed>, &JWLSetter<A, &A::SetSpeed>, int64_t{10}, {}, {}, {}, kStored},
};
const std::vector<TJWLPropertyInfo> kAnimation = JWLJoinProperties({JWLPictureProperties<A, &A::Image>(), kSpeed});

}  // namespace

// Each entry gives the class name, the parent class, the creator and the property list; the Plus
// kind names TJWLButtonFontImage as parent, the other three TJWLButtonFont.
const TJWLControlClass TJWLButtonFontNew::Class = {"TJWLButtonFontNew", &TJWLButtonFont::Class,
                                                   &JWLCreateControl<TJWLButtonFontNew>, kNew};
const TJWLControlClass TJWLButtonFontImage::Class = {"TJWLButtonFontImage", &TJWLButtonFont::Class,
                                                     &JWLCreateControl<I>, kImage};
const TJWLControlClass TJWLButtonFontImagePlus::Class = {"TJWLButtonFontImagePlus", &TJWLButtonFontImage::Class,
                                                         &JWLCreateControl<P>, kPlus};
const TJWLControlClass TJWLButtonFontAnimation::Class = {"TJWLButtonFontAnimation", &TJWLButtonFont::Class,
                                                         &JWLCreateControl<A>, kAnimation};

// [SECTION] Three pieces

void TJWLButtonFontNew::RenderBackground(const TRectf& rect, float alpha) {
  // Nothing is drawn when the picture does not resolve; the pieces are looked up from the pattern
  // name, and Enabled() is passed to choose their state.
  if (TJWLImage* image = JWLResolvedImage(*FImage, Engine()))
    TButtonPegaPedacos{FImage->Pattern}.Render(*image, rect, Enabled(), alpha);
}

// [SECTION] State patterns

const TJWLButtonFontImage::TPatterns& TJWLButtonFontImage::Patterns() {
  const TJWLImage* image = JWLResolvedImage(*FImage, Engine());
  // The cache is keyed on both the resolved image pointer and the pattern name, so it is rebuilt
  // when either changes.
  if (image == FPatternsOf && FImage->Pattern == FPatternsFor) return FPatterns;
  FPatternsOf = image;
  FPatternsFor = FImage->Pattern;
  // Resetting first leaves all three indices at -1 when the image is missing.
  FPatterns = {};
  if (image) {
    // The suffix is appended with no separator: pattern "btn" looks up "btnnormal", "btnhover" and
    // "btndisabled".
    FPatterns.Normal = image->Patterns.IndexOf(FPatternsFor + "normal");
    FPatterns.Hover = image->Patterns.IndexOf(FPatternsFor + "hover");
    FPatterns.Disabled = image->Patterns.IndexOf(FPatternsFor + "disabled");
  }
  return FPatterns;
}

int TJWLButtonFontImage::StatePattern() {
  const TPatterns& patterns = Patterns();
  const std::string& hoverName = Skin().Name(1);
  // The skin counts as having a hover look only when its second element name is non-empty and
  // differs from the first.
  const bool skinHover = !hoverName.empty() && hoverName != Skin().Name(0);
  // The hover pattern is chosen only when hovered, glowing, enabled and the skin has that hover
  // look; it can still be -1 if the image lacks it.
  if (HasState(csHover) && HoverGlow() && Enabled() && skinHover) return patterns.Hover;
  return Enabled() ? patterns.Normal : patterns.Disabled;
}

void TJWLButtonFontImage::DrawPattern(TJWLImage& image, int pattern, const TRectf& rect, float alpha) {
  DrawStretched(image, pattern, rect, kWhite, alpha);
}

void TJWLButtonFontImage::Render() {
  const float alpha = GetFinalAlpha();
  TRectf rect = PressedRect();
  // Only the right edge moves, so a width of 100 with ScaleX 0.5 draws the pattern over the left
  // 50 units.
  rect.Right = rect.Left + (rect.Right - rect.Left) * ScaleX();
  const int pattern = StatePattern();
  TJWLImage* image = FImage->ResolvedImage();
  if (image && pattern >= 0) {
    DrawPattern(*image, pattern, rect, alpha);
    const TPatterns& patterns = Patterns();
    // The glow pass below is used only when the image has no distinct hover pattern, so the same
    // pattern is brightened instead.
    const bool plainHover = patterns.Hover < 0 || patterns.Hover == patterns.Normal;
    // While pressed, the glow is suppressed unless HoverWhenPressed is set.
    if (HasState(csHover) && Enabled() && HoverGlow() && (FHoverWhenPressed || !HasState(csPressed)) && plainHover) {
      fx_SetBlendMode(FX_BLEND_ADD, true);
      // With the default HoverGlowAlpha of 180, the additive copy is drawn at 180 / 255 ≈ 0.71 of
      // the button's alpha.
      DrawPattern(*image, pattern, rect, static_cast<float>(HoverGlowAlpha()) / 255.0f * alpha);
      // Blending returns to normal so the caption and later controls are not drawn additively.
      fx_SetBlendMode(FX_BLEND_NORMAL, true);
    }
  }
  // The caption is drawn even without an image or pattern, always centred and at FontScale(), not
  // at the Align setting or CurrentScale().
  StateFont().WrapOut(rect, CaptionLocalized(), alCenter, alpha, FontScale());
}

// [SECTION] Check mark and grey mode

void TJWLButtonFontImagePlus::DrawPattern(TJWLImage& image, int pattern, const TRectf& rect, float alpha) {
  // Only the tint differs from the base class, so the grey mode also applies to the glow pass.
  DrawStretched(image, pattern, rect, FBlackWhite ? kGrey : kWhite, alpha);
}

void TJWLButtonFontImagePlus::Render() {
  // The base drawing comes first, so the check mark lies over the pattern and the caption.
  TJWLButtonFontImage::Render();
  TJWLImage* image = Image().ResolvedImage();
  if (!FChecked || !image || FCheckPattern.empty()) return;
  const int check = image->Patterns.IndexOf(FCheckPattern);
  if (check < 0) return;
  const TRectf rect = PressedRect();
  // The mark is placed at the pressed rectangle's top-left plus the offset, so it shifts with a
  // press but is not stretched by ScaleX.
  image->Draw(rect.Left + static_cast<float>(FCheckOffSet.X), rect.Top + static_cast<float>(FCheckOffSet.Y), check,
              1, 0, static_cast<int>(std::lround(GetFinalAlpha() * 255)));
}

// [SECTION] Cycling background

void TJWLButtonFontAnimation::Update(float frameTime) {
  TJWLButtonFont::Update(frameTime);
  // FTime only grows; the frame is taken from it modulo the frame count at render time.
  FTime += frameTime;
}

void TJWLButtonFontAnimation::RenderBackground(const TRectf& rect, float alpha) {
  TJWLImage* image = JWLResolvedImage(*FImage, Engine());
  if (!image) return;
  int frames = 0;
  while (image->Patterns.IndexOf(FImage->Pattern + std::to_string(frames + 1)) >= 0) ++frames;
  if (frames == 0) return;
  // A negative Speed counts as 0 and holds frame 1; e.g. Speed 10, FTime 1.25 and 5 frames give
  // floor(12.5) % 5 = 2, which draws pattern name + "3".
  const int frame = static_cast<int>(std::floor(FTime * static_cast<float>(std::max(FSpeed, 0)))) % frames;
  DrawStretched(*image, image->Patterns.IndexOf(FImage->Pattern + std::to_string(frame + 1)), rect, kWhite, alpha);
}
