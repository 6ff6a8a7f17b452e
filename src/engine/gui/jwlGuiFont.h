// TJWLGuiFont: a control's text style (font by name, the two gradient colours, an offset), owned by the
// control and scriptable as its "Font" object.
#pragma once

#include "engine/graphics/jwlFontTypes.h"
#include "engine/graphics/jwlTypes.h"
#include "engine/script/Lua.h"
#include "engine/script/jwlScriptable.h"

#include <cstdint>
#include <string>

class TJWLControl;
class TJWLFont;

class TJWLGuiFont : public TJWLScriptable {
 public:
  // Takes the engine's first font, if it has any; throws "Creating a gui font without a owning control
  // is not allowed" without a control.
  explicit TJWLGuiFont(TJWLControl* control);

  TJWLControl& Control() const { return *FControl; }
  const std::string& Name() const { return FName; }
  // Stores the name and finds the font through the engine.
  void SetName(const std::string& name);
  // Finds the named font again, as after the control moved to another engine.
  void FindAgain() {
    if (!FName.empty()) SetName(FName);
  }
  TJWLFont* Font() const { return FFont; }
  uint32_t Color1 = 0xFFFFFFFF;  // top of the text gradient
  uint32_t Color2 = 0xFFFFFFFF;  // bottom
  TVector2f Offset;

  // The text in this style: moved by Offset, its colours faded by alpha; nothing without a font.
  void TextOut(const TRectf& rect, const std::string& text, TJWLTextAlign align, float alpha, float scale) const;
  // Word-wrapped and centred vertically in the rectangle, likewise.
  void WrapOut(const TRectf& rect, const std::string& text, TJWLAlign align, float alpha, float scale) const;

  bool PushProperty(TJWLScriptProperty& prop) override;
  bool ReadProperty(TJWLScriptProperty& prop) override;

 private:
  TRectf Moved(const TRectf& rect) const;

  TJWLControl* FControl;
  std::string FName;
  TJWLFont* FFont = nullptr;
};

// A null style is pushed as nil. Other keys than its fields throw "Property \"Font.<key>\" is not scriptable."
void JWLPushFont(lua_State* L, TJWLGuiFont* font);
// Throws "Malformed meta table for TLuaFont." for anything else.
TJWLGuiFont& JWLCheckFont(lua_State* L, int index);
