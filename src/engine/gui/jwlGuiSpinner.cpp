// The spinner: its class entry, its turning and its spokes.
#include "engine/gui/jwlGuiSpinner.h"

#include "engine/gui/jwlGuiSkin.h"
#include "platform/bsl_render2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using C = TJWLSpinner;
// The flags shared by both colour properties; unlike Progress they are not scriptable.
constexpr uint8_t kStored = pfStored | pfDebug;
// Twelve spokes at this step cover the full 360 degrees.
constexpr float kSpokeStep = 30;       // degrees between spokes
constexpr float kSpokeHalfWidth = 7.5f;  // degrees either side of a spoke's angle

const TJWLPropertyInfo kOwn[] = {
    {"Progress", ptSingle, &JWLGetter<C, &C::Progress>, &JWLSetter<C, &C::SetProgress>, 0.0, {}, {}, {},
     pfStored | pfScriptable | pfDebug},
    {"Color1", ptColor, &JWLGetter<C, &C::Color1>, &JWLSetter<C, &C::SetColor1>, int64_t{0xFFFFFFFF}, {}, {}, {},
     kStored},
    {"Color2", ptColor, &JWLGetter<C, &C::Color2>, &JWLSetter<C, &C::SetColor2>, int64_t{0xFF808080}, {}, {}, {},
     kStored},
};

const std::vector<TJWLPropertyInfo> kProperties = JWLJoinProperties({kOwn, JWLSkinProperties<C, &C::Skin>()});

// Channel by channel from a towards b by step twelfths.
TColor4f Shade(uint32_t a, uint32_t b, int step) {
  // Alpha is taken from the top byte of each packed colour and scaled to 0..1.
  const TColor4f from = Color4f(a, GetAValue(a) / 255.0f), to = Color4f(b, GetAValue(b) / 255.0f);
  // The fraction is step/12, so spoke 0 has colour a exactly and spoke 11 is only 11/12 of the way
  // to b.
  const float t = static_cast<float>(step) / TJWLSpinner::SpokeCount;
  const auto mix = [t](float x, float y) { return x + (y - x) * t; };
  return {mix(from.Red, to.Red), mix(from.Green, to.Green), mix(from.Blue, to.Blue), mix(from.Alpha, to.Alpha)};
}

bslTPoint2D Polar(TVector2f centre, float radius, float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {centre.X + radius * std::cos(radians), centre.Y + radius * std::sin(radians)};
}

}  // namespace

const TJWLControlClass TJWLSpinner::Class = {"TJWLSpinner", &TJWLControl::Class, &JWLCreateControl<C>, kProperties};

void TJWLSpinner::Update(float frameTime) {
  TJWLControl::Update(frameTime);
  FProgress += frameTime;
  // Only the fractional part is kept, so 0.95 plus a 0.1 frame becomes 0.05.
  FProgress -= std::floor(FProgress);
}

void TJWLSpinner::Render() {
  const TJWLSkinElement* spoke = FSkin.Spoke;
  // Nothing is drawn unless the spoke element, its owner and that owner's texture all exist.
  if (!spoke || !spoke->Owner() || !spoke->Owner()->Texture()) return;
  const TRectf client = GetClientRect();
  const TVector2f centre{(client.Left + client.Right) / 2, (client.Top + client.Bottom) / 2};
  const float side = std::min(Width(), Height());
  // The spokes fill a ring between a quarter and a half of the shorter side: a 64 by 32 control
  // gives radii 8 and 16.
  const float inner = side / 4, outer = side / 2;
  // Along the spoke the texture runs from left to right, across it from top to bottom.
  const TRectf uv = spoke->GetTextureCoords();
  // Matched to points a, b, c, a, c, d: the inner start corner takes the left top, the outer end
  // corner the right bottom.
  const bslTPoint2D tex[6] = {{uv.Left, uv.Top},     {uv.Right, uv.Top},    {uv.Right, uv.Bottom},
                              {uv.Left, uv.Top},     {uv.Right, uv.Bottom}, {uv.Left, uv.Bottom}};
  // Rounding makes the leading angle jump in whole 30-degree steps. Progress 0 gives -90 and 0.5
  // gives 90.
  const float first = std::round(FProgress * SpokeCount - 3) * kSpokeStep;
  const float alpha = GetFinalAlpha();
  for (int i = 0; i < SpokeCount; ++i) {
    const float angle = first + static_cast<float>(i) * kSpokeStep;
    const float from = angle - kSpokeHalfWidth, to = angle + kSpokeHalfWidth;
    const bslTPoint2D a = Polar(centre, inner, from), b = Polar(centre, outer, from);
    const bslTPoint2D c = Polar(centre, outer, to), d = Polar(centre, inner, to);
    const bslTPoint2D points[6] = {a, b, c, a, c, d};
    // Spoke i is shaded i twelfths from Color1 towards Color2, so the shade steps round the ring
    // from the leading angle.
    const TColor4f color = Shade(FColor1, FColor2, i);
    // The spoke colour's alpha is multiplied by the control's final alpha, then rounded and kept
    // within 0..255.
    const auto alphaByte = static_cast<uint8_t>(std::clamp(std::lround(color.Alpha * alpha * 255), 0L, 255L));
    pr2d_TriList(spoke->Owner()->Texture(), points, tex, 0, 5, ColorToRGB(color), alphaByte, FX_BLEND | FX_COLOR);
  }
}
