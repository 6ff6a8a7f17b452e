// Controls' skin objects: default names, record order, resolution with fall-backs, and a control
// class that joins a skin object's record into its own property list.
#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiSkin.h"
#include "engine/gui/jwlGuiSkinObjects.h"
#include "gui_fixture.h"

namespace {

// A control with a button skin, as a real button joins it after its own fields.
class TSkinnedControl : public TJWLControl {
 public:
  // Describes the control to the factory and the property system; it is defined after the property
  // list it refers to.
  static const TJWLControlClass Class;
  using TJWLControl::TJWLControl;
  const TJWLControlClass& ClassInfo() const override { return Class; }
  // Forwarding to FSkin lets the engine and factory resolve the button's elements when they hand
  // over a skin.
  void SetSkin(TJWLSkin* skin) override { FSkin.SetSkin(skin); }
  TJWLButtonSkin& ButtonSkin() { return FSkin; }
  int32_t Level() const { return FLevel; }
  void SetLevel(int32_t v) { FLevel = v; }

 private:
  TJWLButtonSkin FSkin;
  int32_t FLevel = 0;
};

// The control's own stored property, listed before the skin's names.
const TJWLPropertyInfo kOwnProperties[] = {
    {"Level", ptInteger, &JWLGetter<TSkinnedControl, &TSkinnedControl::Level>,
     &JWLSetter<TSkinnedControl, &TSkinnedControl::SetLevel>, int64_t{0}, {}, {}, {}, pfAll},
};
// Keeps the control's own properties first, then those JWLSkinProperties makes from the button
// skin's name slots, reached through ButtonSkin.
const std::vector<TJWLPropertyInfo> kSkinnedProperties =
    JWLJoinProperties({kOwnProperties, JWLSkinProperties<TSkinnedControl, &TSkinnedControl::ButtonSkin>()});

}  // namespace

// TJWLControl is the parent and JWLCreateControl the creator; a test must add this class to a
// factory before the control can be created or loaded by name.
const TJWLControlClass TSkinnedControl::Class = {"TSkinnedControl", &TJWLControl::Class,
                                                 &JWLCreateControl<TSkinnedControl>, kSkinnedProperties};

