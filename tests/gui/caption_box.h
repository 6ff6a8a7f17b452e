// A control with a caption, standing in for buttons and labels in the translation tests.
#pragma once

#include "engine/gui/jwlGuiCaption.h"
#include "engine/gui/jwlGuiContainer.h"

#include <memory>
#include <string>

class TCaptionBox : public TJWLControl, public TJWLCaptioned {
 public:
  using TJWLControl::TJWLControl;
  void SetLocale(const std::string& locale) override { LocalizeCaption(Engine(), locale); }
};

// A new box under parent with the caption.
inline TCaptionBox& AddCaptionBox(TJWLContainer& parent, const std::string& caption) {
  auto& box = static_cast<TCaptionBox&>(parent.Controls().Add(std::make_unique<TCaptionBox>(parent.Engine())));
  box.SetCaption(caption);
  return box;
}

inline TJWLContainer& AddPanel(TJWLContainer& parent) {
  return static_cast<TJWLContainer&>(parent.Controls().Add(std::make_unique<TJWLContainer>(parent.Engine())));
}
