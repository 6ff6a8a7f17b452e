// Registration of the extended control classes, in their fixed order.
#include "engine/gui_ex/jwlGuiExControls.h"

#include "engine/gui/jwlGuiClass.h"
#include "engine/gui_ex/jwlGuiCheckBasic.h"
#include "engine/gui_ex/jwlGuiCheckBoxNew.h"
#include "engine/gui_ex/jwlGuiContador.h"
#include "engine/gui_ex/jwlGuiDragObjects.h"
#include "engine/gui_ex/jwlGuiEditNew.h"
#include "engine/gui_ex/jwlGuiExButtonFont.h"
#include "engine/gui_ex/jwlGuiExButtonImage.h"
#include "engine/gui_ex/jwlGuiExCamada.h"
#include "engine/gui_ex/jwlGuiExControls.h"
#include "engine/gui_ex/jwlGuiExLayer.h"
#include "engine/gui_ex/jwlGuiExLayers.h"
#include "engine/gui_ex/jwlGuiExShapes.h"
#include "engine/gui_ex/jwlGuiExWindowPieces.h"
#include "engine/gui_ex/jwlGuiGameContainer.h"
#include "engine/gui_ex/jwlGuiGameDialog.h"
#include "engine/gui_ex/jwlGuiImagem.h"
#include "engine/gui_ex/jwlGuiLabelContagem.h"
#include "engine/gui_ex/jwlGuiLabelStrike.h"
#include "engine/gui_ex/jwlGuiLabelWriting.h"
#include "engine/gui_ex/jwlGuiLayerNavigation.h"
#include "engine/gui_ex/jwlGuiLayerVideo.h"
#include "engine/gui_ex/jwlGuiListBoxNew.h"
#include "engine/gui_ex/jwlGuiPopUp.h"
#include "engine/gui_ex/jwlGuiSFXAmbience.h"
#include "engine/gui_ex/jwlGuiSimpleEx.h"
#include "engine/gui_ex/jwlGuiSliderNew.h"
#include "engine/gui_ex/jwlGuiSparkles.h"
#include "engine/gui_ex/jwlGuiWAnimation.h"
#include "engine/gui_ex/jwlGuiWindowsEx.h"

// The order is fixed but does not put every parent first: TJWLLayerGrid and TJWLLayerGridCortina
// are added before their parent TJWLCamada.
void JWLAddExtendedControls(TJWLControlFactory& factory) {
  // The base text button comes first, ahead of every button kind built on it.
  factory.Add(TJWLButtonFont::Class);
  factory.Add(TJWLLabelWriting::Class);
  factory.Add(TJWLLabelStrike::Class);
  factory.Add(TJWLGameContainer::Class);
  factory.Add(TJWLListBoxNew::Class);
  // The layer family starts here, interleaved with windows, particles and basic controls rather
  // than grouped.
  factory.Add(TJWLLayer::Class);
  factory.Add(TJWLLayerGoto::Class);
  factory.Add(TJWLLayerAnim::Class);
  factory.Add(TJWLImagem::Class);
  factory.Add(TJWLJanela::Class);
  factory.Add(TJWLAnimacao::Class);
  factory.Add(TJWLParticle::Class);
  factory.Add(TJWLPopUp::Class);
  factory.Add(TJWLWindowFrame::Class);
  factory.Add(TJWLWindowBasic::Class);
  factory.Add(TJWLButtonBasic::Class);
  factory.Add(TJWLCheckBoxBasic::Class);
  factory.Add(TJWLRadioButtonBasic::Class);
  factory.Add(TJWLBackground::Class);
  factory.Add(TDragableObject::Class);
  factory.Add(TDragToPolygon::Class);
  factory.Add(TJWLLayerParticle::Class);
  factory.Add(TJWLSparkle::Class);
  factory.Add(TJWLSparkleNew::Class);
  factory.Add(TJWLLayerPath::Class);
  factory.Add(TJWLDialogEX::Class);
  factory.Add(TJWLDialogEXModal::Class);
  factory.Add(TGameDialog::Class);
  factory.Add(TInventoryObject::Class);
  factory.Add(TDragToPolygonAttach::Class);
  factory.Add(TDragToPolygonBalanca::Class);
  factory.Add(TLayerClickRotate::Class);
  factory.Add(TJWLLayerParallax::Class);
  factory.Add(TJWLRect::Class);
  // The three-piece button is added well after TJWLButtonFont, which it extends.
  factory.Add(TJWLButtonFontNew::Class);
  factory.Add(TJWLWindowNew::Class);
  factory.Add(TJWLDialogNew::Class);
  // The Plus kind is added right after TJWLButtonFontImage, which its class entry names as parent.
  factory.Add(TJWLButtonFontImage::Class);
  factory.Add(TJWLButtonFontImagePlus::Class);
  factory.Add(TGameDialogNew::Class);
  factory.Add(TGameDialogNewStretch::Class);
  factory.Add(TGameDialogNewPedacos::Class);
  factory.Add(TJWLCheckBoxNew::Class);
  factory.Add(TJWLEditNew::Class);
  factory.Add(TJWLRadioBox::Class);
  factory.Add(TJWLSliderNew::Class);
  factory.Add(TJWLSliderNewImage::Class);
  // The cycling button follows the sliders, not the other button kinds.
  factory.Add(TJWLButtonFontAnimation::Class);
  factory.Add(TJWLContador::Class);
  factory.Add(TAnimation::Class);
  // The two grid layers are added here, three entries before the camada class they derive from.
  factory.Add(TJWLLayerGrid::Class);
  factory.Add(TJWLLayerGridCortina::Class);
  factory.Add(TJWLColorFrame::Class);
  // TJWLCamada is registered only after its grid subclasses.
  factory.Add(TJWLCamada::Class);
  factory.Add(TWAnimation::Class);
  factory.Add(TWAnimationObject::Class);
  factory.Add(TWAnimationFrame::Class);
  factory.Add(TWAnimationGridPoint::Class);
  factory.Add(TWAnimationGrid::Class);
  factory.Add(TCoolSprite::Class);
  factory.Add(TJwlLayerStretch::Class);
  factory.Add(TJWLLayerVideo::Class);
  factory.Add(TJWLLayerVideoMask::Class);
  factory.Add(TJWLPanelPedacos::Class);
  factory.Add(TJWLSparkleSuper::Class);
  factory.Add(TJWLLayerGetItem::Class);
  factory.Add(TJWLLayerBlackBar::Class);
  factory.Add(TDragToPolygonObject::Class);
  factory.Add(TJWLLayerNavigation::Class);
  factory.Add(TJWLLayerNavigationHOScene::Class);
  factory.Add(TJWLSFXAmbience::Class);
  factory.Add(TJWLLabelContagem::Class);
  // The diary item layer closes the list; new classes keep the fixed order when appended after it.
  factory.Add(TJWLLayerGetDiaryItem::Class);
}

TJWLControlFactory JWLExtendedFactory() {
  // Starts from the standard controls, so the extended classes are added to that set rather than
  // replacing it.
  TJWLControlFactory factory = TJWLControlFactory::Standard();
  // The same function can also extend a factory the caller already holds; here it fills the new
  // copy, which is returned by value.
  JWLAddExtendedControls(factory);
  return factory;
}
