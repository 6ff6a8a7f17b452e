// The scriptable "Items" of a control that holds a list of texts: the list as a string-list object.
#pragma once

#include "engine/gui/jwlGuiProperty.h"
#include "engine/script/jwlScriptProperty.h"
#include "engine/script/jwlScriptStrings.h"

template <class TControl>
TJWLPropertyInfo JWLItemsProperty() {
  return JWLObjectProperty("Items", [](TJWLControl& control, TJWLScriptProperty& prop) {
    JWLPushStrings(prop.LuaState(), &static_cast<TControl&>(control).Items());
  });
}
