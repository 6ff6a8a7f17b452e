// TJWLComboBox: a text chosen from Items in a list that drops down below it.
#pragma once

#include "engine/gui/jwlGuiControl.h"
#include "engine/gui/jwlGuiFont.h"
#include "engine/gui/jwlGuiSkinObjects.h"

#include <memory>
#include <vector>

class TJWLComboBox : public TJWLControl {
 public:
  static const TJWLControlClass Class;

  explicit TJWLComboBox(TJWLGuiEngine& engine);
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiFont& Font() const { return *FFont; }
  TJWLComboBoxSkin& Skin() { return FSkin; }
  const std::string& Text() const { return FText; }
  void SetText(const std::string& text) { FText = text; }
  const std::string& OnChange() const { return FOnChange; }
  void SetOnChange(const std::string& function) { FOnChange = function; }
  std::vector<std::string>& Items() { return FItems; }
  bool DroppedDown() const { return FDroppedDown; }
  // While open the list takes the mouse before the controls it covers.
  void SetDroppedDown(bool dropped);
  // The open list below the control, one row of the control's height per item; screen coordinates.
  TRectf ListRect() const;

  std::string GetDefaultName() const override { return "Edit"; }
  void SetSkin(TJWLSkin* skin) override { FSkin.SetSkin(skin); }
  void SetEngine(TJWLGuiEngine& engine) override;
  bool PointInControl(float x, float y) const override;
  void Update(float frameTime) override;
  void Render() override;
  void RenderFront() override;
  void mousePressed(const TJWLMouseEvent& event) override;

 private:
  TRectf OwnRect() const;

  std::string FText;
  std::string FOnChange;
  std::vector<std::string> FItems;
  std::unique_ptr<TJWLGuiFont> FFont;
  TJWLComboBoxSkin FSkin;
  bool FDroppedDown = false;
};
