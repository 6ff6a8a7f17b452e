// The skin objects controls own: per state the element's name (stored in the control's record) and the
// element it resolves to in the engine's skin, with the fall-backs each kind of control needs.
#pragma once

#include "engine/gui/jwlGuiProperty.h"

#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class TJWLReader;
class TJWLWriter;
class TJWLSkin;
class TJWLSkinElement;

// One stored name: the control property that holds it and its default element name.
struct TJWLSkinSlot {
  std::string_view Property;
  std::string_view Default;
};

class TJWLGuiSkin {
 public:
  virtual ~TJWLGuiSkin() = default;
  TJWLGuiSkin(const TJWLGuiSkin&) = delete;
  TJWLGuiSkin& operator=(const TJWLGuiSkin&) = delete;

  TJWLSkin* Skin() const { return FSkin; }
  // Stores the skin (not owned) and resolves every element; null clears them.
  void SetSkin(TJWLSkin* skin);

  // The names in record order, embedded skin objects' names after this one's own.
  size_t NameCount() const;
  const std::string& Name(size_t index) const;
  // Re-resolves against the current skin.
  void SetName(size_t index, std::string name);

  void LoadFromStream(TJWLReader& reader);
  void SaveToStream(TJWLWriter& writer) const;

 protected:
  // ownSlots are this object's names; parts follow them in the record.
  explicit TJWLGuiSkin(std::span<const TJWLSkinSlot> ownSlots, std::vector<TJWLGuiSkin*> parts = {});
  // The element named by own name index, else fallback (null without a skin).
  TJWLSkinElement* Find(size_t index, TJWLSkinElement* fallback = nullptr) const;
  virtual void Resolve() = 0;

 private:
  std::vector<std::string> FNames;
  std::vector<TJWLGuiSkin*> FParts;
  TJWLSkin* FSkin = nullptr;
};

class TJWLWindowSkin : public TJWLGuiSkin {
 public:
  static constexpr TJWLSkinSlot Slots[] = {
      {"SkinNormal", "TJWLWindow.Normal"}, {"SkinHover", "TJWLWindow.Hover"}, {"SkinDisabled", "TJWLWindow.Disabled"}};
  TJWLWindowSkin() : TJWLGuiSkin(Slots) {}
  TJWLSkinElement* Normal = nullptr;
  TJWLSkinElement* Hover = nullptr;
  TJWLSkinElement* Disabled = nullptr;

 protected:
  void Resolve() override;
};

class TJWLButtonSkin : public TJWLGuiSkin {
 public:
  // Record order; the resolved elements are kept as Normal, Hover, Pressed, Disabled.
  static constexpr TJWLSkinSlot Slots[] = {{"SkinNormal", "TJWLButton.Normal"},
                                           {"SkinHover", "TJWLButton.Hover"},
                                           {"SkinDisabled", "TJWLButton.Disabled"},
                                           {"SkinPressed", "TJWLButton.Pressed"}};
  TJWLButtonSkin() : TJWLGuiSkin(Slots) {}
  // Another set of four names in the same order, as the scroll bar's buttons use.
  explicit TJWLButtonSkin(std::span<const TJWLSkinSlot> slots) : TJWLGuiSkin(slots) {}
  TJWLSkinElement* Normal = nullptr;
  TJWLSkinElement* Hover = nullptr;
  TJWLSkinElement* Pressed = nullptr;
  TJWLSkinElement* Disabled = nullptr;

 protected:
  void Resolve() override;
};

class TJWLCheckboxSkin : public TJWLGuiSkin {
 public:
  static constexpr TJWLSkinSlot Slots[] = {{"SkinNormal", "TJWLCheckBox.Normal"},
                                           {"SkinHover", "TJWLCheckBox.Hover"},
                                           {"SkinDisabled", "TJWLCheckBox.Disabled"},
                                           {"SkinChecked", "TJWLCheckBox.Checked"}};
  TJWLCheckboxSkin() : TJWLGuiSkin(Slots) {}
  TJWLSkinElement* Normal = nullptr;
  TJWLSkinElement* Hover = nullptr;
  TJWLSkinElement* Disabled = nullptr;
  TJWLSkinElement* Checked = nullptr;

