// Game dialogs opening and closing: the engine's list of open dialogs, the snapshot behind them, the
// close button and the animated close, and the dialogs hidden after loading.
#include "engine/gui/jwlGuiAnimator.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlGuiExButtonFont.h"
#include "engine/gui_ex/jwlGuiExCursor.h"
#include "engine/gui_ex/jwlGuiGameDialog.h"
#include "engine/gui/jwlGuiSkin.h"
#include "platform/bsl_input.h"

#include <algorithm>

TGameDialog::TGameDialog(TJWLGuiEngine& engine) : TJWLDialogEX(engine) {}

// Frees the render target that UpdateRenderTarget may have created.
TGameDialog::~TGameDialog() { ReleaseRenderTarget(); }

// Null when the dialog runs in a plain engine, so callers check it before touching engine-wide
// overlay or pop-up state.
TJWLGuiEngineEX* TGameDialog::EngineEX() const { return dynamic_cast<TJWLGuiEngineEX*>(&Engine()); }

// Turning it off removes the button only if the engine still reports it as live, and clears the
// pointer either way. Turning it on leaves creation to the next Update.
void TGameDialog::SetUseCloseButton(bool on) {
  FUseCloseButton = on;
  if (on || !FCloseButton) return;
  if (Engine().IsLive(FCloseButton)) Controls().Remove(*FCloseButton);
  FCloseButton = nullptr;
}

// Clicking the button runs CloseAction. Its size follows the skin's normal element, or 0 by 0 when
// that element is missing.
void TGameDialog::CreateCloseButton(TJWLGuiEngine& engine) {
  auto button = std::make_unique<TJWLButtonFont>(engine, [this](TJWLContainer*) { CloseAction(); });
  button->SetSaveable(false);
  button->SetSkin(engine.Skin());
  // Slots in record order: normal, hover, disabled, pressed; disabled keeps its own look.
  for (const size_t slot : {0u, 1u, 3u}) button->Skin().SetName(slot, CloseElement);
  const TJWLSkinElement* element = button->Skin().Normal;
  button->SetWidth(element ? static_cast<float>(element->GetWidth()) : 0);
  button->SetHeight(element ? static_cast<float>(element->GetHeight()) : 0);
  // The dialog's controls own the button; the dialog keeps only a raw pointer to it.
  FCloseButton = &static_cast<TJWLButtonFont&>(Controls().Add(std::move(button)));
  FCloseButton->SetCaption("");
}

// Runs on every Update. It renames the button after the dialog, rebinds its click and places it at
// Width() plus FButtonOffSetX. A button that is no longer live is forgotten, so the next Update
// creates a new one.
void TGameDialog::PlaceCloseButton() {
  if (!FCloseButton) return;
  if (!Engine().IsLive(FCloseButton)) {
    FCloseButton = nullptr;
    return;
  }
  FCloseButton->SetName(Name() + "cbutton");
  FCloseButton->SetButtonClickEvent([this](TJWLContainer*) { CloseAction(); });
  FCloseButton->SetLeft(Width() + static_cast<float>(FButtonOffSetX));
  FCloseButton->SetTop(static_cast<float>(FButtonOffSetY));
}

// With Tag 5 the dialog fades out in 0.01 s. In the extended engine it closes as a pop-up,
// returning towards OriginalPos. Otherwise it shrinks and fades over CloseTime.
void TGameDialog::CloseAction() {
  Engine().PlaySfx("click");
  if (Tag() == 5) {
    Animation().AnimateAlpha(1, 0, 0, 0.01f, false);
    return;
  }
  if (TJWLGuiEngineEX* engine = EngineEX()) {
    engine->ClosePopUp(*this, 0);
    return;
  }
  Animation().AnimateScale(1, 0, 0, CloseTime);
  Animation().AnimateAlpha(1, 0, 0, CloseTime, false);
}

// Every visibility change restarts the clock that AutoCloseAfter is measured against.
void TGameDialog::SetVisible(bool visible) {
  FTimeVisible = 0;
  TJWLDialogEX::SetVisible(visible);
}

