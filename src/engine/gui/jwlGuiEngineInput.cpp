// Input routing: hit testing, who may receive the mouse, the hover, press, focus and drag references,
// the modal stack, and the keys.
#include "engine/gui/jwlGuiEngine.h"

#include "platform/bsl_app.h"
#include "platform/bsl_input.h"

#include <algorithm>

// [SECTION] Hit testing

TJWLControl* TJWLGuiEngine::ComponentAt(float x, float y, const TJWLControl* selected, const TJWLControl* ignore) const {
  // Popups are tested before the tree, in list order. Each popup uses the camera mouse position or
  // the screen position, depending on its own UseCamera.
  for (TJWLControl* popup : FPopups) {
    const TVector2f p = popup->UseCamera() ? FMousePosCamera : TVector2f{x, y};
    if (popup->Visible() && popup != ignore && popup->PointInControl(p.X, p.Y)) return popup;
  }
  return ContainerAt(FProject->Root(), {x, y}, selected, ignore);
}

TJWLControl* TJWLGuiEngine::ContainerAt(const TJWLContainer& container, TVector2f mouse, const TJWLControl* selected,
                                        const TJWLControl* ignore) const {
  const TVector2f p = container.UseCamera() ? FMousePosCamera : mouse;
  const TJWLControlList& children = container.Controls();
  // Children are scanned from last to first, so a later child wins over an earlier one at the same
  // point.
  for (size_t i = children.Count(); i-- > 0;) {
    TJWLControl& child = children[i];
    // The selected control is still hit while invisible. A non-focusable control is skipped
    // together with its whole subtree.
    if (&child == ignore || (!child.Visible() && &child != selected) || !child.GetFocusable()) continue;
    // A container's descendants are tested before the container itself. The raw mouse position is
    // passed down, so each nested container picks its own camera or screen point.
    if (const auto* inner = dynamic_cast<const TJWLContainer*>(&child))
      if (TJWLControl* hit = ContainerAt(*inner, mouse, selected, ignore)) return hit;
    if (child.PointInControl(p.X, p.Y)) return &child;
  }
  return nullptr;
}

TJWLControl* TJWLGuiEngine::GetGameDialog() const {
  // Scans from the newest dialog to the oldest.
  for (auto it = FGamesDialog.rbegin(); it != FGamesDialog.rend(); ++it)
    if (JWLControlFlag(**it, "Modal")) return *it;
  return nullptr;
}

// The rules apply in order. Invisible controls are refused. A TJWLButtonFont with
// FocusableWithGameDialog is accepted even over a modal. A modal admits only its own descendants.
// With no modal game dialog, everything is accepted.
bool TJWLGuiEngine::AcceptsMouse(const TJWLControl& control) const {
  if (!control.Visible()) return false;
  if (control.InheritsFrom("TJWLButtonFont") && JWLControlFlag(control, "FocusableWithGameDialog")) return true;
  if (const TJWLControl* modal = GetModal()) return control.IsChildOf(modal);
  const TJWLControl* dialog = GetGameDialog();
  if (!dialog) return true;
  const TJWLControl* parent = control.Parent();
  // A TJWLCamada between the control and its container is skipped, so the rules below look at the
  // container above it.
  if (parent && parent->InheritsFrom("TJWLCamada")) parent = parent->Parent();
  if (control.IsChildOf(dialog) || control.InheritsFrom("TInventoryObject") ||
      (parent && parent->InheritsFrom("TGameDialog")))
    return true;
  // Radio boxes and the new check boxes count only as direct children of the dialog, one
  // TJWLCamada layer allowed.
  return (control.InheritsFrom("TJWLRadioBox") || control.InheritsFrom("TJWLCheckBoxNew")) && parent == dialog;
}

TJWLGuiEngine::TJWLGameSelection TJWLGuiEngine::GameSelection() const {
  const TJWLContainer& root = FProject->Root();
  // Only the root's first child is checked for the game board.
  if (root.Controls().Count() == 0 || !root.Controls()[0].InheritsFrom("TJWLGameContainer")) return gsNoGame;
  return JWLControlFlag(root.Controls()[0], "ObjectSelected") ? gsObjectSelected : gsNothingSelected;
}

// [SECTION] References

