#include "engine/gui_ex/jwlGuiExControls.h"

#include "engine/gui/jwlGuiClass.h"

void JWLAddExtendedControls(TJWLControlFactory& /*factory*/) {}
