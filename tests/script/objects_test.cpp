// [Script][Objects] The string-list and picture objects, property objects routed through a class's
// property list, and the checks that find the object behind a table.
#include "script_fixture.h"

#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlText.h"
#include "engine/script/jwlScriptPicture.h"
#include "engine/script/jwlScriptProperty.h"
#include "engine/script/jwlScriptStrings.h"

namespace {

// A picture reference as a picture control keeps it: image and pattern by name, resolved against a
// real image list when written.
class TTestPicture : public TJWLScriptable {
 public:
  // The image list is held by reference, so it must outlive the picture. The fixture declares
  // Images before Picture, so the list is built first.
  explicit TTestPicture(const TJWLImageList& images) : FImages(images) {}

  TJWLImage* Image() const { return FImage; }
  int PatternIndex() const { return FPatternIndex; }

  // Names match without regard to case. Any other name returns false, and the caller reports that
  // as not scriptable, as PictureErrors checks with "Image.Width".
  bool PushProperty(TJWLScriptProperty& prop) override {
    if (JWLSameText(prop.Name(), "Image"))
      prop.pushString(FImageName);
    else if (JWLSameText(prop.Name(), "Pattern"))
      prop.pushString(FPatternName);
    else
      return false;
    return true;
  }
  // Writing either field resolves both again, so changing the image also looks up the kept pattern
  // name in the new image.
  bool ReadProperty(TJWLScriptProperty& prop) override {
    if (JWLSameText(prop.Name(), "Image"))
      FImageName = prop.toString();
    else if (JWLSameText(prop.Name(), "Pattern"))
      FPatternName = prop.toString();
    else
      return false;
    Resolve();
    return true;
  }

 private:
  // An unknown image gives a null image and index -1. For example, with pattern 'blue' kept,
  // setting image 'cursor' finds no 'blue'; cursor has exactly one pattern, so the index becomes
  // 0. An unknown name in 'tiles', which has two patterns, stays -1.
  void Resolve() {
    FImage = FImages.Find(FImageName);
    FPatternIndex = FImage ? FImage->Patterns.IndexOf(FPatternName) : -1;
    if (FImage && FPatternIndex < 0 && FImage->Patterns.Count() == 1) FPatternIndex = 0;
  }

  const TJWLImageList& FImages;
  std::string FImageName, FPatternName;
  TJWLImage* FImage = nullptr;
  int FPatternIndex = -1;
};

// These wrappers are registered as Lua functions so that a script can hand any value to the
// checkers and see their error text.
int CheckPicture(lua_State* L) {
  JWLCheckPicture(L, 1);
  return 0;
}

int CheckStrings(lua_State* L) {
  JWLCheckStrings(L, 1);
  return 0;
}

class TObjectsTest : public TScriptFixture {
 protected:
  void SetUp() override {
    // 'tiles' gets two patterns (red at 0, blue at 1) and 'cursor' gets one, so both the name
    // lookup and the single-pattern fallback can be exercised.
    TJWLImage& tiles = Images.Add("tiles");
    tiles.Patterns.Add("red", 0, 0, 8, 8);
    tiles.Patterns.Add("blue", 8, 0, 8, 8);
    Images.Add("cursor").Patterns.Add("arrow", 0, 0, 4, 4);
    JWLPushStrings(L, &Items);
    SetGlobal("Items");
    JWLPushPicture(L, &Picture);
    SetGlobal("Pic");
    PushGauge(L, &Gauge);
    SetGlobal("Gauge");
    Script.RegisterFunction("CheckPicture", &CheckPicture);
    Script.RegisterFunction("CheckStrings", &CheckStrings);
  }