void TJWLGuiEngine::SetHover(TJWLControl* control) {
  if (FHover) FHover->ExcludeState(csHover);
  // While a game object is selected, a button never becomes the hover; the early return leaves
  // FHover unchanged.
  if (control && control->InheritsFrom("TJWLButton") && GameSelection() == gsObjectSelected) return;
  FHover = control;
  if (FHover) FHover->IncludeState(csHover);
}

void TJWLGuiEngine::SetFocused(TJWLControl* control) {
  if (FFocused) {
    // A failure while clearing the old control's state is swallowed, so the focus still moves.
    try {
      FFocused->ExcludeState(csFocused);
    } catch (const std::exception&) {
    }
  }
  FFocused = control;
  if (FFocused) FFocused->IncludeState(csFocused);
  // Text reading stops on every focus change and restarts only for an edit, seeded with that
  // edit's current Text.
  key_EndReadText();
  if (FFocused && FFocused->InheritsFrom("TJWLEdit")) {
    // The platform's filter follows the edit: one that takes any text gets accented and wide letters.
    if (JWLControlFlag(*FFocused, "OnlyASCII")) bsl_Enable(APP_USE_ENGLISH_INPUT);
    else bsl_Disable(APP_USE_ENGLISH_INPUT);
    key_BeginReadText(JWLControlText(*FFocused, "Text"), -1);
  }
}

void TJWLGuiEngine::SetPressed(TJWLControl* control) {
  if (FPressed) FPressed->ExcludeState(csPressed);
  FPressed = control;
  if (FPressed) FPressed->IncludeState(csPressed);
}

void TJWLGuiEngine::SetDragged(TJWLControl* control) {
  if (FDragged) FDragged->ExcludeState(csDragged);
  FDragged = control;
  if (FDragged) FDragged->IncludeState(csDragged);
}

void TJWLGuiEngine::SetModal(TJWLControl& control, bool isModal) {
  // Marking a control twice adds it once. Unmarking removes it from any position, not just the
  // top.
  const auto at = std::find(FModals.begin(), FModals.end(), &control);
  if (isModal && at == FModals.end()) FModals.push_back(&control);
  if (!isModal && at != FModals.end()) FModals.erase(at);
  TJWLControl* top = GetModal();
  // The hover survives only on the top modal. The focus survives only on the top modal or its
  // direct children, and only while some modal remains.
  if (FHover && FHover != top) SetHover(nullptr);
  if (FFocused && top && FFocused != top && FFocused->Parent() != top) SetFocused(nullptr);
}

// [SECTION] Events

void TJWLGuiEngine::HandleEvent(const TJWLEvent& event) {
  // The position is stored before dispatch because the handlers hit-test FMousePos. Wheel events
  // use the last stored position.
  if (event.Event == JWL_MOUSE_MOVED || event.Event == JWL_MOUSE_PRESSED || event.Event == JWL_MOUSE_RELEASED)
    FMousePos = {static_cast<float>(event.Mouse.X), static_cast<float>(event.Mouse.Y)};
  try {
    switch (event.Event) {
      case JWL_MOUSE_MOVED: mouseMoved(event.Mouse); break;
      case JWL_MOUSE_PRESSED: mousePressed(event.Mouse); break;
      case JWL_MOUSE_RELEASED: mouseReleased(event.Mouse); break;
      case JWL_MOUSE_WHEELUP:
      case JWL_MOUSE_WHEELDOWN: mouseWheel(event.Mouse); break;
      case JWL_KEY_PRESSED: keyPressed(event.Keyboard); break;
      case JWL_KEY_RELEASED: keyReleased(event.Keyboard); break;
      case JWL_KEY_TEXT: KeyText(event.Text); break;
      case JWL_DEVICE_RESIZED:
        // Only the stored viewport changes here; the root keeps its size while each direct child
        // reapplies its anchors.
        FViewport.Width = event.Device.Width;
        FViewport.Height = event.Device.Height;
        for (const auto& child : GetRoot().Controls()) child->ApplyAnchor();
        break;
      default: break;
    }
  } catch (const std::exception&) {
    // Any std::exception clears hover, pressed and focused without removing their states; dragged
    // is kept.
    FHover = FPressed = FFocused = nullptr;
  }
  // Runs even when a handler threw, so a requested load always gets its turn after the event.
  RunPendingLoad();
}