namespace {

// A skin holding the named elements, each a distinct rectangle.
std::unique_ptr<TJWLSkin> SkinWith(std::initializer_list<const char*> names) {
  auto skin = std::make_unique<TJWLSkin>();
  int32_t x = 0;
  for (const char* name : names) {
    // Each element is 4 wide and placed to the right of the one before, so no two share bounds.
    skin->Elements().Add(name, {x, x + 4, 0, 4});
    x += 4;
  }
  return skin;
}

std::vector<std::string> Names(const TJWLGuiSkin& object) {
  std::vector<std::string> names;
  // Name(i) is the element name the object looks up for its i-th slot.
  for (size_t i = 0; i < object.NameCount(); ++i) names.push_back(object.Name(i));
  return names;
}

TEST(SkinObjects, OnlyTheNormalElementServesEveryFallingBackState) {
  // The button element is spelt in lower case, and normal elements for other controls are present
  // so each fall-back can be seen taking the right one.
  const auto skin = SkinWith({"tjwlbutton.normal", "TJWLWindow.Normal", "TJWLComboBox.Normal",
                              "TJWLCheckBox.Normal", "TJWLAction.Empty"});
  TJWLSkinElement* button = skin->FindState("TJWLButton.Normal");

  TJWLButtonSkin b;
  b.SetSkin(skin.get());
  EXPECT_EQ(b.Normal, button);  // found whatever the case
  // Hover, Pressed and Disabled have no element of their own and fall back to Normal.
  EXPECT_EQ(b.Hover, button);
  EXPECT_EQ(b.Pressed, button);
  EXPECT_EQ(b.Disabled, button);

  TJWLActionSkin action;
  action.SetSkin(skin.get());
  // The skin has no action normal element, so the action skin takes the button's; Empty has its
  // own.
  EXPECT_EQ(action.Normal, button);
  EXPECT_EQ(action.Pressed, button);
  EXPECT_EQ(action.Empty, skin->FindState("TJWLAction.Empty"));

  TJWLComboBoxSkin combo;
  combo.SetSkin(skin.get());
  EXPECT_EQ(combo.Popup, skin->FindState("TJWLComboBox.Normal"));

  TJWLCheckboxSkin check;
  check.SetSkin(skin.get());
  EXPECT_EQ(check.Checked, skin->FindState("TJWLCheckBox.Normal"));

  // Elements without a fall-back stay null, and so does a missing first element.
  TJWLEditSkin edit;
  edit.SetSkin(skin.get());
  EXPECT_EQ(edit.Normal, nullptr);
  EXPECT_EQ(edit.Hover, nullptr);
  EXPECT_EQ(edit.Cursor, nullptr);

  // Taking the skin away clears them.
  b.SetSkin(nullptr);
  EXPECT_EQ(b.Hover, nullptr);
}

TEST(SkinObjects, TracksThumbsAndItemsFallBackOnlyWhereTheirKindSays) {
  const auto skin = SkinWith({"TJWLSlider.Track.Normal", "TJWLSlider.Thumb.Normal", "TJWLScrollbar.Track.Normal",
                              "TJWLScrollbar.Thumb.Normal", "TJWLScrollbar.ButtonInc.Normal", "TJWLListBox.Normal",
                              "TJWLListBox.Item.Normal", "TJWLWindow.Normal", "TJWLWindow.Hover"});
  TJWLSliderSkin slider;
  slider.SetSkin(skin.get());
  // A slider track state has no fall-back, while the thumb's disabled state falls back to the
  // thumb's normal.
  EXPECT_EQ(slider.TrackDisabled, nullptr);
  EXPECT_EQ(slider.ThumbDisabled, skin->FindState("TJWLSlider.Thumb.Normal"));

  TJWLScrollBarSkin bar;
  bar.SetSkin(skin.get());
  // A scroll bar's track and thumb both fall back to their normal elements.
  EXPECT_EQ(bar.TrackDisabled, skin->FindState("TJWLScrollbar.Track.Normal"));
  EXPECT_EQ(bar.ThumbHover, skin->FindState("TJWLScrollbar.Thumb.Normal"));
  // The increment button resolves like a button from its own normal element; the decrement button
  // has none, so it stays null.
  EXPECT_EQ(bar.IncButton.Pressed, skin->FindState("TJWLScrollbar.ButtonInc.Normal"));
  EXPECT_EQ(bar.DecButton.Normal, nullptr);

  TJWLListBoxSkin list;
  list.SetSkin(skin.get());
  EXPECT_EQ(list.Disabled, skin->FindState("TJWLListBox.Normal"));
  EXPECT_EQ(list.ItemNormal, skin->FindState("TJWLListBox.Item.Normal"));
  // A list item's selected state has no fall-back, even though the item's normal element exists.
  EXPECT_EQ(list.ItemSelected, nullptr);

  TJWLWindowSkin window;
  window.SetSkin(skin.get());
  EXPECT_EQ(window.Hover, skin->FindState("TJWLWindow.Hover"));
  // Window hover has its own element; disabled falls back to normal.
  EXPECT_EQ(window.Disabled, skin->FindState("TJWLWindow.Normal"));

  TJWLSpinnerSkin spinner;
  spinner.SetSkin(skin.get());
  EXPECT_EQ(spinner.Spoke, nullptr);
}

TEST(SkinObjects, RecordsCarryTheNamesInRecordOrder) {
  TJWLScrollBarSkin bar;
  const std::vector<std::string> names = Names(bar);
  // Thirteen names: track and thumb states in the first five, then four for each button as Normal,
  // Hover, Disabled, Pressed, so index 11 is the decrement button's disabled look.
  ASSERT_EQ(names.size(), 13u);
  EXPECT_EQ(names[4], "TJWLScrollbar.Thumb.Hover");
  EXPECT_EQ(names[5], "TJWLScrollbar.ButtonInc.Normal");
  EXPECT_EQ(names[8], "TJWLScrollbar.ButtonInc.Pressed");
  EXPECT_EQ(names[12], "TJWLScrollbar.ButtonDec.Pressed");

  // The button's record is Normal, Hover, Disabled, Pressed: the third name read names the disabled look.
  const auto skin = SkinWith({"a", "b", "c", "d"});
  TJWLButtonSkin button;
  button.SetSkin(skin.get());
  TJWLWriter writer;
  for (const char* name : {"a", "b", "c", "d"}) writer.WriteString(name);
  TJWLReader reader(writer.Bytes());
  button.LoadFromStream(reader);
  // The record is the four names and nothing more, and saving writes them back unchanged.
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(button.Disabled, skin->FindState("c"));
  EXPECT_EQ(button.Pressed, skin->FindState("d"));
  TJWLWriter again;
  button.SaveToStream(again);
  EXPECT_EQ(again.Bytes(), writer.Bytes());

  // The scroll bar's record ends with its buttons'; they resolve from it.
  bar.SetSkin(skin.get());
  TJWLWriter barRecord;
  // Only slot 11 names an element of this skin; "x" names none.
  for (int i = 0; i < 13; ++i) barRecord.WriteString(i == 11 ? "c" : "x");
  TJWLReader barReader(barRecord.Bytes());
  bar.LoadFromStream(barReader);
  EXPECT_EQ(bar.DecButton.Disabled, skin->FindState("c"));
  EXPECT_EQ(bar.DecButton.Name(2), "c");
}

using SkinRecord = TGuiTest;

TEST_F(SkinRecord, AControlRoundTripsItsSkinNamesThroughTheGuiFileAndResolvesThem) {
  const auto skin = SkinWith({"TJWLButton.Normal", "Glow"});
  Engine.Factory().Add(TSkinnedControl::Class);
  Engine.SetSkin(skin.get());
  auto& control = Add<TSkinnedControl>(Root(), "TSkinnedControl", "Skinned", 0, 0, 10, 10);
  // Defaults, and the factory handed the engine's skin over.
  EXPECT_EQ(control.ButtonSkin().Name(3), "TJWLButton.Pressed");
  EXPECT_EQ(control.ButtonSkin().Pressed, skin->FindState("TJWLButton.Normal"));

  // Set as a file, a script or a test would: the one element is re-resolved.
  const TJWLPropertyInfo* hover = TSkinnedControl::Class.FindProperty("SkinHover", pfStored);
  ASSERT_NE(hover, nullptr);
  EXPECT_EQ(std::get<std::string>(hover->Default), "TJWLButton.Hover");
  // Assigning the property re-resolves that one slot, and "glow" finds "Glow" because lookup
  // ignores case.
  JWLAssignProperty(control, *hover, std::string("glow"));
  EXPECT_EQ(control.ButtonSkin().Hover, skin->FindState("Glow"));
  control.SetLevel(7);
  const std::vector<uint8_t> bytes = Engine.Project().SaveToBytes();

  TTestEngine other;
  other.Factory().Add(TSkinnedControl::Class);
  other.SetSkin(skin.get());
  ASSERT_TRUE(other.LoadFromBytes(bytes, "skinned.jwlgui"));
  auto* copy = dynamic_cast<TSkinnedControl*>(other.GetRoot().ComponentByName("Skinned"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Level(), 7);
  // The name is kept as it was assigned, in lower case, not as the element spells it.
  EXPECT_EQ(Names(copy->ButtonSkin()),
            (std::vector<std::string>{"TJWLButton.Normal", "glow", "TJWLButton.Disabled", "TJWLButton.Pressed"}));
  EXPECT_EQ(copy->ButtonSkin().Hover, skin->FindState("Glow"));
  EXPECT_EQ(copy->ButtonSkin().Disabled, skin->FindState("TJWLButton.Normal"));
  // Saving the loaded project gives the same bytes, so Level and the skin names come back
  // unchanged.
  EXPECT_EQ(other.Project().SaveToBytes(), bytes);
}

}  // namespace