  std::vector<std::string> Items;
  TJWLImageList Images;
  TTestPicture Picture{Images};
  TTestGauge Gauge;
};

// [SECTION] String lists

TEST_F(TObjectsTest, StringListOfAnEmptyListBox) {
  // A missing index or an unknown field reads as nil, and Count is matched in any case.
  Run("Print(Items[0], Items.Count, Items.count, Items.Other)");
  EXPECT_EQ(Printed, (std::vector<std::string>{"nil", "0", "0", "nil"}));
}

TEST_F(TObjectsTest, StringListMethodsEditTheList) {
  // Insert places an item before a zero-based position, and the count itself appends. Trace: a b
  // c, then a x b c, then position 4 equals the count, giving a x b c end.
  Run("Items:Add('a', 'b', 'c')  Items:Insert(1, 'x')  Items:Insert(4, 'end')");
  EXPECT_EQ(Items, (std::vector<std::string>{"a", "x", "b", "c", "end"}));
  // From a x b c end, the two zeros remove a and then x, after which position 2 names end in b c
  // end.
  Run("Items:Delete(-1, 0, 0, 2)");  // each position counts after the deletions before it
  EXPECT_EQ(Items, (std::vector<std::string>{"b", "c"}));
  // Items[1.5] reads index 1. A negative or past-the-end index reads nil. IndexOf returns one
  // result per argument, with -1 for a string that is not found.
  Run("Print(Items[0], Items[1], Items[2], Items[-1], Items[1.5], Items.Count, Items:IndexOf('c', 'zz', 'b'))");
  EXPECT_EQ(Printed, (std::vector<std::string>{"b", "c", "nil", "nil", "c", "2", "1", "-1", "0"}));
  // Writing Count, an index or a new field leaves the list unchanged, and the run still succeeds.
  Run("Items.Count = 9  Items[0] = 'changed'  Items.Extra = Print");
  EXPECT_EQ(Items, (std::vector<std::string>{"b", "c"}));
  Run("Items:Clear()");
  EXPECT_TRUE(Items.empty());
}

// Text crosses into Lua through an 8-bit code page. Characters it can hold round-trip, and each of
// the two characters it lacks comes back as one '?'.
TEST_F(TObjectsTest, StringListTextCrossesInTheEightBitCodePage) {
  Items = {"Grüße €", "日本"};
  Run("Print(Items[0], Items[1]) Items:Add('Café')");
  EXPECT_EQ(Printed, (std::vector<std::string>{"Grüße €", "??"}));
  EXPECT_EQ(Items.back(), "Café");
}

// Insert accepts positions 0..Count and Delete accepts 0..Count-1. Calling with '.' instead of ':'
// passes the wrong first argument, so the object check reports a malformed metatable, as it does
// for another object kind such as Pic or Gauge.
TEST_F(TObjectsTest, StringListErrors) {
  Items = {"a"};
  ExpectErrors({
      {"Items:Insert(2, 'x')", "List index out of bounds (2)"},
      {"Items:Insert(-1, 'x')", "List index out of bounds (-1)"},
      {"Items:Delete(1)", "List index out of bounds (1)"},
      {"Items:Add(nil)", "bad argument #1 to 'Add' (string expected, got nil)"},
      {"Items.Add({}, 'x')", "Malformed meta table for TLuaStrings."},
      {"Items.Clear()", "Malformed meta table for TLuaStrings."},
      {"Items.IndexOf(Pic, 'a')", "Malformed meta table for TLuaStrings."},
      {"CheckStrings(Gauge)", "Malformed meta table for TLuaStrings."},
  });
  // None of the failing calls may have changed the list.
  EXPECT_EQ(Items, std::vector<std::string>{"a"});
}

// Pushing the same list twice gives two distinct tables that compare unequal yet read the same
// list. Pushing a null list or a null picture pushes nil.
TEST_F(TObjectsTest, EveryPushIsAFreshTable) {
  JWLPushStrings(L, &Items);
  SetGlobal("Again");
  JWLPushStrings(L, nullptr);
  SetGlobal("NoList");
  JWLPushPicture(L, nullptr);
  SetGlobal("NoPicture");
  Items = {"a"};
  Run("Print(Items == Again, Items.Count == Again.Count, NoList, NoPicture)");
  EXPECT_EQ(Printed, (std::vector<std::string>{"false", "true", "nil", "nil"}));
}

// [SECTION] Pictures

TEST_F(TObjectsTest, PictureFieldsAreItsImageAndPattern) {
  // Fields match without regard to case, but the name is kept as written, so 'TILES' prints back
  // unchanged while still resolving to the 'tiles' image.
  Run("Pic.Image = 'TILES'  Pic.Pattern = 'blue'  Print(Pic.Image, Pic.pattern)");
  EXPECT_EQ(Printed, (std::vector<std::string>{"TILES", "blue"}));
  EXPECT_EQ(Picture.Image(), Images.Find("tiles"));
  // Blue was the second pattern added to tiles, so its index is 1.
  EXPECT_EQ(Picture.PatternIndex(), 1);
  Run("Pic.Image = 'cursor'");  // its only pattern stands in for a name it lacks
  EXPECT_EQ(Picture.PatternIndex(), 0);
}

// Picture errors prefix the field name with "Image.". A check on anything other than a picture
// table fails with the same message.
TEST_F(TObjectsTest, PictureErrors) {
  ExpectErrors({
      {"Print(Pic.Width)", "Property \"Image.Width\" is not scriptable."},
      {"Pic.Alpha = 1", "Property \"Image.Alpha\" is not scriptable."},
      {"CheckPicture(Items)", "Malformed meta table for TLuaImage."},
      {"CheckPicture({})", "Malformed meta table for TLuaImage."},
      {"CheckPicture(5)", "Malformed meta table for TLuaImage."},
      // Another kind whose metatable holds "this" as well is still not a picture.
      {"CheckPicture(Gauge)", "Malformed meta table for TLuaImage."},
  });
}

// [SECTION] Property objects walking a class's property list

TEST_F(TObjectsTest, PropertiesReadThroughThePropertyList) {
  // Reads walk the gauge's property list by name in any case. Mode reads as its word, and
  // ClassName reads even though it has no setter.
  Run("Print(Gauge.Level, Gauge.speed, Gauge.VISIBLE, Gauge.Caption, Gauge.Mode, Gauge.ClassName)");
  EXPECT_EQ(Printed, (std::vector<std::string>{"50", "1.5", "true", "Gauge", "Slow", "Gauge"}));
}

TEST_F(TObjectsTest, PropertiesWriteThroughTheSetters) {
  // 99.9 truncates to 99 and the string '2.25' converts to a number. nil sets Visible to false,
  // and 'FAST' matches the second word, so Mode becomes 1.
  Run("Gauge.Level = 99.9  Gauge.Speed = '2.25'  Gauge.Visible = nil  Gauge.Caption = 'Já'  Gauge.mode = 'FAST'");
  EXPECT_EQ(Gauge.Level(), 99);
  EXPECT_EQ(Gauge.Speed, 2.25);
  EXPECT_FALSE(Gauge.Visible);
  EXPECT_EQ(Gauge.Caption, "Já");
  EXPECT_EQ(Gauge.Mode, 1);
  Run("Gauge.Visible = 0");  // Lua's truth: 0 is true
  EXPECT_TRUE(Gauge.Visible);
}

TEST_F(TObjectsTest, PropertyErrors) {
  // SaveCount lacks tfScriptable, ClassName has no setter and Handler is not in the list, so each
  // reports not scriptable. The setter's exception and the unknown word surface with their own
  // messages, and 1/0 converts to the largest int64, which is out of range.
  ExpectErrors({
      {"Print(Gauge.Missing)", "Property \"Missing\" is not scriptable."},
      {"Print(Gauge.SaveCount)", "Property \"SaveCount\" is not scriptable."},  // stored, not scriptable
      {"Gauge.ClassName = 'x'", "Property \"ClassName\" is not scriptable."},    // read-only
      {"Gauge.Handler = 1", "Property \"Handler\" is not scriptable."},
      {"Gauge.Level = -1", "Level out of range"},
      {"Gauge.Level = 1/0", "Level out of range"},
      {"Gauge.Mode = 'Warp'", "\"Warp\" is not a Mode"},
  });
  // Level keeps its default of 50 because SetLevel throws before it assigns.
  EXPECT_EQ(Gauge.Level(), 50);
}

}  // namespace
