// The window: its class entry, the skin record of older files, and moving and resizing by dragging.
#include "engine/gui/jwlGuiWindow.h"

#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiSkin.h"

namespace {

using C = TJWLWindow;
constexpr uint8_t kStored = pfStored | pfDebug;

const TJWLPropertyInfo kProperties[] = {
    {"Movable", ptBoolean, &JWLGetter<C, &C::Movable>, &JWLSetter<C, &C::SetMovable>, false, {}, {}, {}, pfAll},
    {"Resizable", ptBoolean, &JWLGetter<C, &C::Resizable>, &JWLSetter<C, &C::SetResizable>, false, {}, {}, {}, pfAll},
    {"OnShow", ptString, &JWLGetter<C, &C::OnShow>, &JWLSetter<C, &C::SetOnShow>, std::string(), {}, {}, {}, kStored},
    {"OnClose", ptString, &JWLGetter<C, &C::OnClose>, &JWLSetter<C, &C::SetOnClose>, std::string(), {}, {}, {},
     kStored},
};

// The writer stores the current version, whose records have no window skin: only reading knows it.
void ReadTail(TJWLControl& control, TJWLReader& reader, uint32_t version) {
  // Records of version 93 or lower carry a window skin record after the window's fields. Newer
  // records end here.
  if (version <= C::LastSkinRecordVersion) static_cast<C&>(control).ReadWindowSkin(reader);
}

}  // namespace

// ReadTail is this class's step after its properties are read. It is what consumes the older skin
// record.
const TJWLControlClass TJWLWindow::Class = {"TJWLWindow", &TJWLContainer::Class, &JWLCreateControl<C>, kProperties,
                                            &ReadTail};

TJWLWindow::TJWLWindow(TJWLGuiEngine& engine) : TJWLContainer(engine) {
  SetWidth(320);
  SetHeight(200);
}

void TJWLWindow::ReadWindowSkin(TJWLReader& reader) {
  // Each read replaces any earlier skin object. It is resolved against the engine's skin at read
  // time, and later SetSkin calls keep it current.
  FSkin = std::make_unique<TJWLWindowSkin>();
  FSkin->LoadFromStream(reader);
  FSkin->SetSkin(Engine().Skin());
}

void TJWLWindow::SetSkin(TJWLSkin* skin) {
  // The skin object follows skin changes too; a window without one only passes the skin on to the
  // container.
  if (FSkin) FSkin->SetSkin(skin);
  TJWLContainer::SetSkin(skin);
}

void TJWLWindow::Render() {
  // With UseSkin false the skin drawing is compiled out, and only the container's rendering of the
  // children runs.
  if constexpr (UseSkin) RenderSkin();
  TJWLContainer::Render();
}

void TJWLWindow::RenderSkin() {
  if (!FSkin) return;
  // Normal needs both checks; a window that is enabled but not reachable past the modal control
  // still draws Disabled.
  TJWLSkinElement* element = Enabled() && InModalControl() ? FSkin->Normal : FSkin->Disabled;
  if (!element) return;
  const TRectf client = GetClientRect();
  element->Render({client.Left, client.Top}, 0xFFFFFF, GetFinalAlpha(), {Width(), Height()});
}

void TJWLWindow::Show() { Engine().ExecuteEvent(this, FOnShow); }

void TJWLWindow::Hide() { Engine().ExecuteEvent(this, FOnClose); }

void TJWLWindow::mousePressed(const TJWLMouseEvent& event) {
  TJWLContainer::mousePressed(event);
  // Every press overwrites the flag, so a right press also ends any left drag.
  FLeftPressed = event.Button == 0;
  if (!FLeftPressed) return;
  FMovePos = {event.X, event.Y};
  const TRectf client = GetClientRect();
  // Example: with client Right 320 and ResizeBorder 10, a press at x 312 resizes and one at x 305
  // moves, unless y is near the bottom.
  const bool nearEdge = static_cast<float>(event.X) >= client.Right - ResizeBorder ||
                        static_cast<float>(event.Y) >= client.Bottom - ResizeBorder;
  FMoveMode = nearEdge ? wmResize : wmMove;
}

void TJWLWindow::mouseDragged(const TJWLMouseEvent& event) {
  // Only a left press recorded where the drag starts.
  if (!FLeftPressed) return;
  // Deltas are taken from the previous drag event, not from the press, because FMovePos is reset
  // after each step.
  const auto dx = static_cast<float>(event.X - FMovePos.X), dy = static_cast<float>(event.Y - FMovePos.Y);
  // A press in the resize zone of a window that is not resizable does nothing; it does not fall
  // back to moving.
  if (FMoveMode == wmResize && FResizable) {
    SetWidth(Width() + dx);
    SetHeight(Height() + dy);
  } else if (FMoveMode == wmMove && FMovable) {
    SetLeft(Left() + dx);
    SetTop(Top() + dy);
  }
  FMovePos = {event.X, event.Y};
}
