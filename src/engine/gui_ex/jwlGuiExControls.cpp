// Registration of the extended control classes, in their fixed order.
#include "engine/gui_ex/jwlGuiExControls.h"

#include "engine/gui/jwlGuiClass.h"
#include "engine/gui_ex/jwlGuiExButtonFont.h"
#include "engine/gui_ex/jwlGuiExButtonImage.h"
#include "engine/gui_ex/jwlGuiExLayer.h"
#include "engine/gui_ex/jwlGuiExWindowPieces.h"

void JWLAddExtendedControls(TJWLControlFactory& factory) {
  factory.Add(TJWLButtonFont::Class);
  factory.Add(TJWLLayer::Class);
  factory.Add(TJWLJanela::Class);
  factory.Add(TJWLButtonFontNew::Class);
  factory.Add(TJWLWindowNew::Class);
  factory.Add(TJWLDialogNew::Class);
  factory.Add(TJWLButtonFontImage::Class);
  factory.Add(TJWLButtonFontImagePlus::Class);
  factory.Add(TJWLButtonFontAnimation::Class);
  factory.Add(TJWLPanelPedacos::Class);
}
