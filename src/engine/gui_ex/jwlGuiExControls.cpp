// The registry function of the extended control classes.
#include "engine/gui_ex/jwlGuiExControls.h"

#include "engine/gui/jwlGuiClass.h"

void JWLAddExtendedControls(TJWLControlFactory& /*factory*/) {}
