// The hand-written GUI files.
#include "file_builder.h"

#include "engine/graphics/jwlText.h"

// Writes the base control's fields in a fixed order, with two version gates. Version 11 writes
// neither the scale pair nor the pivot block. Version 40 writes the scale pair but no pivot.
// Version 41 and above write both. NameSize sets the character width of the name only.
void WriteBaseRecord(TJWLWriter& w, const TBaseRecord& r) {
  w.WriteIdent("JWLGUI");
  w.WriteCardinal(r.Version);
  w.WriteString(r.Name, r.NameSize);
  w.WriteString("hint");
  w.WriteInteger(77);                 // Tag
  w.WriteBoolean(true);               // Visible
  w.WriteBoolean(true);               // Enabled
  // The bounds go out in the order Left, Top, Width, Height; the reader's field order depends on
  // this loop's order.
  for (float v : {r.Left, r.Top, r.Width, r.Height}) w.WriteSingle(v);
  w.WriteSingle(0);                   // Rotation
  w.WriteSingle(1);                   // Scale
  if (r.Version > 11) {
    w.WriteSingle(r.ScaleX);
    w.WriteSingle(r.ScaleY);
  }
  w.WriteSingle(1);                   // Alpha
  w.WriteByte(5);                     // Anchor
  // The centre is half the size, so the default 30 by 40 record writes 15 and 20.
  w.WriteSingle(r.Width / 2);         // Center
  w.WriteSingle(r.Height / 2);
  // The read-back test expects the fourth name, "OnUp", as the release handler, so these four must
  // keep this order.
  for (const char* handler : {"OnIn", "OnOut", "OnDown", "OnUp"}) w.WriteString(handler);
  w.WriteInteger(0);                  // local polygon
  w.WriteInteger(0);                  // world polygon
  // After the pivot X and Y comes a false flag. The read-back test expects Pivot().Center to be
  // true only when this block is missing.
  if (r.Version > 40) {
    w.WriteInteger(r.PivotX);
    w.WriteInteger(r.PivotY);
    w.WriteBoolean(false);
  }
}

// Writes the five fields in the order of its parameters, with no ident or version ahead of them.
void WriteFontRecord(TJWLWriter& w, const std::string& name, uint32_t color1, uint32_t color2, TVector2f offset) {
  w.WriteString(name);
  w.WriteCardinal(color1);
  w.WriteCardinal(color2);
  w.WriteSingle(offset.X);
  w.WriteSingle(offset.Y);
}

// Writes the count, then each record preceded by its class name as an ANSI string. An empty vector
// writes only a count of 0.
void WriteControls(TJWLWriter& w, const std::vector<TBaseRecord>& records) {
  w.WriteCardinal(static_cast<uint32_t>(records.size()));
  for (const TBaseRecord& r : records) {
    w.WriteString("TJWLControl", csAnsi);
    WriteBaseRecord(w, r);
  }
}

void WriteContainerPart(TJWLWriter& w) {
  for (int32_t margin : {1, 2, 3, 4}) w.WriteInteger(margin);
  WriteControls(w, {});
}

// Up to version 93 the window part ends with three skin names; from version 94 it stops after
// "WinClosed".
void WriteWindowPart(TJWLWriter& w, uint32_t version) {
  WriteContainerPart(w);
  w.WriteBoolean(true);  // Movable
  w.WriteBoolean(true);  // Resizable
  w.WriteString("WinShown");
  w.WriteString("WinClosed");
  if (version <= 93)
    for (const char* element : {"Old.Normal", "Old.Hover", "Old.Disabled"}) w.WriteString(element);
}

// Each version gate adds fields: above 2 the default path, above 3 one image-load entry, and from
// 5 one more integer. The Controls callback writes the control list between the script and the
// action list.
std::vector<uint8_t> ProjectBytes(const TProjectFile& file) {
  TJWLWriter w;
  w.WriteIdent("JWLGUI");
  w.WriteCardinal(file.Version);
  if (file.Version > 2) w.WriteString("gui\\default");
  if (file.Version > 3) {
    w.WriteCardinal(1);
    w.WriteString("logo", csAnsi);
    w.WriteString("images/logo.png", csAnsi);
    w.WriteInteger(1);
    // The read-back test expects a load behaviour of 0 when this integer is present and 1 when
    // only the one before it is.
    if (file.Version >= 5) w.WriteInteger(0);
  }
  w.WriteString("Menu");
  w.WriteString("Author");
  w.WriteString("1.0");
  w.WriteInteger(1024);
  w.WriteInteger(768);
  w.WriteString("x = 1");
  file.Controls(w);
  w.WriteCardinal(1);  // one action
  for (const char* s : {"act", "Caption", "Hint", "Cat"}) w.WriteString(s);
  w.WriteBoolean(true);
  w.WriteString("y = 2");
  w.WriteString("icons");
  w.WriteString("play");
  // Seven UTF-16 characters plus two zero bytes make 16 bytes, the same length as the 'x'
  // replacement below. Clearing LangIdent therefore spoils the ident without shifting the fields
  // after it.
  const std::string lang = JWLUtf8ToUtf16("JWLLANG") + std::string(2, '\0');
  w.WriteIdent(file.LangIdent ? lang : std::string(16, 'x'));
  w.WriteCardinal(1);
  w.WriteCardinal(1);  // one language
  // The ident appears again here; LangIdent only spoils the first copy.
  w.WriteIdent(lang);
  w.WriteCardinal(1);
  w.WriteString("English");
  w.WriteString("en");
  w.WriteCardinal(1);
  w.WriteString("HELLO", csAnsi);
  w.WriteString("Hello");
  w.WriteString("cursors");  // cursor picture
  w.WriteString("arrow");
  return w.TakeBytes();
}
