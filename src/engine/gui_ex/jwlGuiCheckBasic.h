// Check box and radio button drawn with flat colours.
#pragma once

#include "engine/gui/jwlGuiCheckbox.h"

// The flat look both share: a bordered box, filled inside while checked, the caption beside it.
struct TJWLFlatColors {
  uint32_t BackColor = 0x202020;
  uint32_t BorderColor = 0xC0C0C0;
  uint32_t HoverColor = 0x4060A0;
  void Draw(TJWLCheckbox& box) const;
};

class TJWLCheckBoxBasic : public TJWLCheckbox {
 public:
  static const TJWLControlClass Class;

  using TJWLCheckbox::TJWLCheckbox;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLFlatColors Colors;
  void Render() override { Colors.Draw(*this); }
};

// A click checks it and unchecks the radio buttons of its Group anywhere inside its parent.
class TJWLRadioButtonBasic : public TJWLCheckbox {
 public:
  static const TJWLControlClass Class;

  using TJWLCheckbox::TJWLCheckbox;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  int32_t Group() const { return FGroup; }
  void SetGroup(int32_t group) { FGroup = group; }

  TJWLFlatColors Colors;
  void Render() override { Colors.Draw(*this); }

 protected:
  void Clicked() override;

 private:
  int32_t FGroup = 0;
};
