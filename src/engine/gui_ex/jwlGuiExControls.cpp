// Registration of the extended control classes, in their fixed order.
#include "engine/gui_ex/jwlGuiExControls.h"

#include "engine/gui/jwlGuiClass.h"
#include "engine/gui_ex/jwlGuiExButtonFont.h"
#include "engine/gui_ex/jwlGuiExLayer.h"

void JWLAddExtendedControls(TJWLControlFactory& factory) {
  factory.Add(TJWLButtonFont::Class);
  factory.Add(TJWLLayer::Class);
}
