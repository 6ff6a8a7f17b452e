// Labels and pictures: their records (older versions included), their defaults, their script
// properties and sub-objects; colour properties; and the tree-wide hooks: listing a subtree, moving it to
// another engine, and the mouse wheel.
#include "file_builder.h"
#include "gui_fixture.h"

#include "engine/graphics/jwlFontList.h"
#include "engine/gui/jwlGuiLabel.h"
#include "engine/gui/jwlGuiPictureControl.h"

#include <limits>

namespace {

using Strings = std::vector<std::string>;

// The values LabelRecord writes into a label record. The last three booleans reach the record only
// in the versions that carry them.
struct TLabelFields {
  std::string Caption;
  TJWLAlign Alignment;
  std::string FontName;
  uint32_t Color1, Color2;
  TVector2f Offset;
  bool AlignCenter, DropShadow, MultiLine;
};

// A label record as the format's table lays it out, fields of later versions left out when older.
std::vector<uint8_t> LabelRecord(uint32_t version, const TLabelFields& f) {
  TJWLWriter w;
  // The base record carries the version that the label's reader branches on, and the name "Title"
  // that the test reads back.
  WriteBaseRecord(w, TBaseRecord{.Version = version, .Name = "Title"});
  w.WriteString(f.Caption);
  w.WriteByte(f.Alignment);
  // The font part follows the caption and the alignment byte: font name, both colours and the two
  // offset components. The test reads them back through Font() in that order.
  WriteFontRecord(w, f.FontName, f.Color1, f.Color2, f.Offset);
  // These checks mirror the reader. AlignCenter exists from version 9, DropShadow from 76 and
  // MultiLine from 77. A version 8 record therefore ends right after the font part.
  if (version > 8) w.WriteBoolean(f.AlignCenter);
  if (version > 75) w.WriteBoolean(f.DropShadow);
  if (version > 76) w.WriteBoolean(f.MultiLine);
  w.WriteByte(0xEE);  // a marker after the record: the reader must stop right before it
  return w.Bytes();
}

using GuiStandard = TGuiTest;

// Each written value is the opposite of the label's default, so every field shows whether it was
// read. The versions sit on each side of every boundary: 8/9 for AlignCenter, 75/76 for
// DropShadow, 76/77 for MultiLine, plus the current RecordVersion.
TEST_F(GuiStandard, LabelRecordsReadTheirVersionedFieldsAndKeepTheDefaultsOfOlderVersions) {
  // Every written value differs from the default, so a field read by mistake shows.
  const TLabelFields written{"Hello", alRight, "arial8px", 0x80112233, 0x40445566, {1.5f, -2.5f}, false, true, false};
  for (const uint32_t version : {8u, 9u, 75u, 76u, 77u, TJWLControl::RecordVersion}) {
    SCOPED_TRACE("version " + std::to_string(version));
    const std::vector<uint8_t> bytes = LabelRecord(version, written);
    TJWLReader reader(bytes);
    TJWLLabel label(Engine);
    label.LoadFromStream(reader);
    // The marker is the next byte only if the reader took exactly this version's fields. Reading a
    // boolean that the version lacks would consume the 0xEE byte instead.
    EXPECT_EQ(reader.ReadByte(), 0xEE);
    EXPECT_EQ(label.Name(), "Title");
    EXPECT_EQ(label.Caption(), "Hello");
    // No locale is set here, so the localized caption is the caption itself.
    EXPECT_EQ(label.CaptionLocalized(), "Hello");
    EXPECT_EQ(label.Alignment(), alRight);
    EXPECT_EQ(label.Font().Name(), "arial8px");
    EXPECT_EQ(label.Font().Color1, 0x80112233u);
    EXPECT_EQ(label.Font().Color2, 0x40445566u);
    EXPECT_EQ(label.Font().Offset.X, 1.5f);
    EXPECT_EQ(label.Font().Offset.Y, -2.5f);
    // AlignCenter was written false and defaults to true. Version 8 shows true because the field
    // is not read; version 9 and later show false.
    EXPECT_EQ(label.AlignCenter(), version > 8 ? false : true);
    // DropShadow was written true and defaults to false. Version 75 shows false, and 76 and later
    // show true.
    EXPECT_EQ(label.DropShadow(), version > 75);
    // MultiLine was written false and defaults to true. Version 76 shows true, and 77 and later
    // show false.
    EXPECT_EQ(label.MultiLine(), version > 76 ? false : true);
  }
}

// A picture record is the base record followed by two strings: the image name, then the pattern
// name. Loading keeps both as names and resolves no image from them.
TEST_F(GuiStandard, PictureRecordsHoldTheImageAndPatternNamesAndReadUnresolved) {
  TJWLWriter w;
  WriteBaseRecord(w, TBaseRecord{.Version = 20, .Name = "Logo"});
  w.WriteString("icons");
  w.WriteString("star");
  const std::vector<uint8_t> bytes = w.Bytes();
  TJWLReader reader(bytes);
  TJWLPicture picture(Engine);
  picture.LoadFromStream(reader);
  EXPECT_EQ(picture.Icon().Image, "icons");
  EXPECT_EQ(picture.Icon().Pattern, "star");
  // No image is looked up at load time, so the resolved image stays null even though the name is
  // set.
  EXPECT_EQ(picture.Icon().ResolvedImage(), nullptr);

  // Saving, then loading into a second picture, must give an equal icon, so the writer's field
  // order matches the reader's.
  TJWLWriter again;
  picture.SaveToStream(again);
  TJWLReader back(again.Bytes());
  TJWLPicture copy(Engine);
  copy.LoadFromStream(back);
  EXPECT_EQ(copy.Icon(), picture.Icon());
}

// The factory names each new control after its class without the "TJWL" prefix, plus a counter
// kept per class: Label1, Label2, Picture1.
TEST_F(GuiStandard, NewLabelsAndPicturesTakeTheirDefaultNamesSizesAndCaption) {
  TJWLControl& first = *Engine.Factory().CreateControl("TJWLLabel", Engine, Root());
  // The class name is matched regardless of case, and this lower-case request still counts as the
  // second label.
  auto& second = dynamic_cast<TJWLLabel&>(*Engine.Factory().CreateControl("tjwllabel", Engine, Root()));
  TJWLControl& picture = *Engine.Factory().CreateControl("TJWLPicture", Engine, Root());
  EXPECT_EQ(first.Name(), "Label1");
  EXPECT_EQ(second.Name(), "Label2");
  // A new label's caption starts out equal to its name.
  EXPECT_EQ(second.Caption(), "Label2");
  EXPECT_EQ(second.Width(), 128);
  EXPECT_EQ(second.Height(), 16);
  EXPECT_TRUE(second.MultiLine());
  EXPECT_TRUE(second.AlignCenter());
  EXPECT_EQ(second.AScaleSemMultiLine(), -1);
  EXPECT_EQ(picture.Name(), "Picture1");
  EXPECT_EQ(picture.Width(), 32);
  // Neither takes the mouse: a hit passes through to what lies below.
  EXPECT_EQ(Engine.ComponentAt(5, 5), nullptr);
}

TEST_F(GuiStandard, LabelsShowTheTranslationOfTheirCaptionForTheLocale) {
  // Adds a language with the code "pt" and, in it, the tag HELLO translated as "Ola".
  Engine.Project().Translations.Add("Portugues", "pt").Add("HELLO", "Ola");
  auto& label = dynamic_cast<TJWLLabel&>(*Engine.Factory().CreateControl("TJWLLabel", Engine, Root()));
  label.SetCaption("HELLO");
  // Switching the locale changes what CaptionLocalized returns, without setting the caption again.
  Engine.SetLocale("pt");
  EXPECT_EQ(label.CaptionLocalized(), "Ola");
  // With the empty locale, no translation applies and the raw caption comes back.
  Engine.SetLocale("");
  EXPECT_EQ(label.CaptionLocalized(), "HELLO");
}

// A control with a colour its scripts may read and write.
class TTinted : public TJWLControl {
 public:
  // The class record that ClassInfo returns. Through it kTintedProperties is attached, which is
  // how scripts and the property helpers find Tint.
  static const TJWLControlClass Class;
  using TJWLControl::TJWLControl;
  const TJWLControlClass& ClassInfo() const override { return Class; }
  uint32_t Tint() const { return FTint; }
  void SetTint(uint32_t tint) { FTint = tint; }