 protected:
  void Resolve() override;
};

class TJWLEditSkin : public TJWLGuiSkin {
 public:
  static constexpr TJWLSkinSlot Slots[] = {{"SkinNormal", "TJWLEdit.Normal"},
                                           {"SkinHover", "TJWLEdit.Hover"},
                                           {"SkinDisabled", "TJWLEdit.Disabled"},
                                           {"SkinCursor", "TJWLEdit.Cursor"},
                                           {"SkinSelection", "TJWLEdit.Selection"}};
  TJWLEditSkin() : TJWLGuiSkin(Slots) {}
  TJWLSkinElement* Normal = nullptr;
  TJWLSkinElement* Hover = nullptr;
  TJWLSkinElement* Disabled = nullptr;
  TJWLSkinElement* Cursor = nullptr;
  TJWLSkinElement* Selection = nullptr;

 protected:
  void Resolve() override;
};

class TJWLComboBoxSkin : public TJWLGuiSkin {
 public:
  static constexpr TJWLSkinSlot Slots[] = {{"SkinNormal", "TJWLComboBox.Normal"},
                                           {"SkinHover", "TJWLComboBox.Hover"},
                                           {"SkinDisabled", "TJWLComboBox.Disabled"},
                                           {"SkinPressed", "TJWLComboBox.Pressed"},
                                           {"SkinPopup", "TJWLComboBox.Popup"}};
  TJWLComboBoxSkin() : TJWLGuiSkin(Slots) {}
  TJWLSkinElement* Normal = nullptr;
  TJWLSkinElement* Hover = nullptr;
  TJWLSkinElement* Disabled = nullptr;
  TJWLSkinElement* Pressed = nullptr;
  TJWLSkinElement* Popup = nullptr;

 protected:
  void Resolve() override;
};

class TJWLSliderSkin : public TJWLGuiSkin {
 public:
  static constexpr TJWLSkinSlot Slots[] = {{"SkinTrackNormal", "TJWLSlider.Track.Normal"},
                                           {"SkinTrackDisabled", "TJWLSlider.Track.Disabled"},
                                           {"SkinThumbNormal", "TJWLSlider.Thumb.Normal"},
                                           {"SkinThumbDisabled", "TJWLSlider.Thumb.Disabled"}};
  TJWLSliderSkin() : TJWLGuiSkin(Slots) {}
  TJWLSkinElement* TrackNormal = nullptr;
  TJWLSkinElement* TrackDisabled = nullptr;
  TJWLSkinElement* ThumbNormal = nullptr;
  TJWLSkinElement* ThumbDisabled = nullptr;

 protected:
  void Resolve() override;
};

class TJWLScrollBarSkin : public TJWLGuiSkin {
 public:
  // Its own five names, then the increment and the decrement button's four each.
  static constexpr TJWLSkinSlot Slots[] = {{"SkinTrackNormal", "TJWLScrollbar.Track.Normal"},
                                           {"SkinTrackDisabled", "TJWLScrollbar.Track.Disabled"},
                                           {"SkinThumbNormal", "TJWLScrollbar.Thumb.Normal"},
                                           {"SkinThumbDisabled", "TJWLScrollbar.Thumb.Disabled"},
                                           {"SkinThumbHover", "TJWLScrollbar.Thumb.Hover"},
                                           {"SkinIncNormal", "TJWLScrollbar.ButtonInc.Normal"},
                                           {"SkinIncHover", "TJWLScrollbar.ButtonInc.Hover"},
                                           {"SkinIncDisabled", "TJWLScrollbar.ButtonInc.Disabled"},
                                           {"SkinIncPressed", "TJWLScrollbar.ButtonInc.Pressed"},
                                           {"SkinDecNormal", "TJWLScrollbar.ButtonDec.Normal"},
                                           {"SkinDecHover", "TJWLScrollbar.ButtonDec.Hover"},
                                           {"SkinDecDisabled", "TJWLScrollbar.ButtonDec.Disabled"},
                                           {"SkinDecPressed", "TJWLScrollbar.ButtonDec.Pressed"}};
  TJWLScrollBarSkin();
  TJWLSkinElement* TrackNormal = nullptr;
  TJWLSkinElement* TrackDisabled = nullptr;
  TJWLSkinElement* ThumbNormal = nullptr;
  TJWLSkinElement* ThumbDisabled = nullptr;
  TJWLSkinElement* ThumbHover = nullptr;
  TJWLButtonSkin IncButton;
  TJWLButtonSkin DecButton;

