// The image sliders: class entries and drawing.
#include "engine/gui_ex/jwlGuiSliderNew.h"

#include "engine/gui/jwlGuiPictureProperties.h"
#include "engine/gui/jwlGuiRange.h"
#include "engine/gui_ex/jwlGuiExDraw.h"
#include "engine/gui_ex/jwlGuiExPieces.h"
#include "engine/gui_ex/jwlGuiExPicture.h"

namespace {

using N = TJWLSliderNew;
using I = TJWLSliderNewImage;
// Flags shared by every entry of kImageOwn.
constexpr uint8_t kStored = pfStored | pfDebug;
constexpr uint32_t kProgressOffSetVersion = 68;
// The thumb is always this pattern of the slider's image, whatever the picture's own pattern is.
constexpr std::string_view kThumb = "point";

// TJWLSliderNew adds only its picture properties to the slider's own properties.
const std::vector<TJWLPropertyInfo> kNewProperties = JWLJoinProperties({JWLPictureProperties<N, &N::Image>()});

// Halo and progress offsets are stored integers; only the two progress offsets carry
// kProgressOffSetVersion.
const TJWLPropertyInfo kImageOwn[] = {
    {"HaloOffSetLeft", ptInteger, &JWLGetter<I, &I::HaloOffSetLeft>, &JWLSetter<I, &I::SetHaloOffSetLeft>, int64_t{0},
     {}, {}, {}, kStored},
    {"HaloOffSetRight", ptInteger, &JWLGetter<I, &I::HaloOffSetRight>, &JWLSetter<I, &I::SetHaloOffSetRight>,
     int64_t{0}, {}, {}, {}, kStored},
    {"HaloOffSetTop", ptInteger, &JWLGetter<I, &I::HaloOffSetTop>, &JWLSetter<I, &I::SetHaloOffSetTop>, int64_t{0},
     {}, {}, {}, kStored},
    {"ProgressOffSetX", ptInteger, &JWLGetter<I, &I::ProgressOffSetX>, &JWLSetter<I, &I::SetProgressOffSetX>,
     int64_t{0}, {}, {}, {}, kStored, kProgressOffSetVersion},
    {"ProgressOffSetY", ptInteger, &JWLGetter<I, &I::ProgressOffSetY>, &JWLSetter<I, &I::SetProgressOffSetY>,
     int64_t{0}, {}, {}, {}, kStored, kProgressOffSetVersion},
};

const std::vector<TJWLPropertyInfo> kImageProperties =
    JWLJoinProperties({JWLPictureProperties<I, &I::Image>(), kImageOwn});

// The thumb at the slider's position along rect.
void DrawThumb(const TJWLSlider& slider, TJWLImage* image, const TRectf& rect, float alpha) {
  const TVector2f size = JWLPatternSize(image, kThumb);
  // The thumb travels across the rectangle's width minus its own width: with a rectangle from 0 to
  // 200, a thumb 20 wide and a fraction of 0.25, x = 45.
  const float x =
      rect.Left + (rect.Right - rect.Left - size.X) * JWLRangeFraction(slider.Position(), slider.Min(), slider.Max());
  // The thumb is centred vertically on the rectangle.
  const float y = (rect.Top + rect.Bottom - size.Y) / 2;
  JWLDrawPattern(image, kThumb, Rectf(x, y, x + size.X, y + size.Y), alpha);
}

}  // namespace

const TJWLControlClass TJWLSliderNew::Class = {"TJWLSliderNew", &TJWLSlider::Class, &JWLCreateControl<N>,
                                               kNewProperties};
const TJWLControlClass TJWLSliderNewImage::Class = {"TJWLSliderNewImage", &TJWLSlider::Class, &JWLCreateControl<I>,
                                                    kImageProperties};

void TJWLSliderNew::Render() {
  TJWLImage* image = JWLResolvedImage(FImage, Engine());
  const TRectf client = GetClientRect();
  const float alpha = GetFinalAlpha();
  // The three-piece track is drawn from the picture's pattern name and the enabled state, and only
  // when the image resolves.
  if (image) TButtonPegaPedacos{FImage.Pattern}.Render(*image, client, Enabled(), alpha);
  // The thumb is drawn after the track, so it lies on top of it.
  DrawThumb(*this, image, client, alpha);
}

void TJWLSliderNewImage::Render() {
  TJWLImage* image = JWLResolvedImage(FImage, Engine());
  const TRectf client = GetClientRect();
  const float alpha = GetFinalAlpha();
  // The single track pattern fills the whole client rectangle.
  JWLDrawPattern(image, FImage.Pattern, client, alpha);
  DrawThumb(*this, image, client, alpha);
}
