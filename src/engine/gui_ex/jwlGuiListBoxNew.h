// TJWLListBoxNew: a list box drawn from the patterns "listbox.normal" and "listbox.selected" of its image.
#pragma once

#include "engine/gui/jwlGuiListBox.h"
#include "engine/gui/jwlGuiPicture.h"

class TJWLListBoxNew : public TJWLListBox {
 public:
  static const TJWLControlClass Class;

  using TJWLListBox::TJWLListBox;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  // FImage is mutable, so this const getter can return a writable picture to the property helpers.
  TJWLGuiPicture& Image() const { return FImage; }
  uint8_t TextAlignment() const { return FTextAlignment; }
  void SetTextAlignment(uint8_t alignment) { FTextAlignment = alignment; }

 protected:
  // Both hooks draw patterns of Image through JWLDrawPattern.
  void RenderBackground(const TRectf& client, float alpha) override;
  void RenderSelection(const TRectf& row, float alpha) override;

 private:
  mutable TJWLGuiPicture FImage;
  uint8_t FTextAlignment = 0;
};
