// The ambient sound: its class entry and how it starts and silences the engine's ambient sound.
#include "engine/gui_ex/jwlGuiSFXAmbience.h"

#include "engine/gui/jwlGuiEngine.h"

namespace {

using C = TJWLSFXAmbience;
constexpr uint8_t kStored = pfStored | pfDebug;

// Active uses pfAll, while the other two entries are only stored and debug properties.
const TJWLPropertyInfo kProperties[] = {
    {"SfxName", ptString, &JWLGetter<C, &C::SfxName>, &JWLSetter<C, &C::SetSfxName>, std::string(), {}, {}, {},
     kStored},
    {"Volume", ptSingle, &JWLGetter<C, &C::Volume>, &JWLSetter<C, &C::SetVolume>, 100.0, {}, {}, {}, kStored},
    {"Active", ptBoolean, &JWLGetter<C, &C::Active>, &JWLSetter<C, &C::SetActive>, false, {}, {}, {}, pfAll},
};

}  // namespace

const TJWLControlClass TJWLSFXAmbience::Class = {"TJWLSFXAmbience", &TJWLControl::Class, &JWLCreateControl<C>,
                                                 kProperties};

void TJWLSFXAmbience::SetActive(bool on) {
  // A running sound is silenced by playing the same name at volume 0. Resetting the id lets the
  // next activation start it again in Update.
  if (FActive && !on && FStream != 0) {
    Engine().PlaySomAmbiente(FSfxName, true, 0, 0);
    FStream = 0;
  }
  FActive = on;
}

void TJWLSFXAmbience::Update(float frameTime) {
  TJWLControl::Update(frameTime);
  // The sound starts once per activation because a nonzero id blocks further calls; if the engine
  // returns 0, it is tried again every frame.
  if (FActive && FStream == 0) FStream = Engine().PlaySomAmbiente(FSfxName, true, FVolume, 0);
}