 private:
  // Starts at the same value as the default declared for the property, so the first script read
  // prints 4278190080.
  uint32_t FTint = 0xFF000000;
};

// One colour property, bound to Tint and SetTint, with default 0xFF000000 and flags pfAll. The
// colour test below passes this entry straight to the property helpers.
const TJWLPropertyInfo kTintedProperties[] = {
    {"Tint", ptColor, &JWLGetter<TTinted, &TTinted::Tint>, &JWLSetter<TTinted, &TTinted::SetTint>, int64_t{0xFF000000},
     {}, {}, {}, pfAll},
};
// Gives the class name, the parent class record, the creation function and the property table.
const TJWLControlClass TTinted::Class = {"TTinted", &TJWLControl::Class, &JWLCreateControl<TTinted>,
                                         kTintedProperties};

// Title, Logo and Tinted are built as default member initializers before the constructor body
// runs, so the body can set their names and images. Init(false) comes last, after the names the
// scripts use are in place.
class GuiStandardLua : public TGuiTest {
 protected:
  GuiStandardLua() {
    Title.SetName("Title");
    Title.SetCaption("Score");
    Logo.SetName("Logo");
    Logo.Icon().SetImage("icons");
    Logo.Icon().SetPattern("star");
    Tinted.SetName("Tinted");
    Engine.Script().OnPrint = [this](TJWLScript&, const std::string& text) { Printed.push_back(text); };
    // The message without the chunk's name and line.
    Engine.Script().OnError = [this](TJWLScript&, const std::string& message) {
      // Lua prefixes a runtime error with the chunk name and line, as in [string "..."]:1:
      // message. Cutting after the five characters of "]:1: " keeps just the message, and a
      // message without that prefix is kept whole.
      const size_t at = message.find("]:1: ");
      Printed.push_back(at == std::string::npos ? message : message.substr(at + 5));
    };
    Engine.Init(false);
  }
  // Clears earlier output, so the result holds only what this chunk printed or raised.
  Strings Run(const std::string& text) {
    Printed.clear();
    Engine.Script().RunString(text);
    return Printed;
  }