void TJWLGuiEngine::mouseMoved(const TJWLMouseEvent& event) {
  if (FTravaGuiTickCont > 0) return;
  TJWLControl* under = ComponentAt(FMousePos.X, FMousePos.Y);
  // The old hover gets its exit before the new one gets its entry. mouseEntered is sent only when
  // the hover really changes.
  if (FHover && FHover != under) {
    FHover->mouseExited(event);
    SetHover(nullptr);
  }
  if (under && AcceptsMouse(*under)) {
    if (under != FHover) under->mouseEntered(event);
    SetHover(under);
    under->mouseMoved(event);
  } else {
    SetHover(nullptr);
  }
  // The dragged control is told of every move, even when the control under the mouse refuses mouse
  // input.
  if (FDragged) {
    FDragged->IncludeState(csDragged);
    FDragged->controlDragged(event, under);
    FDragged->mouseDragged(event);
  }
}

void TJWLGuiEngine::mousePressed(const TJWLMouseEvent& event) {
  if (FTravaGuiTickCont > 0) return;
  TJWLControl* under = ComponentAt(FMousePos.X, FMousePos.Y);
  if (!under || !AcceptsMouse(*under)) {
    SetFocused(nullptr);
    return;
  }
  SetFocused(under);
  SetPressed(under);
  SetDragged(under);
  // XOR toggles csDown, so each press flips it.
  under->SetControlStates(under->ControlStates() ^ csDown);
  if (FHover != under) SetHover(under);
  under->mousePressed(event);
}

void TJWLGuiEngine::mouseReleased(const TJWLMouseEvent& event) {
  if (FTravaGuiTickCont > 0) return;
  TJWLControl* under = ComponentAt(FMousePos.X, FMousePos.Y);
  // A release over nothing, or over a control that refuses the mouse, leaves pressed and dragged
  // set.
  if (!under || !AcceptsMouse(*under)) return;
  SetPressed(nullptr);
  SetHover(under);
  // FFocused gets the release only when no hover is set.
  if (TJWLControl* target = FHover ? FHover : FFocused) target->mouseReleased(event);
  if (FDragged) {
    FDragged->controlDropped(event, under);
    SetDragged(nullptr);
  }
}

void TJWLGuiEngine::mouseWheel(const TJWLMouseEvent& event) {
  if (FTravaGuiTickCont > 0) return;
  // The wheel goes up the parents until a handler returns true.
  for (TJWLControl* control = FHover; control; control = control->Parent())
    if (control->mouseWheel(event)) return;
}

template <class TKeyEvent, class THandler>
void TJWLGuiEngine::SendToListeners(const TKeyEvent& event, THandler handler) {
  // A copy: a handler may change the listeners.
  const std::vector<TJWLControl*> listeners = FListeners;
  for (TJWLControl* listener : listeners)
    if (IsLive(listener) && listener->Enabled() && listener != FFocused) (listener->*handler)(event);
  if (FFocused) (FFocused->*handler)(event);
}

void TJWLGuiEngine::keyPressed(const TJWLKeyboardEvent& event) { SendToListeners(event, &TJWLControl::keyPressed); }

void TJWLGuiEngine::keyReleased(const TJWLKeyboardEvent& event) {
  // Tab is acted on at release and is not passed to the listeners.
  if (event.Key == K_TAB && FFocused && FFocused->Parent()) {
    MoveFocusToNextSibling();
    return;
  }
  SendToListeners(event, &TJWLControl::keyReleased);
}

void TJWLGuiEngine::KeyText(const TJWLTextEvent& event) { SendToListeners(event, &TJWLControl::keyCharacter); }

void TJWLGuiEngine::MoveFocusToNextSibling() {
  const TJWLControlList& siblings = FFocused->Parent()->Controls();
  const size_t count = siblings.Count();
  const size_t at = static_cast<size_t>(siblings.IndexOf(*FFocused));
  // Wraps around. For example, with 4 siblings and the focus at 2, it tries 3, 0, 1 and then 2,
  // which is skipped. If no other sibling is visible, the focus stays put.
  for (size_t step = 1; step <= count; ++step) {
    TJWLControl& next = siblings[(at + step) % count];
    if (next.Visible() && &next != FFocused) {
      SetFocused(&next);
      return;
    }
  }
}
