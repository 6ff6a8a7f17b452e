// The extended control classes GUI files name, registered in the order their file format numbers them.
#pragma once

#include "engine/gui/jwlGuiClass.h"

// Adds every extended class in its registration order.
void JWLAddExtendedControls(TJWLControlFactory& factory);
// The standard classes and then the extended ones: every class the game's GUI files name.
TJWLControlFactory JWLExtendedFactory();
