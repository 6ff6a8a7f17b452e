// The text style and its binding.
#include "engine/gui/jwlGuiFont.h"

#include "engine/graphics/jwlFont.h"
#include "engine/graphics/jwlFontList.h"
#include "engine/graphics/jwlText.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/script/jwlScriptObject.h"
#include "engine/script/jwlScriptProperty.h"

#include <stdexcept>

TJWLGuiFont::TJWLGuiFont(TJWLControl* control) : FControl(control) {
  // With no font list or an empty one, FFont stays null and FName stays empty, so nothing draws
  // until SetName finds a font.
  if (!control) throw std::invalid_argument("Creating a gui font without a owning control is not allowed");
  const TJWLFontList* fonts = control->Engine().Fonts();
  if (fonts && fonts->Count() > 0) {
    FFont = &fonts->Items(0);
    FName = FFont->Name;
  }
}

void TJWLGuiFont::SetName(const std::string& name) {
  FName = name;
  // The name is kept even when no font is found; FFont then becomes null and drawing stops.
  FFont = FControl->Engine().SelectOrLoadFont(name);
}

namespace {

TColor4f Faded(uint32_t packed, float alpha) {
  // The packed color's own alpha is scaled by alpha. For example, A 200 at alpha 0.5 gives 200 /
  // 255 * 0.5, about 0.39.
  return Color4f(packed, static_cast<float>(GetAValue(packed)) / 255.0f * alpha);
}

}  // namespace

TRectf TJWLGuiFont::Moved(const TRectf& rect) const {
  // All four edges move by Offset, so the rectangle keeps its size.
  return Rectf(rect.Left + Offset.X, rect.Top + Offset.Y, rect.Right + Offset.X, rect.Bottom + Offset.Y);
}

void TJWLGuiFont::TextOut(const TRectf& rect, const std::string& text, TJWLTextAlign align, float alpha,
                          float scale) const {
  if (FFont) FFont->TextOut(Moved(rect), text, align, Faded(Color1, alpha), Faded(Color2, alpha), scale);
}

void TJWLGuiFont::WrapOut(const TRectf& rect, const std::string& text, TJWLAlign align, float alpha, float scale) const {
  if (FFont) FFont->WrapTextCenter(Moved(rect), text, align, Faded(Color1, alpha), Faded(Color2, alpha), -1, scale);
}

bool TJWLGuiFont::PushProperty(TJWLScriptProperty& prop) {
  const std::string& key = prop.Name();
  // Names are matched with JWLSameText. An unknown name returns false and pushes nothing.
  if (JWLSameText(key, "Name")) prop.pushString(FName);
  else if (JWLSameText(key, "Color1")) prop.pushInteger(Color1);
  else if (JWLSameText(key, "Color2")) prop.pushInteger(Color2);
  else if (JWLSameText(key, "OffsetX")) prop.pushNumber(Offset.X);
  else if (JWLSameText(key, "OffsetY")) prop.pushNumber(Offset.Y);
  else return false;
  return true;
}

bool TJWLGuiFont::ReadProperty(TJWLScriptProperty& prop) {
  const std::string& key = prop.Name();
  // Name goes through SetName, so setting it from a script also looks up and loads the font.
  if (JWLSameText(key, "Name")) SetName(prop.toString());
  else if (JWLSameText(key, "Color1")) Color1 = static_cast<uint32_t>(prop.toInteger());
  else if (JWLSameText(key, "Color2")) Color2 = static_cast<uint32_t>(prop.toInteger());
  else if (JWLSameText(key, "OffsetX")) Offset.X = static_cast<float>(prop.toNumber());
  else if (JWLSameText(key, "OffsetY")) Offset.Y = static_cast<float>(prop.toNumber());
  else return false;
  return true;
}

namespace {

constexpr const char* kPrefix = "Font.";

// Reads and writes from Lua are resolved against property names under the "Font." prefix.
int Index(lua_State* L) { return JWLIndexProperty(L, JWLCheckFont(L, 1), kPrefix); }

int NewIndex(lua_State* L) {
  JWLNewIndexProperty(L, JWLCheckFont(L, 1), kPrefix);
  // An assignment leaves no values on the Lua stack.
  return 0;
}

const TJWLScriptObjectKind kFont = {"TLuaFont", "this", &Index, &NewIndex, {}};

}  // namespace

void JWLPushFont(lua_State* L, TJWLGuiFont* font) { JWLPushScriptObject(L, kFont, font); }

TJWLGuiFont& JWLCheckFont(lua_State* L, int index) {
  return *static_cast<TJWLGuiFont*>(JWLCheckScriptObject(L, index, kFont));
}
