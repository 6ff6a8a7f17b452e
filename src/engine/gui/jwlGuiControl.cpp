// The control base: setters, geometry, soft removal and the base mouse events.
#include "engine/gui/jwlGuiControl.h"

#include "engine/gui/jwlGuiAnimator.h"
#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiEngine.h"
#include "platform/bsl_input.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

// Names are limited to ASCII letters and '_' at the start, with digits allowed only after the
// first character. For example, "_a1" passes but "1a" does not.
bool NameStart(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool NamePart(uint8_t c) { return NameStart(c) || (c >= '0' && c <= '9'); }

}  // namespace

// The null check comes before the engine is told. If it throws, the destructor does not run, so no
// unregister call is ever made for a control that was never registered.
TJWLControl::TJWLControl(TJWLGuiEngine* engine) : FEngine(engine) {
  if (!engine) throw std::invalid_argument("Cannot create a TJWLGuiControl with a null engine.");
  engine->ControlCreated(*this);
}

TJWLControl::~TJWLControl() { FEngine->ControlDestroyed(*this); }

// Moving to the same engine does nothing. Otherwise the control leaves the old engine before the
// new one records it.
void TJWLControl::SetEngine(TJWLGuiEngine& engine) {
  if (&engine == FEngine) return;
  FEngine->ControlDestroyed(*this);
  FEngine = &engine;
  engine.ControlCreated(*this);
}

// An empty name is valid and is stored as is.
void TJWLControl::SetName(const std::string& name) {
  // Names are ASCII identifiers, so every byte of a UTF-8 name is judged.
  bool valid = name.empty() || NameStart(static_cast<uint8_t>(name[0]));
  for (size_t i = 1; valid && i < name.size(); ++i) valid = NamePart(static_cast<uint8_t>(name[i]));
  if (!valid) throw std::invalid_argument(name + " is not a valid name for the control.");
  FName = name;
}

void TJWLControl::SetVisible(bool visible) {
  if (visible == FVisible) return;
  FVisible = visible;
  visible ? Show() : Hide();
}

