// Class entries of the small extended controls.
#include "engine/gui_ex/jwlGuiSimpleEx.h"

#include "engine/gui/jwlGuiEngine.h"

namespace {

// TipoParticula is stored and shown for debugging, with a default of 0.
const TJWLPropertyInfo kParticleProperties[] = {
    {"TipoParticula", ptInteger, &JWLGetter<TJWLParticle, &TJWLParticle::TipoParticula>,
     &JWLSetter<TJWLParticle, &TJWLParticle::SetTipoParticula>, int64_t{0}, {}, {}, {}, pfStored | pfDebug},
};

}  // namespace

const TJWLControlClass TJWLAnimacao::Class = {"TJWLAnimacao", &TJWLAnimationCtrl::Class,
                                              &JWLCreateControl<TJWLAnimacao>, {}};
const TJWLControlClass TJWLParticle::Class = {"TJWLParticle", &TJWLControl::Class, &JWLCreateControl<TJWLParticle>,
                                              kParticleProperties};

void TJWLAnimacao::Loaded() {
  TJWLAnimationCtrl::Loaded();
  TJWLGuiAnimation& animation = SpriteAnimation();
  // Nothing is done when the animation already has an image or names none.
  if (animation.Image() || animation.ImageName().empty()) return;
  // The image is selected or loaded by name; on success the same name is set again on the
  // animation.
  if (Engine().SelectOrLoadImage(animation.ImageName(), true)) animation.SetImageName(animation.ImageName());
}
