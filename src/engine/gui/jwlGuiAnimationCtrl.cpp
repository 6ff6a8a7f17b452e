// The animation control: its class entry, its frame work and drawing.
#include "engine/gui/jwlGuiAnimationCtrl.h"

#include "engine/gui/jwlGuiEngine.h"

namespace {

using C = TJWLAnimationCtrl;

// Names a script function that Update runs when the animation stops.
const TJWLPropertyInfo kOwn[] = {
    {"OnAnimationEnd", ptString, &JWLGetter<C, &C::OnAnimationEnd>, &JWLSetter<C, &C::SetOnAnimationEnd>,
     std::string(), {}, {}, {}, pfStored | pfDebug},
};

// Scripts read and select the animation by name; the record piece holds the same name.
const TJWLPropertyInfo kScripted[] = {
    {"Animation", ptString, &JWLGetter<C, &C::AnimationName>, &JWLSetter<C, &C::SetAnimationName>, std::string(), {},
     {}, {}, pfScriptable | pfListed},
};

// Both "Animation" entries resolve by flag, and FindProperty takes the first entry that has the
// flag asked for. A stored lookup therefore finds the shared record entry, and a scriptable lookup
// finds kScripted.
const std::vector<TJWLPropertyInfo> kProperties =
    JWLJoinProperties({kOwn, JWLGuiAnimationProperties<C>, kScripted});

}  // namespace

const TJWLControlClass TJWLAnimationCtrl::Class = {"TJWLAnimationCtrl", &TJWLControl::Class, &JWLCreateControl<C>,
                                                   kProperties};

// The long updates act on whatever animation is resolved now. SetAnimationName then looks the name
// up again in the engine's set, which may have changed since the record was read, and starts it
// over through Reset.
void TJWLAnimationCtrl::Loaded() {
  for (int i = 0; i < LoadedUpdates; ++i) FAnimation.Update(LoadedUpdateTime);
  FAnimation.SetAnimationName(FAnimation.AnimationName());
}

void TJWLAnimationCtrl::Update(float frameTime) {
  TJWLControl::Update(frameTime);
  // Comparing activity before and after the update makes OnAnimationEnd run once, in the frame it
  // drops to inactive.
  const bool wasActive = FAnimation.State().Active;
  FAnimation.Update(frameTime);
  if (wasActive && !FAnimation.State().Active) Engine().ExecuteEvent(this, FOnAnimationEnd);
}

void TJWLAnimationCtrl::Render() {
  // Only the client rect's top-left corner is used; the drawn size comes from the image, Scale()
  // and Rotation().
  const TRectf client = GetClientRect();
  FAnimation.Draw(client.Left, client.Top, Scale(), Rotation());
}
