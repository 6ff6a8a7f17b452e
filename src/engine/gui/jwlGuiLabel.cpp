// The label: its class entry and its drawing.
#include "engine/gui/jwlGuiLabel.h"

#include "engine/graphics/jwlFont.h"
#include "engine/gui/jwlGuiFontProperties.h"

namespace {

using C = TJWLLabel;
constexpr uint8_t kStored = pfStored | pfDebug;
constexpr std::string_view kAlignWords[] = {"alLeft", "alCenter", "alRight"};
constexpr uint32_t kAlignCenterVersion = 9;
constexpr uint32_t kDropShadowVersion = 76;
constexpr uint32_t kMultiLineVersion = 77;

const TJWLPropertyInfo kOwn[] = {
    {"Caption", ptString, &JWLGetter<C, &C::Caption>, &JWLSetter<C, &C::SetCaption>, std::string(), {}, {}, {},
     pfStored | pfScriptable | pfDebug},
    {"Alignment", ptEnumeration, &JWLGetter<C, &C::Alignment>, &JWLSetter<C, &C::SetAlignment>, int64_t{alLeft}, {},
     {}, kAlignWords, kStored},
};

// Each of these flags carries its version constant as the last field of its entry.
const TJWLPropertyInfo kVersioned[] = {
    {"AlignCenter", ptBoolean, &JWLGetter<C, &C::AlignCenter>, &JWLSetter<C, &C::SetAlignCenter>, true, {}, {}, {},
     kStored, kAlignCenterVersion},
    {"DropShadow", ptBoolean, &JWLGetter<C, &C::DropShadow>, &JWLSetter<C, &C::SetDropShadow>, false, {}, {}, {},
     kStored, kDropShadowVersion},
    {"MultiLine", ptBoolean, &JWLGetter<C, &C::MultiLine>, &JWLSetter<C, &C::SetMultiLine>, true, {}, {}, {}, kStored,
     kMultiLineVersion},
};

// The list holds Caption and Alignment first, then the font entries, then the versioned flags.
const std::vector<TJWLPropertyInfo> kProperties = JWLJoinProperties({kOwn, JWLFontProperties<C, &C::Font>(), kVersioned});

// (Alignment, AlignCenter) of a one-line caption.
TJWLTextAlign SingleLineAlign(TJWLAlign alignment, bool center) {
  switch (alignment) {
    // Example: alCenter gives taCenter when AlignCenter is set, otherwise taTop.
    case alCenter: return center ? taCenter : taTop;
    case alRight: return center ? taRight : taTopRight;
    default: return center ? taLeft : taTopLeft;
  }
}

TColor4f WithAlpha(uint32_t packed, float alpha) {
  // The alpha is the byte GetAValue takes from the packed colour, over 255, times the control's
  // alpha; e.g. 128 and 0.5 give about 0.251.
  return Color4f(packed, static_cast<float>(GetAValue(packed)) / 255.0f * alpha);
}

// The shadow and the one-line text sit one pixel right of the client rectangle.
TRectf Shifted(const TRectf& r) { return Rectf(r.Left + 1, r.Top, r.Right + 1, r.Bottom + 1); }

}  // namespace

const TJWLControlClass TJWLLabel::Class = {"TJWLLabel", &TJWLControl::Class, &JWLCreateControl<C>, kProperties};

TJWLLabel::TJWLLabel(TJWLGuiEngine& engine) : TJWLControl(engine), FFont(std::make_unique<TJWLGuiFont>(this)) {
  SetWidth(128);
  SetHeight(16);
}

void TJWLLabel::SetEngine(TJWLGuiEngine& engine) {
  TJWLControl::SetEngine(engine);
  FFont->FindAgain();
}

void TJWLLabel::SetMultiLine(bool on) {
  FMultiLine = on;
  // Setting -1 makes RenderSingleLine measure the caption and pick its scale again.
  FAScaleSemMultiLine = -1;
}

void TJWLLabel::Render() {
  TJWLFont* font = FFont->Font();
  // Without a font nothing is drawn, not even the shadow.
  if (!font) return;
  const float alpha = GetFinalAlpha();
  const TColor4f top = WithAlpha(FFont->Color1, alpha);
  const TColor4f bottom = WithAlpha(FFont->Color2, alpha);
  TRectf client = GetClientRect();
  // All four edges move by the offset, so the rectangle keeps its size.
  client.Left += FFont->Offset.X;
  client.Right += FFont->Offset.X;
  client.Top += FFont->Offset.Y;
  client.Bottom += FFont->Offset.Y;
  if (FMultiLine) RenderMultiLine(*font, client, top, bottom);
  else RenderSingleLine(*font, client, top, bottom);
}

void TJWLLabel::RenderMultiLine(TJWLFont& font, const TRectf& client, const TColor4f& top, const TColor4f& bottom) {
  const auto draw = [&](const TRectf& rect, const TColor4f& a, const TColor4f& b) {
    // With AlignCenter the wrapped block is centred vertically; otherwise WrapText starts it at
    // the top.
    if (FAlignCenter) font.WrapTextCenter(rect, CaptionLocalized(), FAlignment, a, b, -1, Scale());
    else font.WrapText(rect, CaptionLocalized(), FAlignment, a, b, -1, Scale(), false);
  };
  if (FDropShadow) {
    // The shadow is black, with the alpha of the top colour; it is drawn first, one pixel right,
    // so the text covers it.
    const TColor4f shadow{0, 0, 0, top.Alpha};
    draw(Shifted(client), shadow, shadow);
  }
  draw(client, top, bottom);
}

void TJWLLabel::RenderSingleLine(TJWLFont& font, const TRectf& client, const TColor4f& top, const TColor4f& bottom) {
  // The scale is cached and is only measured again after SetMultiLine resets it, not on every
  // draw.
  if (FAScaleSemMultiLine < 0) {
    // Shrinks by tenths until the caption fits; a scale never reaches zero, where the text would vanish.
    const float width = static_cast<float>(font.TextWidth(CaptionLocalized()));
    float scale = Scale();
    while (width * scale > Width() + 10 && scale > 0.15f) scale -= 0.1f;
    FAScaleSemMultiLine = scale;
  }
  const TRectf rect = Shifted(client);
  const TJWLTextAlign align = SingleLineAlign(FAlignment, FAlignCenter);
  // Here the shadow uses the same rectangle as the text; the multi-line path shifts only the
  // shadow.
  if (FDropShadow) {
    const TColor4f shadow{0, 0, 0, top.Alpha};
    font.TextOut(rect, CaptionLocalized(), align, shadow, shadow, FAScaleSemMultiLine);
  }
  font.TextOut(rect, CaptionLocalized(), align, top, bottom, FAScaleSemMultiLine);
}