  TJWLLabel& Title = dynamic_cast<TJWLLabel&>(*Engine.Factory().CreateControl("TJWLLabel", Engine, Root()));
  TJWLPicture& Logo = dynamic_cast<TJWLPicture&>(*Engine.Factory().CreateControl("TJWLPicture", Engine, Root()));
  // TTinted is created directly and handed to Root's control list. Add returns a reference to the
  // control that the list now owns.
  TTinted& Tinted = static_cast<TTinted&>(Root().Controls().Add(std::make_unique<TTinted>(Engine)));
  Strings Printed;
};

TEST_F(GuiStandardLua, CaptionAndTheFontObjectReadAndWriteTheLabel) {
  Title.Font().Color1 = 0xFF00FF00;
  Title.Font().Offset = {3, 4};
  // Colours print as unsigned decimals: 0xFF00FF00 is 4278255360. The offset components print as 3
  // and 4.
  EXPECT_EQ(Run("Print(Title.Caption, Title.Font.Color1, Title.Font.OffsetX, Title.Font.OffsetY)"),
            (Strings{"Score", "4278255360", "3", "4"}));
  // An empty result means no error was raised. The writes made through the local f must still land
  // on the label.
  EXPECT_EQ(Run("Title.Caption = 'Lives'; local f = Title.Font; f.Color2 = 255; f.OffsetY = 7; f.Name = 'arial8px'"),
            Strings{});
  EXPECT_EQ(Title.Caption(), "Lives");
  EXPECT_EQ(Title.CaptionLocalized(), "Lives");
  EXPECT_EQ(Title.Font().Color2, 255u);
  EXPECT_EQ(Title.Font().Offset.Y, 7);
  EXPECT_EQ(Title.Font().Name(), "arial8px");
  // The font object is the label's style, not a copy; it is read-only as a property of the label.
  EXPECT_EQ(Run("Print(Title.Font.Name)"), Strings{"arial8px"});
  // The Font property itself cannot be assigned. A field the font object does not expose is
  // reported under the dotted name Font.Size.
  EXPECT_EQ(Run("Title.Font = 1"), Strings{"Property \"Font\" is not scriptable."});
  EXPECT_EQ(Run("local x = Title.Font.Size"), Strings{"Property \"Font.Size\" is not scriptable."});
}

TEST_F(GuiStandardLua, TheImageObjectReadsAndWritesThePicturesNames) {
  // The picture's Icon appears to scripts as Image, with fields Image and Pattern.
  EXPECT_EQ(Run("Print(Logo.Image.Image, Logo.Image.Pattern)"), (Strings{"icons", "star"}));
  EXPECT_EQ(Run("Logo.Image.Pattern = 'moon'"), Strings{});
  // A write through the sub-object changes the picture's own Icon.
  EXPECT_EQ(Logo.Icon().Pattern, "moon");
  EXPECT_EQ(Run("Logo.Image = 'x'"), Strings{"Property \"Image\" is not scriptable."});
  EXPECT_EQ(Run("local x = Logo.Image.Width"), Strings{"Property \"Image.Width\" is not scriptable."});
}

TEST_F(GuiStandardLua, ColourPropertiesArePackedIntegersAndKeepTheirLow32Bits) {
  EXPECT_EQ(Run("Print(Tinted.Tint)"), Strings{"4278190080"});
  const struct {
    const char* Written;
    uint32_t Stored;
  } cases[] = {{"0x80FF0000", 0x80FF0000}, {"-1", 0xFFFFFFFF}, {"0", 0}, {"4294967296 + 5", 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(Run(std::string("Tinted.Tint = ") + c.Written), Strings{}) << c.Written;
    EXPECT_EQ(Tinted.Tint(), c.Stored) << c.Written;
  }
}

// Checking a value against the property does not wrap as a script write does. -1 and 0x100000000
// throw EJWLError, 0xFFFFFFFF passes, and the text form is 0x followed by eight upper-case hex
// digits.
TEST_F(GuiStandard, ColourValuesAreCheckedAndShownAsHex) {
  const TJWLPropertyInfo& tint = kTintedProperties[0];
  EXPECT_EQ(JWLPropertyText(tint, int64_t{0x80FF0010}), "0x80FF0010");
  EXPECT_EQ(std::get<int64_t>(JWLCheckedValue(tint, int64_t{0xFFFFFFFF})), 0xFFFFFFFF);
  EXPECT_THROW(JWLCheckedValue(tint, int64_t{-1}), EJWLError);
  EXPECT_THROW(JWLCheckedValue(tint, int64_t{0x100000000}), EJWLError);
}

// [SECTION] Tree-wide hooks

TEST_F(GuiStandard, ListControlsGivesTheSubtreeInTreeOrder) {
  TTestPanel& outer = Add<TTestPanel>(Root(), "TTestPanel", "Outer", 0, 0, 100, 100);
  Add(outer, "TJWLButton", "A", 0, 0, 10, 10);
  TTestPanel& inner = Add<TTestPanel>(outer, "TTestPanel", "Inner", 0, 0, 50, 50);
  Add(inner, "TJWLButton", "B", 0, 0, 10, 10);
  Add(outer, "TJWLButton", "C", 0, 0, 10, 10);
  std::vector<TJWLControl*> list;
  outer.ListControls(list);
  Strings names;
  for (const TJWLControl* c : list) names.push_back(c->Name());
  // The list is in preorder: a control comes before its children, and Inner's whole subtree (B)
  // comes before its next sibling C.
  EXPECT_EQ(names, (Strings{"Outer", "A", "Inner", "B", "C"}));
}

TEST_F(GuiStandard, ASubtreeMovedToAnotherEngineLivesThereAndTheOldEngineForgetsIt) {
  TTestPanel& panel = Add<TTestPanel>(Root(), "TTestPanel", "Panel", 0, 0, 100, 100);
  TTestButton& button = Add(panel, "TJWLButton", "Ok", 10, 10, 20, 20);
  // Hovering and pressing the button gives the old engine hover and focus references, which the
  // move must clear.
  Move(15, 15);
  Press(15, 15);
  ASSERT_EQ(Engine.Hover(), &button);
  ASSERT_EQ(Engine.Focused(), &button);

  TTestEngine other;
  // Remove hands ownership of the panel back to the caller; the old engine no longer holds it.
  std::unique_ptr<TJWLControl> moved = Root().Controls().Remove(panel);
  // Setting the engine on the panel reaches its children too, as the button's engine shows below.
  panel.SetEngine(other);
  TJWLControl& adopted = other.GetRoot().Controls().Add(std::move(moved));
  EXPECT_EQ(&adopted.Engine(), &other);
  EXPECT_EQ(&button.Engine(), &other);
  EXPECT_TRUE(other.IsLive(&button));
  EXPECT_FALSE(Engine.IsLive(&button));
  EXPECT_FALSE(Engine.IsLive(&panel));
  EXPECT_EQ(Engine.Hover(), nullptr);
  EXPECT_EQ(Engine.Focused(), nullptr);
  // No hover, focus or pressed reference is left pointing at a control that now belongs to the
  // other engine.
  EXPECT_EQ(Engine.Pressed(), nullptr);

  // Input now reaches it through its new engine, and freeing it there leaves nothing behind.
  other.HandleEvent(MakeMouseEvent(JWL_MOUSE_MOVED, 15, 15, 0));
  EXPECT_EQ(other.Hover(), &button);
  // Clearing the root frees the subtree, and the new engine drops its hover reference along with
  // it.
  other.GetRoot().Clear();
  EXPECT_EQ(other.Hover(), nullptr);
  EXPECT_FALSE(other.IsLive(&button));
}

TEST_F(GuiStandard, ALabelMovedToAnotherEngineFindsItsFontThere) {
  auto& label = dynamic_cast<TJWLLabel&>(*Engine.Factory().CreateControl("TJWLLabel", Engine, Root()));
  label.Font().SetName("Sample");
  EXPECT_EQ(label.Font().Font(), nullptr);  // this engine has no fonts
  TTestEngine other;
  TJWLFontList fonts;
  // The list owns the font, and the returned reference points at the stored one, which is what the
  // label must find.
  TJWLFont& sample = fonts.Add(std::make_unique<TJWLFont>());
  sample.Name = "Sample";
  other.SetFonts(&fonts);
  std::unique_ptr<TJWLControl> moved = Root().Controls().Remove(label);
  label.SetEngine(other);
  other.GetRoot().Controls().Add(std::move(moved));
  // The label resolves its font name again in the new engine's list.
  EXPECT_EQ(label.Font().Font(), &sample);
  // Frees the label while fonts still exists, since fonts, declared after other, is destroyed
  // before it at the end of the test.
  other.GetRoot().Clear();
}

// Takes the wheel when told to, and says so.
template <class TBase>
class TWheeled : public TBase {
 public:
  using TBase::TBase;
  // What mouseWheel returns, that is, whether this control takes the wheel and stops it going
  // further up.
  bool Takes = false;
  bool mouseWheel(const TJWLMouseEvent& e) override {
    // Records "<name> up" or "<name> down" in the test engine's Heard list. The cast holds only
    // when the control's engine is a TTestEngine.
    static_cast<TTestEngine&>(this->Engine()).Heard.push_back(this->Name() + (e.Event == JWL_MOUSE_WHEELUP ? " up" : " down"));
    return Takes;
  }
};

TEST_F(GuiStandard, TheWheelGoesToTheHoveredControlThenUpItsParentsUntilOneTakesIt) {
  auto& list = static_cast<TWheeled<TJWLContainer>&>(
      Root().Controls().Add(std::make_unique<TWheeled<TJWLContainer>>(Engine)));
  list.SetName("List");
  list.SetWidth(100);
  list.SetHeight(100);
  // Row is 50 by 20 at the list's origin, so the point (5, 5) lies on it and inside the 100 by 100
  // list.
  auto& row = static_cast<TWheeled<TJWLControl>&>(list.Controls().Add(std::make_unique<TWheeled<TJWLControl>>(Engine)));
  row.SetName("Row");
  row.SetWidth(50);
  row.SetHeight(20);
  list.Takes = true;
  Move(5, 5);
  ASSERT_EQ(Engine.Hover(), &row);
  const auto wheel = [&](TJWLEventType kind) { Engine.HandleEvent(MakeMouseEvent(kind, 5, 5, 0)); };

  // Row declines the wheel, so it passes up to List, which takes it. Root is never asked.
  wheel(JWL_MOUSE_WHEELDOWN);
  EXPECT_EQ(Heard(), (Strings{"Row down", "List down"}));
  row.Takes = true;
  wheel(JWL_MOUSE_WHEELUP);
  // Once Row takes the wheel, List is no longer asked.
  EXPECT_EQ(Heard(), Strings{"Row up"});
  // With SetTravaGuiTickCont set to 1, the wheel reaches no control at all.
  Engine.SetTravaGuiTickCont(1);
  wheel(JWL_MOUSE_WHEELUP);
  EXPECT_EQ(Heard(), Strings{});
  Engine.SetTravaGuiTickCont(0);
  Move(500, 500);  // nothing hovered: nobody hears the wheel
  // Drains anything heard before the wheel event, so the next check sees only the wheel.
  Heard();
  wheel(JWL_MOUSE_WHEELUP);
  EXPECT_EQ(Heard(), Strings{});
}

}  // namespace
