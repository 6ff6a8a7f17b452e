// Skin objects: their names, records and resolution with each kind's fall-backs.
#include "engine/gui/jwlGuiSkinObjects.h"

#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiSkin.h"

// Own names start from the slot defaults. The parts' names follow them in the flattened index
// order used by Name and SetName.
TJWLGuiSkin::TJWLGuiSkin(std::span<const TJWLSkinSlot> ownSlots, std::vector<TJWLGuiSkin*> parts)
    : FParts(std::move(parts)) {
  for (const TJWLSkinSlot& slot : ownSlots) FNames.emplace_back(slot.Default);
}

// The parts get the skin before this object resolves its own elements.
void TJWLGuiSkin::SetSkin(TJWLSkin* skin) {
  FSkin = skin;
  for (TJWLGuiSkin* part : FParts) part->SetSkin(skin);
  Resolve();
}

size_t TJWLGuiSkin::NameCount() const {
  size_t count = FNames.size();
  for (const TJWLGuiSkin* part : FParts) count += part->NameCount();
  return count;
}

// Own names come first, then each part's names in order. For the scroll bar, indices 0–4 are its
// own, 5–8 belong to IncButton and 9–12 to DecButton.
const std::string& TJWLGuiSkin::Name(size_t index) const {
  if (index < FNames.size()) return FNames[index];
  index -= FNames.size();
  for (const TJWLGuiSkin* part : FParts) {
    if (index < part->NameCount()) return part->Name(index);
    index -= part->NameCount();
  }
  throw EJWLError("Skin name index " + std::to_string(index) + " out of range");
}

// Only a change to an own name re-resolves here. A part's name is resolved by that part's own
// SetName.
void TJWLGuiSkin::SetName(size_t index, std::string name) {
  if (index < FNames.size()) {
    FNames[index] = std::move(name);
    Resolve();
    return;
  }
  index -= FNames.size();
  for (TJWLGuiSkin* part : FParts) {
    if (index < part->NameCount()) return part->SetName(index, std::move(name));
    index -= part->NameCount();
  }
  throw EJWLError("Skin name index " + std::to_string(index) + " out of range");
}

// One string is read per name in flattened order, the same order SaveToStream writes. The count
// itself is not stored, so reader and writer must agree on the slots.
void TJWLGuiSkin::LoadFromStream(TJWLReader& reader) {
  for (size_t i = 0; i < NameCount(); ++i) SetName(i, reader.ReadString());
}

void TJWLGuiSkin::SaveToStream(TJWLWriter& writer) const {
  for (size_t i = 0; i < NameCount(); ++i) writer.WriteString(Name(i));
}

// This returns null whenever no skin is set, even when a fallback is given. The index refers to
// own names only.
TJWLSkinElement* TJWLGuiSkin::Find(size_t index, TJWLSkinElement* fallback) const {
  return FSkin ? FSkin->FindState(FNames[index], fallback) : nullptr;
}

// [SECTION] Resolution: a missing first element stays null, the others fall back as each kind needs

void TJWLWindowSkin::Resolve() {
  Normal = Find(0);
  Hover = Find(1, Normal);
  Disabled = Find(2, Normal);
}

void TJWLButtonSkin::Resolve() {
  Normal = Find(0);
  Hover = Find(1, Normal);
  Disabled = Find(2, Normal);
  Pressed = Find(3, Normal);
}

void TJWLCheckboxSkin::Resolve() {
  Normal = Find(0);
  Hover = Find(1, Normal);
  Disabled = Find(2, Normal);
  Checked = Find(3, Normal);
}

void TJWLEditSkin::Resolve() {
  Normal = Find(0);
  Hover = Find(1, Normal);
  Disabled = Find(2, Normal);
  Cursor = Find(3);
  Selection = Find(4);
}

void TJWLComboBoxSkin::Resolve() {
  Normal = Find(0);
  Hover = Find(1, Normal);
  Disabled = Find(2, Normal);
  Pressed = Find(3, Normal);
  Popup = Find(4, Normal);
}

// The slider's disabled track has no fall-back and stays null when missing.
void TJWLSliderSkin::Resolve() {
  TrackNormal = Find(0);
  TrackDisabled = Find(1);
  ThumbNormal = Find(2);
  ThumbDisabled = Find(3, ThumbNormal);
}

// The thirteen slots are split as the five own names, then four for IncButton and four for
// DecButton. The parts are listed in that same order.
TJWLScrollBarSkin::TJWLScrollBarSkin()
    : TJWLGuiSkin(std::span(Slots).first(5), {&IncButton, &DecButton}),
      IncButton(std::span(Slots).subspan(5, 4)),
      DecButton(std::span(Slots).subspan(9, 4)) {}

void TJWLScrollBarSkin::Resolve() {
  TrackNormal = Find(0);
  TrackDisabled = Find(1, TrackNormal);
  ThumbNormal = Find(2);
  ThumbDisabled = Find(3, ThumbNormal);
  ThumbHover = Find(4, ThumbNormal);
}

void TJWLListBoxSkin::Resolve() {
  Normal = Find(0);
  Disabled = Find(1, Normal);
  ItemNormal = Find(2);
  ItemSelected = Find(3);
}

void TJWLSpinnerSkin::Resolve() { Spoke = Find(0); }

// Slot 0 is resolved last because its fall-back is Normal, which comes from slot 1.
void TJWLActionSkin::Resolve() {
  Normal = Find(1);
  Hover = Find(2, Normal);
  Disabled = Find(3, Normal);
  Pressed = Find(4, Normal);
  Empty = Find(0, Normal);
}
