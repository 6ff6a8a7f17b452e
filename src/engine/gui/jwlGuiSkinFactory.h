// The standard controls' theme: the control names and their element names, which are the default
// element names skins carry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum TJWLThemedControl : uint8_t {
  tcWindow,
  tcPanel,
  tcButton,
  tcCheckBox,
  tcRadioButton,
  tcEdit,
  tcSlider,
  tcScrollbar,
  tcListBox
};

enum TJWLThemeElement : uint8_t {
  teWindowNormal,
  teWindowHover,
  teWindowDisabled,
  tePanelNormal,
  tePanelDisabled,
  teButtonNormal,
  teButtonHover,
  teButtonDisabled,
  teButtonPressed,
  teCheckBoxNormal,
  teCheckBoxHover,
  teCheckBoxChecked,
  teCheckBoxDisabled,
  teRadioButtonNormal,
  teRadioButtonHover,
  teRadioButtonChecked,
  teRadioButtonDisabled,
  teEditNormal,
  teEditHover,
  teEditDisabled,
  teEditCursor,
  teEditSelection,
  teSpinnerSpoke,
  teSliderTrackNormal,
  teSliderTrackDisabled,
  teSliderThumbNormal,
  teSliderThumbDisabled,
  teScrollbarTrackNormal,
  teScrollbarTrackDisabled,
  teScrollbarThumbNormal,
  teScrollbarThumbDisabled,
  teScrollbarThumbHover,
  teScrollbarButtonIncNormal,
  teScrollbarButtonIncHover,
  teScrollbarButtonIncDisabled,
  teScrollbarButtonIncPressed,
  teScrollbarButtonDecNormal,
  teScrollbarButtonDecHover,
  teScrollbarButtonDecDisabled,
  teScrollbarButtonDecPressed,
  teListBoxNormal,
  teListBoxDisabled,
  teListBoxItemNormal,
  teListBoxItemSelected
};

class TJWLSkinFactory {
 public:
  // Throw EJWLError "Unknown TJWLThemedControl value: %d" / "Unknown TJWLThemeElement value: %d".
  static std::string_view GetControlName(TJWLThemedControl control);
  static std::string_view GetElementName(TJWLThemeElement element);
  // Appends the nine control names.
  static void DefaultControls(std::vector<std::string>& list);
  // Appends the element names whose part before the first "." is the control's name (any case).
  static void DefaultElements(std::vector<std::string>& list, TJWLThemedControl control);
  static void DefaultElements(std::vector<std::string>& list, std::string_view controlName);
};