// Adds itself to the engine's open-dialog list only once; Render compares itself against the last
// entry of that list. A modal dialog clears the hover control.
void TGameDialog::Show() {
  TJWLDialogEX::Show();
  MoveToFront();
  auto& open = Engine().GamesDialog();
  if (std::find(open.begin(), open.end(), this) == open.end()) open.push_back(this);
  if (FModal) Engine().SetHover(nullptr);
  TJWLGuiEngineEX* engine = EngineEX();
  if (!engine) return;
  if (engine->Cursor) engine->Cursor->SetPattern(TJWLGuiCursor::ArrowPattern);
  // Appearing lets the overlay grow in, however the dialog was shown.
  engine->PopUpState(*this).Appearing = true;
  // Asks for the snapshot on the next frame. Render skips this dialog while the snapshot is taken,
  // so the dialog does not appear in its own background.
  if (FUseOverlay) engine->RenderOverlayTextureOnNextFrame = true;
}

// Removes every occurrence of this dialog from the open list.
void TGameDialog::Hide() {
  TJWLDialogEX::Hide();
  std::erase(Engine().GamesDialog(), this);
}

// Marks the dialog to be hidden on its next Update, unless it is named WellDoneName or
// CanbeLoadedVisible is set.
void TGameDialog::Loaded() {
  TJWLDialogEX::Loaded();
  if (Name() != WellDoneName && !FCanbeLoadedVisible) FSetInvisibleNextFrame = true;
}

// Requires UseOverlay on this dialog and UseOverlays on the engine. It then applies to the current
// game dialog itself, or to any dialog when the current one is a TGameDialog with
// UseOverlayPriorDialog set.
bool TGameDialog::OverlayApplies() const {
  const TJWLGuiEngineEX* engine = EngineEX();
  if (!FUseOverlay || !engine || !engine->UseOverlays) return false;
  const TJWLControl* current = Engine().GetGameDialog();
  if (!current) return false;
  const auto* currentDialog = dynamic_cast<const TGameDialog*>(current);
  return current == this || (currentDialog && currentDialog->UseOverlayPriorDialog());
}

// True only on a left click that lands outside the dialog.
bool TGameDialog::ClickedOutside() const {
  if (!mouse_Click(M_BLEFT)) return false;
  const TVector2f mouse = Engine().MousePos();
  return !PointInControl(mouse.X, mouse.Y);
}

// The overlay alpha grows by 1 per second while the overlay applies and the dialog is appearing,
// and otherwise falls 3.5 times as fast. From 1 it vanishes in about 0.29 s.
void TGameDialog::Update(float frameTime) {
  TJWLDialogEX::Update(frameTime);
  TJWLGuiEngineEX* engine = EngineEX();
  const bool appearing = engine && engine->PopUpState(*this).Appearing;
  if (OverlayApplies() && appearing && !engine->RenderingOverlayTexture())
    FOverlayAlpha = std::min(1.0f, FOverlayAlpha + frameTime);
  else
    FOverlayAlpha = std::max(0.0f, FOverlayAlpha - frameTime * 3.5f);
  UpdateRenderTarget();
  FTimeVisible += frameTime;
  if (FSetInvisibleNextFrame) {
    FSetInvisibleNextFrame = false;
    SetVisible(false);
  }
  if (FUseCloseButton && !FCloseButton) CreateCloseButton(Engine());
  PlaceCloseButton();
  // A click outside only marks the close, and CloseAction runs on the following Update. The mark
  // needs auto-close on, the dialog visible for over AutoCloseAfter seconds, no modal control, and
  // a place inside the scene container.
  if (FCloseOnNextUpdate) {
    FCloseOnNextUpdate = false;
    CloseAction();
  } else if (FAutoClose && Visible() && FTimeVisible > AutoCloseAfter && !Engine().GetModal() &&
             InsideScene() && ClickedOutside()) {
    FCloseOnNextUpdate = true;
  }
}