namespace {

// Stores value and says whether it changed.
bool Store(float& field, float value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

// Moved runs before Transform. An unchanged value skips both calls.
void TJWLControl::Place(float& field, float value) {
  if (!Store(field, value)) return;
  Moved();
  Transform();
}

void TJWLControl::SetLeft(float left) { Place(FPosition.X, left); }

void TJWLControl::SetTop(float top) { Place(FPosition.Y, top); }

void TJWLControl::SetRotation(float degrees) { Place(FRotation, degrees); }

void TJWLControl::SetWidth(float width) {
  // The check !(width >= 0) rejects negative values and NaN alike. The center is reset to the
  // middle, so a width of 160 gives a center X of 80. For a container, Resized re-anchors its
  // children.
  if (!(width >= 0) || !Store(FSize.X, width)) return;
  FCenter.X = width / 2;
  Resized();
}

void TJWLControl::SetHeight(float height) {
  if (!(height >= 0) || !Store(FSize.Y, height)) return;
  FCenter.Y = height / 2;
  Resized();
}

void TJWLControl::SetScale(float scale) {
  if (Store(FScale, scale)) Transform();
}

void TJWLControl::SetScaleX(float scale) {
  if (Store(FScaleX, scale)) Transform();
}

void TJWLControl::SetScaleY(float scale) {
  if (Store(FScaleY, scale)) Transform();
}

// An alpha of 0 or less also hides the control. SetVisible calls Show or Hide only when visibility
// actually changes.
void TJWLControl::SetAlpha(float alpha) {
  FAlpha = alpha;
  SetVisible(alpha > 0);
}

TVector2f TJWLControl::AnchorReference() const {
  // Only a parent that itself has a parent lends its size. Children of the root, and controls with
  // no parent, measure against the viewport.
  if (FParent && FParent->Parent()) return {FParent->Width(), FParent->Height()};
  const TJWLGuiViewport& v = FEngine->Viewport();
  return {static_cast<float>(v.Width), static_cast<float>(v.Height)};
}

void TJWLControl::SetAnchor(TJWLAnchors anchor) {
  const TVector2f reference = AnchorReference();
  // Example: reference 800, left 700, width 50. With anRight only, the stored X is 800 - 700 =
  // 100, and ApplyAnchor at reference 1000 sets left to 900. With anLeft too, the stored X is 800
  // - 50 = 750, and ApplyAnchor at 1000 sets width to 250.
  if (anchor & anRight) FAnchorSize.X = reference.X - ((anchor & anLeft) ? FSize.X : FPosition.X);
  if (anchor & anBottom) FAnchorSize.Y = reference.Y - ((anchor & anTop) ? FSize.Y : FPosition.Y);
  FAnchor = anchor;
}

void TJWLControl::ApplyAnchor() {
  const TVector2f reference = AnchorReference();
  // Fields are written directly, so neither Moved nor Resized is called and the center is left as
  // it was. Only Transform follows.
  if (FAnchor & anRight) (FAnchor & anLeft ? FSize.X : FPosition.X) = reference.X - FAnchorSize.X;
  if (FAnchor & anBottom) (FAnchor & anTop ? FSize.Y : FPosition.Y) = reference.Y - FAnchorSize.Y;
  Transform();
}

void TJWLControl::Dead(bool really) {
  // Animations land on their ends first, so a fade-in cannot show the control again afterwards.
  if (AnimationActive()) FAnimation->Update(10'000'000);
  SetVisible(false);
  SetEnabled(false);
  // Update calls Dead(true) every frame while the control is dead. It therefore stays hidden and
  // disabled even if a script shows it again, and becomes unsaveable from the next frame on.
  if (really) FSaveable = false;
  FDead = true;
}

TJWLGuiAnimator& TJWLControl::Animation() {
  if (!FAnimation) FAnimation = std::make_unique<TJWLGuiAnimator>(*this);
  return *FAnimation;
}

bool TJWLControl::AnimationActive() const { return FAnimation && FAnimation->Active(); }

void TJWLControl::BeforeSave() {
  // Queued moves count too, though no channel runs yet.
  if (!FAnimation) return;
  // Delays are cleared first, so queued moves start. The following 1000 step then advances them
  // along with the running ones.
  FAnimation->ClearDelays();
  FAnimation->Update(1000);
}

void TJWLControl::SetParent(TJWLContainer& parent) {
  // Only a parent's list owns a control, and a control cannot hold itself.
  if (!FParent) throw std::logic_error("A control without a parent cannot move to another.");
  // IsChildOf(this) is true when the new parent is this control or one of its descendants.
  if (parent.IsChildOf(this)) throw std::logic_error("A control cannot move into itself.");
  // Ownership passes from the old parent's list to the new one. Transform then recomputes the
  // world transform under the new parent.
  std::unique_ptr<TJWLControl> self = FParent->Controls().Remove(*this);
  parent.Controls().Adopt(std::move(self));
  Transform();
}

void TJWLControl::Focus() {
  if (GetFocusable()) FEngine->SetFocused(this);
}

// List order is drawing order. Moving toward the end draws the control later, over its siblings;
// index 0 draws first.
void TJWLControl::MoveUp() {
  if (!FParent) return;
  const int index = FParent->Controls().IndexOf(*this);
  if (index > 0) FParent->Controls().Move(static_cast<size_t>(index), static_cast<size_t>(index - 1));
}

void TJWLControl::MoveDown() {
  if (!FParent) return;
  const int index = FParent->Controls().IndexOf(*this);
  if (index + 1 < static_cast<int>(FParent->Controls().Count()))
    FParent->Controls().Move(static_cast<size_t>(index), static_cast<size_t>(index + 1));
}

void TJWLControl::MoveToFront() {
  if (FParent)
    FParent->Controls().Move(static_cast<size_t>(FParent->Controls().IndexOf(*this)), FParent->Controls().Count() - 1);
}

void TJWLControl::SendToBack() {
  if (FParent) FParent->Controls().Move(static_cast<size_t>(FParent->Controls().IndexOf(*this)), 0);
}

// Alpha is multiplied up the tree. For example, 0.5 under a parent with 0.5 gives 0.25.
float TJWLControl::GetFinalAlpha() const { return FParent ? FAlpha * FParent->GetFinalAlpha() : FAlpha; }

float TJWLControl::GetClientAngle() const { return FParent ? FRotation + FParent->GetClientAngle() : FRotation; }

TRectf TJWLControl::GetClientRect() const {
  // A parentless control uses its own position. Each child is offset by its parent's rectangle
  // plus that parent's margins. For example, parent left 10, margin 5, position 20 gives a left of
  // 35.
  if (!FParent) return {FPosition.X, FPosition.X + FSize.X, FPosition.Y, FPosition.Y + FSize.Y};
  const TRectf parent = FParent->GetClientRect();
  const float left = parent.Left + static_cast<float>(FParent->Margins().Left) + FPosition.X;
  const float top = parent.Top + static_cast<float>(FParent->Margins().Top) + FPosition.Y;
  return {left, left + FSize.X, top, top + FSize.Y};
}

bool TJWLControl::PointInControl(float x, float y) const {
  // A non-empty world polygon replaces the rectangle test entirely.
  if (!FWorldPolygon.Empty()) return FWorldPolygon.PointInside(x, y);
  const TRectf r = GetClientRect();
  return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

TVector2f TJWLControl::ClientToScreen(TVector2f p) const {
  const TRectf r = GetClientRect();
  return {p.X + r.Left, p.Y + r.Top};
}

TVector2f TJWLControl::ScreenToClient(TVector2f p) const {
  const TRectf r = GetClientRect();
  return {p.X - r.Left, p.Y - r.Top};
}

bool TJWLControl::IsChildOf(const TJWLControl* control) const {
  // A null control counts as an ancestor of every control. InModalControl therefore holds for
  // every control when GetModal returns null.
  if (!control) return true;
  for (const TJWLControl* c = this; c; c = c->FParent)
    if (c == control) return true;
  return false;
}

bool TJWLControl::InModalControl() const { return IsChildOf(FEngine->GetModal()); }

void TJWLControl::SaveProperties() { FSaved = {FPosition, FAlpha, FScaleX, FScaleY, FRotation, FVisible}; }

// Position goes through the setters, so Moved and Transform run. Alpha, scale, rotation and
// visibility are written directly, so Show and Hide are not called.
void TJWLControl::LoadProperties() {
  SetLeft(FSaved.Position.X);
  SetTop(FSaved.Position.Y);
  FAlpha = FSaved.Alpha;
  FScaleX = FSaved.ScaleX;
  FScaleY = FSaved.ScaleY;
  FRotation = FSaved.Rotation;
  FVisible = FSaved.Visible;
  Transform();
}

void TJWLControl::Transform() {
  // Example: 90 degrees gives c = 0 and s = 1. Scale per axis is the uniform scale times that
  // axis's own scale.
  const double radians = FRotation * std::numbers::pi / 180;
  const float c = static_cast<float>(std::cos(radians));
  const float s = static_cast<float>(std::sin(radians));
  const float sx = FScale * FScaleX;
  const float sy = FScale * FScaleY;
  FLocalTransform = {c * sx, s * sx, -s * sy, c * sy, FPosition.X, FPosition.Y};
  // The world transform is the parent's world transform applied after this control's local one.
  // This is why parents must transform before their children.
  FWorldTransform = FParent ? FParent->WorldTransform().After(FLocalTransform) : FLocalTransform;
  if (FLocalPolygon.Empty()) {
    FWorldPolygon = {};
    return;
  }
  FWorldPolygon = FLocalPolygon;
  // The polygon is shifted so it is centred on the control's middle, transformed, then shifted
  // back by half the size.
  FWorldPolygon.Translate({-FSize.X / 2, -FSize.Y / 2});
  FWorldPolygon.Transform(FWorldTransform);
  FWorldPolygon.Translate({FSize.X / 2, FSize.Y / 2});
}

void TJWLControl::Update(float frameTime) {
  // The countdown shows the control once the accumulated frame time reaches the delay.
  if (FDelaySetControlVisible > 0) {
    FDelaySetControlVisible -= frameTime;
    if (FDelaySetControlVisible <= 0) SetVisible(true);
  }
  if (FAnimation) FAnimation->Update(frameTime);
  // A press ends when the left button is released, even if the release happens outside the
  // control.
  if (HasState(csPressed) && !mouse_Down(M_BLEFT)) ExcludeState(csPressed);
  if (FDead) Dead(true);
}

void TJWLControl::RunMouseEvent(TMouseEventName which) {
  if (!FOnMouse[which].empty()) FEngine->ExecuteEvent(this, FOnMouse[which]);
}

void TJWLControl::mouseEntered(const TJWLMouseEvent&) { RunMouseEvent(meEntered); }
void TJWLControl::mouseExited(const TJWLMouseEvent&) { RunMouseEvent(meExited); }
// Only the pressed script is gated on being enabled. Enter, exit and release scripts run
// regardless.
void TJWLControl::mousePressed(const TJWLMouseEvent&) {
  if (FEnabled) RunMouseEvent(mePressed);
}
void TJWLControl::mouseReleased(const TJWLMouseEvent&) { RunMouseEvent(meReleased); }
