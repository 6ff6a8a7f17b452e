// The extended windows: class entries and drawing.
#include "engine/gui_ex/jwlGuiWindowsEx.h"

#include "engine/graphics/jwlImage.h"
#include "engine/gui/jwlGuiAnimator.h"
#include "engine/gui/jwlGuiControlDraw.h"
#include "engine/gui/jwlGuiPictureProperties.h"
#include "engine/gui_ex/jwlGuiExDraw.h"
#include "engine/gui_ex/jwlGuiExPicture.h"
#include "engine/gui_ex/jwlGuiExRecord.h"
#include "platform/bsl_render2d.h"

#include <cmath>

namespace {

// One reserved entry, appended after the picture properties in both dialog tables.
const TJWLPropertyInfo kReserved[] = {JWLReservedByte()};

// Only the non-modal dialog passes a name to JWLPictureProperties; the modal one takes the
// function's default.
const std::vector<TJWLPropertyInfo> kDialogEXProperties = JWLJoinProperties(
    {JWLPictureProperties<TJWLDialogEX, &TJWLDialogEX::Image>("Image"), kReserved});
const std::vector<TJWLPropertyInfo> kDialogEXModalProperties = JWLJoinProperties(
    {JWLPictureProperties<TJWLDialogEXModal, &TJWLDialogEXModal::Image>(), kReserved});

uint8_t AlphaByte(const TJWLControl& control) {
  // Maps an alpha of 0..1 to a byte with rounding: 0.5 gives lround(127.5) = 128.
  return static_cast<uint8_t>(std::lround(control.GetFinalAlpha() * 255));
}

}  // namespace

const TJWLControlClass TJWLWindowFrame::Class = {"TJWLWindowFrame", &TJWLWindow::Class,
                                                 &JWLCreateControl<TJWLWindowFrame>, {}};
const TJWLControlClass TJWLWindowBasic::Class = {"TJWLWindowBasic", &TJWLWindow::Class,
                                                 &JWLCreateControl<TJWLWindowBasic>, {}};
const TJWLControlClass TJWLDialogEX::Class = {"TJWLDialogEX", &TJWLWindow::Class, &JWLCreateControl<TJWLDialogEX>,
                                              kDialogEXProperties};
const TJWLControlClass TJWLDialogEXModal::Class = {"TJWLDialogEXModal", &TJWLDialog::Class,
                                                   &JWLCreateControl<TJWLDialogEXModal>, kDialogEXModalProperties};

void JWLDrawBackPicture(TJWLControl& control, TJWLGuiPicture& picture) {
  TJWLImage* image = JWLResolvedImage(picture, control.Engine());
  // A negative pattern index is drawn as pattern 0.
  JWLDrawPattern(image, std::max(picture.PatternIndex(), 0), control.GetClientRect(), control.GetFinalAlpha());
}

void TJWLWindowFrame::Render() {
  // FrameType is the strip width: type 3 on a 100 by 50 rectangle draws two 100 by 3 strips and
  // two 3 by 50 strips in white, and the corners are covered twice.
  if (FFrameType > 0) {
    const TRectf c = GetClientRect();
    const auto width = static_cast<float>(FFrameType);
    const uint8_t alpha = AlphaByte(*this);
    pr2d_Rect(c.Left, c.Top, c.Right - c.Left, width, 0xFFFFFF, alpha, PR2D_FILL);
    pr2d_Rect(c.Left, c.Bottom - width, c.Right - c.Left, width, 0xFFFFFF, alpha, PR2D_FILL);
    pr2d_Rect(c.Left, c.Top, width, c.Bottom - c.Top, 0xFFFFFF, alpha, PR2D_FILL);
    pr2d_Rect(c.Right - width, c.Top, width, c.Bottom - c.Top, 0xFFFFFF, alpha, PR2D_FILL);
  }
  // The base render comes after the frame, so whatever it draws lies on top of the frame.
  TJWLWindow::Render();
}

TJWLWindowBasic::TJWLWindowBasic(TJWLGuiEngine& engine)
    : TJWLWindow(engine), FFont(std::make_unique<TJWLGuiFont>(this)) {}

void TJWLWindowBasic::SetEngine(TJWLGuiEngine& engine) {
  TJWLWindow::SetEngine(engine);
  // The font is looked up again so it belongs to the new engine.
  FFont->FindAgain();
}

void TJWLWindowBasic::Render() {
  const TRectf c = GetClientRect();
  const uint8_t alpha = AlphaByte(*this);
  // Fill, then the header band, then an unfilled outline, and finally the title inset 4 units into
  // the header.
  pr2d_Rect(c.Left, c.Top, c.Right - c.Left, c.Bottom - c.Top, BackColor, alpha, PR2D_FILL);
  pr2d_Rect(c.Left, c.Top, c.Right - c.Left, HeaderHeight, HeaderColor, alpha, PR2D_FILL);
  pr2d_Rect(c.Left, c.Top, c.Right - c.Left, c.Bottom - c.Top, BorderColor, alpha);
  JWLDrawTextLine(*FFont, Rectf(c.Left + 4, c.Top, c.Right, c.Top + HeaderHeight), Title, GetFinalAlpha());
  TJWLWindow::Render();
}

void TJWLDialogEX::Render() {
  JWLDrawBackPicture(*this, FImage);
  TJWLWindow::Render();
}

void TJWLDialogEX::Show() {
  TJWLWindow::Show();
  // After the base Show, scale and alpha both run from 0 to 1 over PopInTime, 0.3 seconds.
  Animation().AnimateScale(0, 1, 0, PopInTime);
  Animation().AnimateAlpha(0, 1, 0, PopInTime, false);
}

void TJWLDialogEXModal::Render() {
  RenderOverlay();
  RenderSkin();
  JWLDrawBackPicture(*this, FImage);
  // Overlay, skin and picture are drawn here, and then TJWLContainer::Render is called directly
  // rather than TJWLDialog's.
  TJWLContainer::Render();
}
