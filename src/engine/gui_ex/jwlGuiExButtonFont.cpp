// The text button: class entry (old records imply a margin), caption fitting, drawing by state with
// the hover glow, and the native click callback.
#include "engine/gui_ex/jwlGuiExButtonFont.h"

#include "engine/graphics/jwlFont.h"
#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiFontProperties.h"
#include "engine/gui/jwlGuiSkin.h"
#include "platform/bsl_render2d.h"

namespace {

using C = TJWLButtonFont;
// Every field of this class is stored with these flags.
constexpr uint8_t kStored = pfStored | pfDebug;
// Records up to this version had no margin fields worth keeping: their buttons use this margin.
constexpr uint32_t kLastOldMarginVersion = 30;
// A margin of 15 leaves a width of 200 with 170 for the caption.
constexpr int32_t kOldMarginX = 15;

// The words go row by row, three to a row, so a value % 3 is its column: 0 left, 1 middle, 2
// right. RenderCaption uses that column for wrapped text.
constexpr std::string_view kAlignWords[] = {"taTopLeft", "taTop",        "taTopRight", "taLeft",       "taCenter",
                                            "taRight",   "taBottomLeft", "taBottom",   "taBottomRight"};

const TJWLPropertyInfo kOwn[] = {
    {"MarginX", ptInteger, &JWLGetter<C, &C::MarginX>, &JWLSetter<C, &C::SetMarginX>, int64_t{0}, {}, {}, {},
     kStored, 14},
    {"MarginY", ptInteger, &JWLGetter<C, &C::MarginY>, &JWLSetter<C, &C::SetMarginY>, int64_t{0}, {}, {}, {},
     kStored, 14},
    {"HoverGlow", ptBoolean, &JWLGetter<C, &C::HoverGlow>, &JWLSetter<C, &C::SetHoverGlow>, true, {}, {}, {}, kStored,
     14},
    {"FontScale", ptSingle, &JWLGetter<C, &C::FontScale>, &JWLSetter<C, &C::SetFontScale>, 1.0, {}, {}, {}, kStored,
     29},
    {"WordWrap", ptBoolean, &JWLGetter<C, &C::WordWrap>, &JWLSetter<C, &C::SetWordWrap>, false, {}, {}, {}, kStored,
     31},
    {"FocusableWithGameDialog", ptBoolean, &JWLGetter<C, &C::FocusableWithGameDialog>,
     &JWLSetter<C, &C::SetFocusableWithGameDialog>, true, {}, {}, {}, kStored, 59},
    {"HoverGlowAlpha", ptInteger, &JWLGetter<C, &C::HoverGlowAlpha>, &JWLSetter<C, &C::SetHoverGlowAlpha>,
     int64_t{180}, {}, {}, {}, kStored, 66},
    {"Align", ptEnumeration, &JWLGetter<C, &C::Align>, &JWLSetter<C, &C::SetAlign>, int64_t{taCenter}, {}, {},
     kAlignWords, kStored, 71},
};

// The hover and disabled fonts' properties come before the button's own.
const std::vector<TJWLPropertyInfo> kProperties = JWLJoinProperties(
    {JWLFontProperties<C, &C::FontHover>("FontHover"), JWLFontProperties<C, &C::FontDisabled>("FontDisabled"), kOwn});

// For records of version 30 or lower, MarginX is overwritten with 15 whatever the record held;
// MarginY is left as read.
void ReadTail(TJWLControl& control, TJWLReader&, uint32_t version) {
  if (version <= kLastOldMarginVersion) static_cast<C&>(control).SetMarginX(kOldMarginX);
}

}  // namespace

const TJWLControlClass TJWLButtonFont::Class = {"TJWLButtonFont", &TJWLButton::Class, &JWLCreateControl<C>,
                                                kProperties, &ReadTail};

TJWLButtonFont::TJWLButtonFont(TJWLGuiEngine& engine)
    : TJWLButton(engine),
      FFontHover(std::make_unique<TJWLGuiFont>(this)),
      FFontDisabled(std::make_unique<TJWLGuiFont>(this)) {}

// The fit restarts from FFontScale on every call. A wrapped caption that has a space keeps the
// full scale, and so does a button without a font. For example, Width 200 with MarginX 15 leaves
// room 170, so a caption 200 wide needs a scale of 0.85 or less.
void TJWLButtonFont::FitCaption() {
  FCurrentScale = FFontScale;
  const std::string& caption = CaptionLocalized();
  if (FWordWrap && caption.find(' ') != std::string::npos) return;
  const TJWLFont* font = Font().Font();
  if (!font) return;
  const float room = Width() - 2.0f * static_cast<float>(FMarginX);
  const auto width = static_cast<float>(font->TextWidth(caption));
  // Counted steps, so no rounding piles up; without room at all the caption keeps the smallest step
  // rather than turning over.
  for (int steps = 1; width * FCurrentScale > room; ++steps) {
    const float next = FFontScale - kScaleStep * static_cast<float>(steps);
    // The loop stops before a scale below half a step, so the scale never reaches zero or below.
    if (next < kScaleStep / 2) break;
    FCurrentScale = next;
  }
}

