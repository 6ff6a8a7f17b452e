// Class entries and drawing of the piece-drawn windows, dialogs and panels, and of the picture window.
#include "engine/gui_ex/jwlGuiExWindowPieces.h"

#include "engine/graphics/jwlImage.h"
#include "engine/gui/jwlGuiPictureProperties.h"

#include <cmath>

namespace {

// Flag set given to the dialog's OverlayEnabled entry below.
constexpr uint8_t kStored = pfStored | pfDebug;

// Builds one property list from the picture properties bound to C::Image followed by the
// nine-piece properties bound to C::Pedacos, so C must offer both accessors.
template <class C>
std::vector<TJWLPropertyInfo> PiecesProperties() {
  return JWLJoinProperties({JWLPictureProperties<C, &C::Image>(), JWLPedacosProperties<C, &C::Pedacos>()});
}

// These lists are defined before the class entries in this file, so they are filled before the
// entries that refer to them.
const std::vector<TJWLPropertyInfo> kWindowNew = PiecesProperties<TJWLWindowNew>();
const std::vector<TJWLPropertyInfo> kPanelPedacos = PiecesProperties<TJWLPanelPedacos>();

const TJWLPropertyInfo kDialogNew[] = {
    {"OverlayEnabled", ptBoolean, &JWLGetter<TJWLDialogNew, &TJWLDialogNew::OverlayEnabled>,
     &JWLSetter<TJWLDialogNew, &TJWLDialogNew::SetOverlayEnabled>, false, {}, {}, {}, kStored},
};

// TJWLJanela has a picture but no piece layout, so only its picture properties go into the list.
const std::vector<TJWLPropertyInfo> kJanela = JWLJoinProperties({JWLPictureProperties<TJWLJanela, &TJWLJanela::Image>()});

// Rounds each edge to the nearest integer, with halves going away from zero. For example, a left
// of 10.5 becomes 11 and -0.5 becomes -1. The TRecti is filled in the order Left, Right, Top,
// Bottom.
TRecti Rounded(const TRectf& r) {
  const auto round = [](float v) { return static_cast<int32_t>(std::lround(v)); };
  return {round(r.Left), round(r.Right), round(r.Top), round(r.Bottom)};
}

// Draws the pieces over the control's rounded client rectangle at its final alpha. Nothing is
// drawn while the picture has no resolved image.
void RenderPieces(TJWLControl& control, TJWLGuiPicture& picture, const TWindowPegaPedacos& pieces) {
  if (TJWLImage* image = JWLResolvedImage(picture, control.Engine()))
    pieces.Render(*image, Rounded(control.GetClientRect()), control.GetFinalAlpha());
}

}  // namespace

// Each entry names its parent class entry, a factory and its property list. The dialog's parent is
// the new window's entry, and the panel's parent is TJWLContainer's.
const TJWLControlClass TJWLWindowNew::Class = {"TJWLWindowNew", &TJWLWindow::Class, &JWLCreateControl<TJWLWindowNew>,
                                               kWindowNew};
const TJWLControlClass TJWLDialogNew::Class = {"TJWLDialogNew", &TJWLWindowNew::Class,
                                               &JWLCreateControl<TJWLDialogNew>, kDialogNew};
const TJWLControlClass TJWLPanelPedacos::Class = {"TJWLPanelPedacos", &TJWLContainer::Class,
                                                  &JWLCreateControl<TJWLPanelPedacos>, kPanelPedacos};
const TJWLControlClass TJWLJanela::Class = {"TJWLJanela", &TJWLWindow::Class, &JWLCreateControl<TJWLJanela>, kJanela};

// The pieces are drawn first and the window's own drawing afterwards, so whatever
// TJWLWindow::Render draws lies on top of them.
void TJWLWindowNew::Render() {
  RenderPieces(*this, *FImage, *FPedacos);
  TJWLWindow::Render();
}

void TJWLPanelPedacos::Render() {
  RenderPieces(*this, *FImage, *FPedacos);
  TJWLContainer::Render();
}

// Draws the whole image unscaled at the client rectangle's top-left corner, using pattern
// PatternIndex() or 0 when that is negative. Alpha is mapped from 0..1 to 0..255, so 0.5 gives
// 128.
void TJWLJanela::Render() {
  if (TJWLImage* image = JWLResolvedImage(*FImage, Engine())) {
    const TRectf client = GetClientRect();
    image->Draw(client.Left, client.Top, std::max(FImage->PatternIndex(), 0), 1, 0,
                static_cast<int>(std::lround(GetFinalAlpha() * 255)));
  }
  TJWLWindow::Render();
}
