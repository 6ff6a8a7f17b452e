// TJWLEdit: one line of text typed through the platform's text input, with a caret and a selection.
#pragma once

#include "engine/gui/jwlGuiControl.h"
#include "engine/gui/jwlGuiEditText.h"
#include "engine/gui/jwlGuiFont.h"
#include "engine/gui/jwlGuiSkinObjects.h"

#include <memory>

class TJWLEdit : public TJWLControl {
 public:
  static const TJWLControlClass Class;

  explicit TJWLEdit(TJWLGuiEngine& engine);
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiFont& Font() const { return *FFont; }
  TJWLEditSkin& Skin() { return FSkin; }
  // Positions and lengths count characters; the caret is SelStart, 0 before the first one.
  const std::string& Text() const { return FText.Text(); }
  void SetText(const std::string& text);
  int32_t SelStart() const { return FText.SelStart(); }
  void SetSelStart(int32_t start) { FText.SetSelStart(start); }
  int32_t SelLength() const { return FText.SelLength(); }
  void SetSelLength(int32_t length) { FText.SetSelLength(length); }
  int32_t MaxLength() const { return FMaxLength; }
  // A positive limit cuts the text to it; 0 is unlimited.
  void SetMaxLength(int32_t maxLength);
  const std::string& OnChange() const { return FOnChange; }
  void SetOnChange(const std::string& function) { FOnChange = function; }
  bool OnlyASCII() const { return FOnlyASCII; }
  void SetOnlyASCII(bool on) { FOnlyASCII = on; }
  float Time() const { return FTime; }
  // Whether this frame takes the typed text.
  bool LendoTeclado() const { return FLendoTeclado; }

  std::string GetDefaultName() const override { return "Edit"; }
  void SetSkin(TJWLSkin* skin) override { FSkin.SetSkin(skin); }
  void SetEngine(TJWLGuiEngine& engine) override;
  void SetControlStates(TJWLControlStates states) override;
  void Update(float frameTime) override;
  void Render() override;
  void keyPressed(const TJWLKeyboardEvent& event) override;

 private:
  // Takes what the platform's buffer gained or lost since the edit last wrote it.
  void ReadTyped();
  // The platform's buffer holds the whole text again, so it keeps only appending and removing at its end.
  void WriteBack();
  void Changed(const std::string& before);

  TJWLEditText FText;
  int32_t FMaxLength = 0;
  std::string FOnChange;
  std::unique_ptr<TJWLGuiFont> FFont;
  TJWLEditSkin FSkin;
  float FTime = 0;
  bool FLendoTeclado = false;
  bool FOnlyASCII = true;
  // What the platform's buffer held after the edit last wrote or read it.
  std::string FBuffer;
};
