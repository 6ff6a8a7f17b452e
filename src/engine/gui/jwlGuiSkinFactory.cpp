// The theme's control and element names.
#include "engine/gui/jwlGuiSkinFactory.h"

#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlText.h"

#include <iterator>

namespace {

// The order must follow TJWLThemedControl, because GetControlName indexes this array by its value.
constexpr std::string_view kControlNames[] = {"TJWLWindow", "TJWLPanel",  "TJWLButton",    "TJWLCheckBox",
                                              "TJWLRadioButton", "TJWLEdit", "TJWLSlider", "TJWLScrollbar",
                                              "TJWLListBox"};

// The order must follow TJWLThemeElement, because GetElementName indexes by it. Each name starts
// with its control's name and a ".".
constexpr std::string_view kElementNames[] = {
    "TJWLWindow.Normal",
    "TJWLWindow.Hover",
    "TJWLWindow.Disabled",
    "TJWLPanel.Normal",
    "TJWLPanel.Disabled",
    "TJWLButton.Normal",
    "TJWLButton.Hover",
    "TJWLButton.Disabled",
    "TJWLButton.Pressed",
    "TJWLCheckBox.Normal",
    "TJWLCheckBox.Hover",
    "TJWLCheckBox.Checked",
    "TJWLCheckBox.Disabled",
    "TJWLRadioButton.Normal",
    "TJWLRadioButton.Hover",
    "TJWLRadioButton.Checked",
    "TJWLRadioButton.Disabled",
    "TJWLEdit.Normal",
    "TJWLEdit.Hover",
    "TJWLEdit.Disabled",
    "TJWLEdit.Cursor",
    "TJWLEdit.Selection",
    "TJWLSpinner.Spoke",
    "TJWLSlider.Track.Normal",
    "TJWLSlider.Track.Disabled",
    "TJWLSlider.Thumb.Normal",
    "TJWLSlider.Thumb.Disabled",
    "TJWLScrollbar.Track.Normal",
    "TJWLScrollbar.Track.Disabled",
    "TJWLScrollbar.Thumb.Normal",
    "TJWLScrollbar.Thumb.Disabled",
    "TJWLScrollbar.Thumb.Hover",
    "TJWLScrollbar.ButtonInc.Normal",
    "TJWLScrollbar.ButtonInc.Hover",
    "TJWLScrollbar.ButtonInc.Disabled",
    "TJWLScrollbar.ButtonInc.Pressed",
    "TJWLScrollbar.ButtonDec.Normal",
    "TJWLScrollbar.ButtonDec.Hover",
    "TJWLScrollbar.ButtonDec.Disabled",
    "TJWLScrollbar.ButtonDec.Pressed",
    "TJWLListBox.Normal",
    "TJWLListBox.Disabled",
    "TJWLListBox.Item.Normal",
    "TJWLListBox.Item.Selected",
};

// This checks only the counts. A reordered entry still compiles and returns the wrong name.
static_assert(std::size(kControlNames) == tcListBox + 1 && std::size(kElementNames) == teListBoxItemSelected + 1);

}  // namespace

// The enum's uint8_t can hold values past the last name, hence the range check.
std::string_view TJWLSkinFactory::GetControlName(TJWLThemedControl control) {
  if (control >= std::size(kControlNames))
    throw EJWLError("Unknown TJWLThemedControl value: " + std::to_string(static_cast<int>(control)));
  return kControlNames[control];
}

std::string_view TJWLSkinFactory::GetElementName(TJWLThemeElement element) {
  if (element >= std::size(kElementNames))
    throw EJWLError("Unknown TJWLThemeElement value: " + std::to_string(static_cast<int>(element)));
  return kElementNames[element];
}

// Names are appended; the list is not cleared first.
void TJWLSkinFactory::DefaultControls(std::vector<std::string>& list) {
  list.insert(list.end(), std::begin(kControlNames), std::end(kControlNames));
}

void TJWLSkinFactory::DefaultElements(std::vector<std::string>& list, TJWLThemedControl control) {
  DefaultElements(list, GetControlName(control));
}

// The text before the first "." is compared case-insensitively, so "TJWLScrollbar.Thumb.Normal"
// matches "TJWLScrollbar". A name with no "." is compared whole. Because this overload takes any
// string, "TJWLSpinner" finds its spoke even though it has no TJWLThemedControl value.
void TJWLSkinFactory::DefaultElements(std::vector<std::string>& list, std::string_view controlName) {
  for (const std::string_view element : kElementNames)
    if (JWLSameText(element.substr(0, element.find('.')), controlName)) list.emplace_back(element);
}
