// The camada and the grid layers: class entries, the drawing like a layer and the orbit about the
// parent's pivot.
#include "engine/gui_ex/jwlGuiExCamada.h"

#include "engine/graphics/jwlImage.h"
#include "engine/gui/jwlGuiPictureProperties.h"
#include "engine/gui_ex/jwlGuiExLayer.h"

#include <cmath>
#include <numbers>

namespace {

using C = TJWLCamada;
// Additive blending is stored and off by default.
const TJWLPropertyInfo kAdditive[] = {
    JWLStoredField<C, &C::AdditiveBlending, &C::SetAdditiveBlending>("AdditiveBlending", ptBoolean, false),
};
// Focusable has been stored since version 43, with every flag.
const TJWLPropertyInfo kFocusable[] = {
    JWLStoredField<C, &C::Focusable, &C::SetFocusable>("Focusable", ptBoolean, true, 43, pfAll),
};
// The list order is picture, additive blending, colour channels and packed colour, then Focusable.
const std::vector<TJWLPropertyInfo> kCamada = JWLJoinProperties(
    {JWLPictureProperties<C, &C::Image>(), kAdditive, JWLColorProperties<C, &C::Color>(), kFocusable});

using G = TJWLLayerGrid;
// The grid fields date from version 53 and DontMoveBorders from 75; the defaults match the member
// initialisers.
const TJWLPropertyInfo kGrid[] = {
    JWLStoredField<G, &G::Rows, &G::SetRows>("Rows", ptInteger, int64_t{10}, 53),
    JWLStoredField<G, &G::Cols, &G::SetCols>("Cols", ptInteger, int64_t{10}, 53),
    JWLStoredField<G, &G::Active, &G::SetActive>("Active", ptBoolean, false, 53),
    JWLStoredField<G, &G::Speed, &G::SetSpeed>("Speed", ptSingle, 1.0, 53),
    JWLStoredField<G, &G::Movimento, &G::SetMovimento>("Movimento", ptSingle, 5.0, 53),
    JWLStoredField<G, &G::DontMoveBorders, &G::SetDontMoveBorders>("DontMoveBorders", ptBoolean, false, 75),
};

using K = TJWLLayerGridCortina;
// The four corner switches date from version 54 and map to FCorners[0..3] in this order.
const TJWLPropertyInfo kCortina[] = {
    JWLStoredField<K, &K::UpLeft, &K::SetUpLeft>("UpLeft", ptBoolean, false, 54),
    JWLStoredField<K, &K::UpRight, &K::SetUpRight>("UpRight", ptBoolean, false, 54),
    JWLStoredField<K, &K::DownLeft, &K::SetDownLeft>("DownLeft", ptBoolean, false, 54),
    JWLStoredField<K, &K::DownRight, &K::SetDownRight>("DownRight", ptBoolean, false, 54),
};

// Parent rotation is in degrees and is converted here before being added to the stored direction
// in radians.
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

}  // namespace

const TJWLControlClass TJWLCamada::Class = {"TJWLCamada", &TJWLContainer::Class, &JWLCreateControl<C>, kCamada};
// The chain runs from container to camada to grid to curtain.
const TJWLControlClass TJWLLayerGrid::Class = {"TJWLLayerGrid", &TJWLCamada::Class, &JWLCreateControl<G>, kGrid};
const TJWLControlClass TJWLLayerGridCortina::Class = {"TJWLLayerGridCortina", &TJWLLayerGrid::Class,
                                                      &JWLCreateControl<K>, kCortina};

TVector2f TJWLCamada::PivotPoint() const {
  // The camada's pivot in the same frame as its Left and Top.
  return {Left() + static_cast<float>(Pivot().X), Top() + static_cast<float>(Pivot().Y)};
}

TVector2f TJWLCamada::ParentPivotPoint() const {
  // Only the parent's pivot offset is used, without the parent's own Left and Top, as the centre
  // compared with PivotPoint().
  return {static_cast<float>(Parent()->Pivot().X), static_cast<float>(Parent()->Pivot().Y)};
}

void TJWLCamada::FollowParent() {
  // Orbiting needs a grandparent, so a camada whose parent has no parent never follows.
  if (!Parent() || !Parent()->Parent()) return;
  const TVector2f centre = ParentPivotPoint();
  // The first call only records distance, angle and the parent's rotation; it does not move the
  // camada.
  if (!FOrbit) {
    const TVector2f own = PivotPoint();
    FOrbit = TOrbit{std::hypot(own.X - centre.X, own.Y - centre.Y), std::atan2(own.Y - centre.Y, own.X - centre.X),
                    Parent()->Rotation()};
    return;
  }
  const float turned = Parent()->Rotation() - FOrbit->ParentRotation;
  // While the parent has not turned since recording, the position is left alone and can be set
  // freely.
  if (turned == 0) return;
  const float direction = FOrbit->Direction + turned * kRadiansPerDegree;
  // The orbit is never measured again: distance 100, direction 0 and a 90-degree turn put the
  // pivot at the centre plus (0, 100), then subtract the pivot to get Left and Top.
  SetLeft(centre.X + FOrbit->Distance * std::cos(direction) - static_cast<float>(Pivot().X));
  SetTop(centre.Y + FOrbit->Distance * std::sin(direction) - static_cast<float>(Pivot().Y));
}

void TJWLCamada::Update(float frameTime) {
  TJWLContainer::Update(frameTime);
  // The pivot is set from the picture before FollowParent reads it.
  JWLCentrePivot(*this, *FImage);
  FollowParent();
}

void TJWLCamada::Render() {
  if (TJWLImage* image = JWLResolvedImage(*FImage, Engine())) {
    const int pattern = JWLLayerPattern(*FImage, *image);
    const TRectf client = GetClientRect();
    // A missing pattern skips only the picture; the children are still drawn below.
    if (pattern >= 0)
      JWLDrawLayerPicture(*this, *image, pattern, {client.Left, client.Top}, Scale(), *FColor, FAdditiveBlending, 1);
  }
  // Children are drawn after the picture, so they appear on top of it.
  TJWLContainer::Render();
}
