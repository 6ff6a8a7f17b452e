// Radio groups: checking one radio control unchecks the others of its group.
#pragma once

#include "engine/gui/jwlGuiControl.h"

#include <cstdint>

// Unchecks control when it is a TRadio of group other than checked.
template <class TRadio>
void JWLUncheckOtherOfGroup(TJWLControl& control, const TRadio& checked, int32_t group) {
  auto* radio = dynamic_cast<TRadio*>(&control);
  if (radio && radio != &checked && radio->Group() == group) radio->SetChecked(false);
}