 protected:
  void Resolve() override;
};

class TJWLListBoxSkin : public TJWLGuiSkin {
 public:
  static constexpr TJWLSkinSlot Slots[] = {{"SkinNormal", "TJWLListBox.Normal"},
                                           {"SkinDisabled", "TJWLListBox.Disabled"},
                                           {"SkinItemNormal", "TJWLListBox.Item.Normal"},
                                           {"SkinItemSelected", "TJWLListBox.Item.Selected"}};
  TJWLListBoxSkin() : TJWLGuiSkin(Slots) {}
  TJWLSkinElement* Normal = nullptr;
  TJWLSkinElement* Disabled = nullptr;
  TJWLSkinElement* ItemNormal = nullptr;
  TJWLSkinElement* ItemSelected = nullptr;

 protected:
  void Resolve() override;
};

class TJWLSpinnerSkin : public TJWLGuiSkin {
 public:
  static constexpr TJWLSkinSlot Slots[] = {{"SkinSpoke", "TJWLSpinner.Spoke"}};
  TJWLSpinnerSkin() : TJWLGuiSkin(Slots) {}
  TJWLSkinElement* Spoke = nullptr;

 protected:
  void Resolve() override;
};

class TJWLActionSkin : public TJWLGuiSkin {
 public:
  static constexpr TJWLSkinSlot Slots[] = {{"SkinEmpty", "TJWLAction.Empty"},
                                           {"SkinNormal", "TJWLButton.Normal"},
                                           {"SkinHover", "TJWLButton.Hover"},
                                           {"SkinDisabled", "TJWLButton.Disabled"},
                                           {"SkinPressed", "TJWLButton.Pressed"}};
  TJWLActionSkin() : TJWLGuiSkin(Slots) {}
  TJWLSkinElement* Empty = nullptr;
  TJWLSkinElement* Normal = nullptr;
  TJWLSkinElement* Hover = nullptr;
  TJWLSkinElement* Disabled = nullptr;
  TJWLSkinElement* Pressed = nullptr;

 protected:
  void Resolve() override;
};

// [SECTION] The record as a piece of a control class's property list

namespace jwl_skin_detail {

template <class TControl, auto Access, size_t Index>
TJWLPropertyValue GetName(const TJWLControl& control) {
  // The accessor hands out the control's skin object; reading a name changes nothing.
  return (const_cast<TControl&>(static_cast<const TControl&>(control)).*Access)().Name(Index);
}

template <class TControl, auto Access, size_t Index>
void SetName(TJWLControl& control, const TJWLPropertyValue& value) {
  (static_cast<TControl&>(control).*Access)().SetName(Index, std::get<std::string>(value));
}

template <class TControl, auto Access, class TSkinObject, size_t... Index>
std::vector<TJWLPropertyInfo> MakePiece(std::index_sequence<Index...>) {
  return {TJWLPropertyInfo{TSkinObject::Slots[Index].Property, ptString, &GetName<TControl, Access, Index>,
                           &SetName<TControl, Access, Index>, std::string(TSkinObject::Slots[Index].Default), {},
                           {}, {}, pfAll}...};
}

}  // namespace jwl_skin_detail

// The stored names of the skin object that `(control.*Access)()` returns, as ptString properties named
// by its Slots with their default element names; join it into the control class's list. Setting one
// re-resolves that element against the skin object's current skin.
template <class TControl, auto Access>
std::span<const TJWLPropertyInfo> JWLSkinProperties() {
  using TSkinObject = std::remove_cvref_t<decltype((std::declval<TControl&>().*Access)())>;
  static const std::vector<TJWLPropertyInfo> piece = jwl_skin_detail::MakePiece<TControl, Access, TSkinObject>(
      std::make_index_sequence<std::size(TSkinObject::Slots)>());
  return piece;
}
