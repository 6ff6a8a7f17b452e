// The container: its class entry (margins, then the child list), searches, and passing frame work and
// layout down to the children.
#include "engine/gui/jwlGuiContainer.h"

#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlText.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiMarginProperties.h"

namespace {

using C = TJWLContainer;

// The container's only own properties are its margins. The children are not properties; they
// follow in the hand-written tail.
const std::span<const TJWLPropertyInfo> kProperties = JWLMarginProperties<C>();

// Resized runs after the whole child list is read, so every loaded child re-applies its anchors
// against this container's loaded size.
void ReadTail(TJWLControl& control, TJWLReader& reader, uint32_t) {
  auto& container = static_cast<C&>(control);
  JWLReadControlList(reader, container);
  container.Resized();
}

void WriteTail(const TJWLControl& control, TJWLWriter& writer) {
  JWLWriteControlList(writer, static_cast<const C&>(control));
}

// The first live control of the subtree, depth-first, that match accepts.
template <class TMatch>
TJWLControl* FirstLive(const C& container, const TMatch& match) {
  // Pre-order search: a child is tested before its descendants, and each earlier sibling's subtree
  // before later siblings. A dead child cannot match, but its subtree is still searched.
  for (const auto& child : container.Controls()) {
    if (!child->IsDead() && match(*child)) return child.get();
    if (const auto* inner = dynamic_cast<const C*>(child.get()))
      if (TJWLControl* found = FirstLive(*inner, match)) return found;
  }
  return nullptr;
}

}  // namespace

const TJWLControlClass TJWLContainer::Class = {"TJWLContainer", &TJWLControl::Class, &JWLCreateControl<C>,
                                               kProperties, &ReadTail, &WriteTail};

TJWLControl* TJWLContainer::ComponentByName(std::string_view name) const {
  return FirstLive(*this, [name](const TJWLControl& c) { return JWLSameText(c.Name(), name); });
}

// Only the first step is looked up among the direct children. For example, "panel.button" finds
// panel here, then asks panel for "button". A step that is not a container ends the walk with
// null.
TJWLControl* TJWLContainer::ComponentByPath(std::string_view path) const {
  const size_t dot = path.find('.');
  TJWLControl* step = FControls.Find(path.substr(0, dot));
  if (!step || dot == std::string_view::npos) return step;
  const auto* container = dynamic_cast<const TJWLContainer*>(step);
  return container ? container->ComponentByPath(path.substr(dot + 1)) : nullptr;
}

TJWLControl* TJWLContainer::ComponentByType(std::string_view className) const {
  return FirstLive(*this, [className](const TJWLControl& c) { return JWLSameText(c.ClassInfo().Name, className); });
}

void TJWLContainer::ComponentsByType(std::string_view className, std::vector<TJWLControl*>& list) const {
  for (const auto& child : FControls) {
    const TJWLControlClass& c = child->ClassInfo();
    // Only the class and its direct parent class are compared, not further ancestors. For example,
    // a grandchild class of the named one does not match.
    const bool matches = JWLSameText(c.Name, className) || (c.Parent && JWLSameText(c.Parent->Name, className));
    // A matching child that is dead is neither listed nor searched inside.
    if (matches && !child->IsDead()) list.push_back(child.get());
    else if (const auto* container = dynamic_cast<const TJWLContainer*>(child.get()); container && !matches)
      container->ComponentsByType(className, list);
  }
}

// Steps for a target at index 2 of 5 children: Delete leaves 4, Add appends the new control at
// index 4, and Move(4, 2) puts it back at the old place.
bool TJWLContainer::SetComponentByName(std::string_view name, std::unique_ptr<TJWLControl> control) {
  TJWLControl* target = ComponentByName(name);
  if (!target) return false;
  TJWLControlList& siblings = target->Parent()->Controls();
  const size_t index = static_cast<size_t>(siblings.IndexOf(*target));
  // The incoming control's own name is saved before Add and set again afterwards, because the list
  // may give an added control a generated name.
  const std::string keep = control->Name();
  siblings.Delete(index);
  TJWLControl& added = siblings.Add(std::move(control));
  added.SetName(keep);
  siblings.Move(siblings.Count() - 1, index);
  return true;
}

void TJWLContainer::Update(float frameTime) {
  TJWLControl::Update(frameTime);
  // By index: a handler may add children while the frame runs.
  for (size_t i = 0; i < FControls.Count(); ++i) FControls[i].Update(frameTime);
}

// The grid hook draws before the children, so the children cover it. Children draw in list order,
// so later ones appear on top.
void TJWLContainer::Render() {
  if (Engine().OnRenderGrid) Engine().OnRenderGrid(*this);
  for (const auto& child : FControls)
    if (child->Visible()) child->Render();
}

// Hidden children are skipped here, as in Render, so their front layer (such as an open drop-down
// list) is not drawn either.
void TJWLContainer::RenderFront() {
  for (const auto& child : FControls)
    if (child->Visible()) child->RenderFront();
}

// The base transform is computed first, because each child composes its world transform from this
// container's new one.
void TJWLContainer::Transform() {
  TJWLControl::Transform();
  for (const auto& child : FControls) child->Transform();
}

void TJWLContainer::Moved() {
  for (const auto& child : FControls) child->Moved();
}

// Children keep their anchored distances against this container's new size.
void TJWLContainer::Resized() {
  for (const auto& child : FControls) child->ApplyAnchor();
}

void TJWLContainer::Loaded() {
  for (const auto& child : FControls) child->Loaded();
}

void TJWLContainer::BeforeSave() {
  TJWLControl::BeforeSave();
  for (const auto& child : FControls) child->BeforeSave();
}

void TJWLContainer::SetLocale(const std::string& locale) {
  for (const auto& child : FControls) child->SetLocale(locale);
}

void TJWLContainer::SetSkin(TJWLSkin* skin) {
  for (const auto& child : FControls) child->SetSkin(skin);
}

// The container joins the new engine before its children, following the subtree order of
// ListControls.
void TJWLContainer::SetEngine(TJWLGuiEngine& engine) {
  TJWLControl::SetEngine(engine);
  for (const auto& child : FControls) child->SetEngine(engine);
}

// Pre-order: the container comes before its children, and each child before its own descendants.
void TJWLContainer::ListControls(std::vector<TJWLControl*>& list) {
  TJWLControl::ListControls(list);
  for (const auto& child : FControls) child->ListControls(list);
}
