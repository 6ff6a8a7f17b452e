// Registration of the extended control classes, in their fixed order.
#include "engine/gui_ex/jwlGuiExControls.h"

#include "engine/gui/jwlGuiClass.h"
#include "engine/gui_ex/jwlGuiExButtonFont.h"
#include "engine/gui_ex/jwlGuiExButtonImage.h"
#include "engine/gui_ex/jwlGuiExCamada.h"
#include "engine/gui_ex/jwlGuiExLayer.h"
#include "engine/gui_ex/jwlGuiExLayers.h"
#include "engine/gui_ex/jwlGuiExShapes.h"
#include "engine/gui_ex/jwlGuiExWindowPieces.h"

void JWLAddExtendedControls(TJWLControlFactory& factory) {
  factory.Add(TJWLButtonFont::Class);
  factory.Add(TJWLLayer::Class);
  factory.Add(TJWLLayerGoto::Class);
  factory.Add(TJWLLayerAnim::Class);
  factory.Add(TJWLJanela::Class);
  factory.Add(TJWLButtonBasic::Class);
  factory.Add(TJWLBackground::Class);
  factory.Add(TLayerClickRotate::Class);
  factory.Add(TJWLLayerParallax::Class);
  factory.Add(TJWLRect::Class);
  factory.Add(TJWLButtonFontNew::Class);
  factory.Add(TJWLWindowNew::Class);
  factory.Add(TJWLDialogNew::Class);
  factory.Add(TJWLButtonFontImage::Class);
  factory.Add(TJWLButtonFontImagePlus::Class);
  factory.Add(TJWLButtonFontAnimation::Class);
  factory.Add(TJWLLayerGrid::Class);
  factory.Add(TJWLLayerGridCortina::Class);
  factory.Add(TJWLColorFrame::Class);
  factory.Add(TJWLCamada::Class);
  factory.Add(TCoolSprite::Class);
  factory.Add(TJwlLayerStretch::Class);
  factory.Add(TJWLPanelPedacos::Class);
  factory.Add(TJWLLayerGetItem::Class);
  factory.Add(TJWLLayerBlackBar::Class);
}

TJWLControlFactory JWLExtendedFactory() {
  TJWLControlFactory factory = TJWLControlFactory::Standard();
  JWLAddExtendedControls(factory);
  return factory;
}