// The caption is refitted on every change, because its width decides the scale.
void TJWLButtonFont::SetCaptionLocalized(const std::string& text) {
  TJWLButton::SetCaptionLocalized(text);
  FitCaption();
}

// The caption is refitted after loading, once the margins, scale and caption are all known.
void TJWLButtonFont::Loaded() {
  TJWLButton::Loaded();
  FitCaption();
}

// Both extra fonts look up their faces again in the new engine.
void TJWLButtonFont::SetEngine(TJWLGuiEngine& engine) {
  TJWLButton::SetEngine(engine);
  FFontHover->FindAgain();
  FFontDisabled->FindAgain();
}

TRectf TJWLButtonFont::PressedRect() const {
  TRectf rect = GetClientRect();
  // The pressed look moves the whole rectangle 1 pixel right and down, and only while the button
  // is enabled.
  if (HasState(csPressed) && Enabled()) rect = Rectf(rect.Left + 1, rect.Top + 1, rect.Right + 1, rect.Bottom + 1);
  return rect;
}

// The disabled font wins over the hover font. A state whose font is not found falls back to the
// main font.
const TJWLGuiFont& TJWLButtonFont::StateFont() const {
  if (!Enabled() && FFontDisabled->Font()) return *FFontDisabled;
  if (HasState(csHover) && FFontHover->Font()) return *FFontHover;
  return Font();
}

void TJWLButtonFont::Render() {
  const float alpha = GetFinalAlpha();
  const TRectf rect = PressedRect();
  RenderBackground(rect, alpha);
  RenderCaption(rect, alpha);
}

void TJWLButtonFont::RenderBackground(const TRectf& rect, float alpha) {
  const TJWLSkinElement* element = StateElement();
  if (!element) return;
  const TVector2f position{rect.Left, rect.Top};
  const TVector2f size{Width(), Height()};
  // While a transition plays, it is drawn instead of the element, and no glow is added.
  if (Enabled() && Transition().Active()) {
    Transition().Render(position, alpha, size);
    return;
  }
  element->Render(position, 0xFFFFFF, alpha, size);
  const std::string& hoverName = Skin().Name(1);
  // The glow is drawn only when the skin has no separate hover picture. For example,
  // HoverGlowAlpha 180 at alpha 1 draws at 180 / 255, about 0.71. The blend mode is set back to
  // normal afterwards.
  if (HasState(csHover) && Enabled() && FHoverGlow && (hoverName.empty() || hoverName == Skin().Name(0))) {
    fx_SetBlendMode(FX_BLEND_ADD, true);
    element->Render(position, 0xFFFFFF, static_cast<float>(FHoverGlowAlpha) / 255.0f * alpha, size);
    fx_SetBlendMode(FX_BLEND_NORMAL, true);
  }
}

void TJWLButtonFont::RenderCaption(const TRectf& rect, float alpha) const {
  const auto margin = [](int32_t m) { return static_cast<float>(m); };
  const TRectf inner = Rectf(rect.Left + margin(FMarginX), rect.Top + margin(FMarginY), rect.Right - margin(FMarginX),
                             rect.Bottom - margin(FMarginY));
  // Wrapped text gets only the column of the alignment: taBottomRight (8) becomes 2, the top-row
  // value of that column.
  if (FWordWrap) StateFont().WrapOut(inner, CaptionLocalized(), static_cast<TJWLAlign>(FAlign % 3), alpha, FCurrentScale);
  else StateFont().TextOut(inner, CaptionLocalized(), FAlign, alpha, FCurrentScale);
}

// The click fires only when the release is inside the control, measured in camera space when
// UseCamera is set, and the parent is not animating. The callback is given the parent, which may
// be null, and it runs before the base button handles the release.
void TJWLButtonFont::mouseReleased(const TJWLMouseEvent& event) {
  if (Enabled() && FClickEvent) {
    const TVector2f mouse = UseCamera() ? Engine().MousePosCamera() : Engine().MousePos();
    if (PointInControl(mouse.X, mouse.Y) && !(Parent() && Parent()->AnimationActive())) FClickEvent(Parent());
  }
  TJWLButton::mouseReleased(event);
}
