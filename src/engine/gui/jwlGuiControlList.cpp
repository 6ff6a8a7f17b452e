// The child list: ownership, z-order moves, generated names and lookups.
#include "engine/gui/jwlGuiControlList.h"

#include "engine/graphics/jwlText.h"
#include "engine/gui/jwlGuiContainer.h"

#include <algorithm>

// Tries base1, base2 and so on against the siblings' names, ignoring case. If Edit1 and Edit2
// exist, the new control becomes Edit3. The name is set before Adopt, so Find never sees the new
// control itself.
TJWLControl& TJWLControlList::Add(std::unique_ptr<TJWLControl> control) {
  TJWLControl& added = *control;
  const std::string base = added.GetDefaultName();
  for (int n = 1;; ++n) {
    const std::string name = base + std::to_string(n);
    if (!Find(name)) {
      added.FName = name;
      added.NameGenerated();
      break;
    }
  }
  return Adopt(std::move(control));
}

TJWLControl& TJWLControlList::Adopt(std::unique_ptr<TJWLControl> control) {
  TJWLControl& added = *control;
  // The parent and camera flag are set, and the control is appended, before ControlAdded runs, so
  // the parent is notified about a control already in its list.
  added.FParent = &FParent;
  added.FUseCamera = FParent.UseCamera();
  FItems.push_back(std::move(control));
  FParent.ControlAdded(added);
  return added;
}

// Does no bounds check, so index must be below Count. Ownership passes to the caller, and dropping
// the returned pointer frees the control.
std::unique_ptr<TJWLControl> TJWLControlList::Delete(size_t index) {
  std::unique_ptr<TJWLControl> control = std::move(FItems[index]);
  FItems.erase(FItems.begin() + static_cast<ptrdiff_t>(index));
  control->FParent = nullptr;
  FParent.ControlRemoved(*control);
  return control;
}

std::unique_ptr<TJWLControl> TJWLControlList::Remove(TJWLControl& control) {
  const int index = IndexOf(control);
  // Gives null when control is not a direct child.
  return index < 0 ? nullptr : Delete(static_cast<size_t>(index));
}

// to counts positions after the removal. For example, [A, B, C] with Move(0, 2) gives [B, C, A].
void TJWLControlList::Move(size_t from, size_t to) {
  std::unique_ptr<TJWLControl> control = std::move(FItems[from]);
  FItems.erase(FItems.begin() + static_cast<ptrdiff_t>(from));
  FItems.insert(FItems.begin() + static_cast<ptrdiff_t>(to), std::move(control));
}

// Each returned pointer is dropped at once, which frees the child after ControlRemoved has been
// called for it.
void TJWLControlList::Clear() {
  while (!FItems.empty()) Delete(0);
}

int TJWLControlList::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (JWLSameText(FItems[i]->Name(), name)) return static_cast<int>(i);
  return -1;
}

int TJWLControlList::IndexOf(const TJWLControl& control) const {
  // Compares by address, not by name, so two children with the same name are still told apart.
  const auto at = std::find_if(FItems.begin(), FItems.end(), [&](const auto& c) { return c.get() == &control; });
  return at == FItems.end() ? -1 : static_cast<int>(at - FItems.begin());
}

TJWLControl* TJWLControlList::Find(std::string_view name) const {
  const int index = IndexOf(name);
  return index < 0 ? nullptr : FItems[static_cast<size_t>(index)].get();
}
