// Class entries of the game dialogs and the stretched dialog's background.
#include "engine/gui_ex/jwlGuiGameDialog.h"

#include "engine/graphics/jwlImage.h"
#include "engine/gui_ex/jwlGuiExPicture.h"
#include "engine/gui_ex/jwlGuiExRecord.h"

#include <cmath>

namespace {

using D = TGameDialog;
using S = TGameDialogNewStretch;
constexpr uint8_t kStored = pfStored | pfDebug;

// The ButtonOffSetX default of -35 matches the field's initial value. PlaceCloseButton puts the
// button's left at Width() plus this offset, so a 400-wide dialog gets 365. Modal is given pfAll
// where the other entries get kStored.
const TJWLPropertyInfo kDialogProperties[] = {
    {"ButtonOffSetX", ptInteger, &JWLGetter<D, &D::ButtonOffSetX>, &JWLSetter<D, &D::SetButtonOffSetX>, int64_t{-35},
     {}, {}, {}, kStored},
    {"ButtonOffSetY", ptInteger, &JWLGetter<D, &D::ButtonOffSetY>, &JWLSetter<D, &D::SetButtonOffSetY>, int64_t{0},
     {}, {}, {}, kStored},
    JWLReservedByte(),
    {"UseCloseButton", ptBoolean, &JWLGetter<D, &D::UseCloseButton>, &JWLSetter<D, &D::SetUseCloseButton>, true, {},
     {}, {}, kStored, 24},
    {"UseOverlay", ptBoolean, &JWLGetter<D, &D::UseOverlay>, &JWLSetter<D, &D::SetUseOverlay>, true, {}, {}, {},
     kStored, 25},
    {"AutoClose", ptBoolean, &JWLGetter<D, &D::AutoClose>, &JWLSetter<D, &D::SetAutoClose>, true, {}, {}, {}, kStored,
     26},
    {"Modal", ptBoolean, &JWLGetter<D, &D::Modal>, &JWLSetter<D, &D::SetModal>, true, {}, {}, {}, pfAll, 26},
    {"CanbeLoadedVisible", ptBoolean, &JWLGetter<D, &D::CanbeLoadedVisible>, &JWLSetter<D, &D::SetCanbeLoadedVisible>,
     false, {}, {}, {}, kStored, 60},
    {"UseOverlayPriorDialog", ptBoolean, &JWLGetter<D, &D::UseOverlayPriorDialog>,
     &JWLSetter<D, &D::SetUseOverlayPriorDialog>, false, {}, {}, {}, kStored, 96},
};

// The class entry's read hook. Records of version LastMovableVersion (8) or older make the dialog
// unmovable; version 9 and later keep what was read.
void ReadDialogTail(TJWLControl& control, TJWLReader&, uint32_t version) {
  if (version <= D::LastMovableVersion) static_cast<D&>(control).SetMovable(false);
}

// The prefix from which the stretched background's three piece names are built; it is empty by
// default.
const TJWLPropertyInfo kStretchProperties[] = {
    {"PatternName", ptString, &JWLGetter<S, &S::PatternName>, &JWLSetter<S, &S::SetPatternName>, std::string(), {},
     {}, {}, kStored},
};

using P = TGameDialogNewPedacos;
const std::vector<TJWLPropertyInfo> kPedacosProperties = JWLJoinProperties({JWLPedacosProperties<P, &P::Pedacos>()});

}  // namespace

const TJWLControlClass TGameDialog::Class = {"TGameDialog", &TJWLDialogEX::Class, &JWLCreateControl<D>,
                                             kDialogProperties, &ReadDialogTail};
// TGameDialogNew adds no properties of its own.
const TJWLControlClass TGameDialogNew::Class = {"TGameDialogNew", &TGameDialog::Class,
                                                &JWLCreateControl<TGameDialogNew>, {}};
const TJWLControlClass TGameDialogNewStretch::Class = {"TGameDialogNewStretch", &TGameDialogNew::Class,
                                                       &JWLCreateControl<S>, kStretchProperties};

const TJWLControlClass TGameDialogNewPedacos::Class = {"TGameDialogNewPedacos", &TGameDialogNew::Class,
                                                       &JWLCreateControl<P>, kPedacosProperties};

// Draws the three-piece background over the unrounded client rectangle with Enabled() and the
// final alpha, then the usual dialog content on top.
void TGameDialogNewStretch::RenderContent() {
  if (TJWLImage* image = JWLResolvedImage(Image(), Engine()))
    TButtonPegaPedacos{FPatternName}.Render(*image, GetClientRect(), Enabled(), GetFinalAlpha());
  TGameDialogNew::RenderContent();
}

// The client rectangle is rounded to whole pixels before the pieces are drawn. Afterwards it calls
// TJWLWindow::Render directly, so TGameDialog::RenderContent and TJWLDialogEX::Render do not run.
void TGameDialogNewPedacos::RenderContent() {
  if (TJWLImage* image = JWLResolvedImage(Image(), Engine())) {
    const TRectf c = GetClientRect();
    const auto round = [](float v) { return static_cast<int32_t>(std::lround(v)); };
    FPedacos->Render(*image, {round(c.Left), round(c.Right), round(c.Top), round(c.Bottom)}, GetFinalAlpha());
  }
  // The pieces take the place of the stretched picture.
  TJWLWindow::Render();
}
