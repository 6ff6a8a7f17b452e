// GUI files: every control record and whole projects round trip, older versions read, bad files are
// refused whole.
#include "file_builder.h"
#include "gui_fixture.h"

#include "engine/gui/jwlGuiLabel.h"

#include <filesystem>


namespace {

// A value unlike the property's default and inside its range.
TJWLPropertyValue Probe(const TJWLPropertyInfo& info) {
  // Builds a test value for each property type. An integer with Maximum 100 gives 99, and a byte
  // with Maximum 100 gives 94. Without a maximum they give -123456 and 201. A boolean is the
  // opposite of its default.
  switch (info.Type) {
    case ptBoolean: return !std::get<bool>(info.Default);
    case ptInteger: return int64_t{info.Maximum ? static_cast<int64_t>(*info.Maximum) - 1 : -123456};
    case ptByte: return int64_t{info.Maximum ? static_cast<int64_t>(*info.Maximum) - 6 : 201};
    case ptWord: return int64_t{0x4802};
    case ptSingle: return 12.75;
    // A collection's text form: one item per line.
    case ptString: return info.ReadRecord ? "7 Probe\n9 " + std::string(info.Name) + "\n" : "Probe_" + std::string(info.Name);
    // Picks the last word: three words give index 2.
    case ptEnumeration: return static_cast<int64_t>(info.Words.size() - 1);
    case ptColor: return int64_t{0x80FF2010};
    case ptObject: break;
  }
  // ptObject leaves the switch and gets a default-constructed value.
  return {};
}

// Collects the stored properties of the class and of every class in its lineage. The pointers
// point into the class tables, so they stay valid after the control goes.
std::vector<const TJWLPropertyInfo*> StoredProperties(const TJWLControl& c) {
  std::vector<const TJWLPropertyInfo*> stored;
  for (const TJWLControlClass* cls : c.ClassInfo().Lineage())
    for (const TJWLPropertyInfo& info : cls->Properties)
      if (info.Flags & pfStored) stored.push_back(&info);
  return stored;
}

using GuiFile = TGuiTest;

TEST_F(GuiFile, EveryRegisteredClassRoundTripsFieldByField) {
  for (const TJWLControlClass* cls : Engine.Factory().List()) {
    SCOPED_TRACE(std::string(cls->Name));
    // Made from the entry itself: a stand-in may share the class's name.
    const auto create = [&] { return &Root().Controls().Add(cls->Create(Engine)); };
    TJWLControl& original = *create();
    // Every stored property is set before the save, so a field that is saved or loaded out of
    // order shows up as a mismatch below.
    for (const TJWLPropertyInfo* info : StoredProperties(original)) JWLAssignProperty(original, *info, Probe(*info));
    original.LocalPolygon().CreateCircle(5, 8);
    original.Transform();
    // The fields go in as X, Center, Y, so the checks below expect X 3, Y 4 and Center false.
    original.Pivot() = {3, false, 4};
    if (auto* container = dynamic_cast<TJWLContainer*>(&original))
      Engine.Factory().CreateControl("TJWLButton", Engine, *container)->SetName("Child");
    TJWLWriter writer;
    original.SaveToStream(writer);

    TJWLControl& copy = *create();
    TJWLReader reader(writer.Bytes());
    copy.LoadFromStream(reader);
    // The reader must end exactly where the save ended; a field left unread or read twice would
    // fail here.
    EXPECT_TRUE(reader.AtEnd());
    for (const TJWLPropertyInfo* info : StoredProperties(original))
      EXPECT_EQ(info->Get(copy), info->Get(original)) << info->Name;
    EXPECT_EQ(copy.LocalPolygon().Points().size(), 5u);
    EXPECT_EQ(copy.Pivot().X, 3);
    EXPECT_EQ(copy.Pivot().Y, 4);
    EXPECT_FALSE(copy.Pivot().Center);
    if (auto* container = dynamic_cast<TJWLContainer*>(&copy)) {
      ASSERT_EQ(container->Controls().Count(), 1u);
      EXPECT_EQ(container->Controls()[0].Name(), "Child");
    }
  }
}

// The project carries a value for every section. One control is marked unsaveable, and the test
// checks that the loaded project leaves it out.
TEST_F(GuiFile, AWholeProjectRoundTripsAndUnsaveableControlsStayOut) {
  TJWLGuiProject& p = Engine.Project();
  p.Name = "Main";
  p.Author = "Kestrune";
  p.Version = "2";
  p.SetWidth(1024);
  p.SetHeight(768);
  p.Script = "function OnPlay(s) return 1 end";
  p.GuiDefaultPath = "data\\gui\\";
  p.ImagesControlLoading.Items() = {{1, "images/a.png", "a", 0}, {0, "images/b.png", "b", 1}};
  TJWLAction& play = p.Actions.Add();
  play.Name = play.Caption = "Play";
  play.Hint = "Start";
  play.Category = "Game";
  play.Enabled = false;
  play.Script = "OnPlay()";
  play.Icon = {"icons", "play"};
  auto& english = p.Translations.Add("English", "en");
  english.Add("PLAY", "Play");
  english.Add("QUIT", "Quit");
  p.Translations.Add("Deutsch", "de");
  p.Cursor = {"cursors", "hand"};
  auto& panel = Add<TTestPanel>(Root(), "TTestPanel", "Panel", 10, 10, 300, 200);
  panel.SetMarginLeft(4);
  // The caption's non-ASCII letter checks that wide strings keep their characters.
  Add(panel, "TJWLButton", "Play", 5, 5, 100, 30).SetCaption("Play é");
  Add(Root(), "TJWLButton", "Scratch", 0, 0, 10, 10).SetSaveable(false);
  const std::vector<uint8_t> bytes = p.SaveToBytes();

  TTestEngine other;
  ASSERT_TRUE(other.LoadFromBytes(bytes, "main.jwlgui"));
  TJWLGuiProject& q = other.Project();
  EXPECT_EQ(q.Name, "Main");
  EXPECT_EQ(q.Author, "Kestrune");
  EXPECT_EQ(q.Version, "2");
  EXPECT_EQ(q.Width(), 1024);
  EXPECT_EQ(q.Script, p.Script);
  EXPECT_EQ(q.OriginalScript, p.Script);
  EXPECT_EQ(q.GuiDefaultPath, p.GuiDefaultPath);
  EXPECT_EQ(q.ImagesControlLoading.Items(), p.ImagesControlLoading.Items());
  EXPECT_EQ(q.Actions, p.Actions);
  EXPECT_EQ(q.Translations, p.Translations);
  EXPECT_EQ(q.Cursor, p.Cursor);
  // Only Panel is expected at the root; Scratch was not saved.
  ASSERT_EQ(q.Root().Controls().Count(), 1u);
  EXPECT_EQ(static_cast<TTestButton*>(q.Root().ComponentByPath("Panel.Play"))->Caption(), "Play é");
  EXPECT_EQ(q.Root().ComponentByName("Scratch"), nullptr);
  // Saved again, the loaded project gives the same bytes.
  EXPECT_EQ(q.SaveToBytes(), bytes);
}

struct TVersionCase {
  uint32_t FileVersion;
  uint32_t RecordVersion;
};

TEST_F(GuiFile, OlderFileAndRecordVersionsRead) {
  // Each pair crosses a gate. File 1 has no path or images; record 11 has no scale. File 3 with
  // record 40 has a path and a scale but no pivot. File 4 with record 41 has images without the
  // extra integer, plus a pivot. Record 12 has a scale but no pivot, and 5 with 97 has everything.
  for (const TVersionCase c : {TVersionCase{1, 11}, {3, 40}, {4, 41}, {5, 12}, {5, 97}}) {
    SCOPED_TRACE("file " + std::to_string(c.FileVersion) + " record " + std::to_string(c.RecordVersion));
    TProjectFile file{.Version = c.FileVersion};
    file.Controls = [&](TJWLWriter& w) {
      // One wide name and one ANSI name, so both name widths are read at each version.
      WriteControls(w, {TBaseRecord{.Version = c.RecordVersion, .Name = "Wide"},
                        TBaseRecord{.Version = c.RecordVersion, .Name = "Narrow", .NameSize = csAnsi}});
    };
    TTestEngine engine;
    ASSERT_TRUE(engine.LoadFromBytes(ProjectBytes(file), "old.jwlgui"));
    TJWLGuiProject& p = engine.Project();
    EXPECT_EQ(p.GuiDefaultPath, c.FileVersion > 2 ? "gui\\default" : "");
    if (c.FileVersion > 3) {
      ASSERT_EQ(p.ImagesControlLoading.Items().size(), 1u);
      EXPECT_EQ(p.ImagesControlLoading.Items()[0].DefaultLoadBehavior, c.FileVersion >= 5 ? 0 : 1);
    } else {
      EXPECT_TRUE(p.ImagesControlLoading.Items().empty());
    }
    TJWLControl* wide = p.Root().ComponentByName("Wide");
    ASSERT_NE(wide, nullptr);
    ASSERT_NE(p.Root().ComponentByName("Narrow"), nullptr);
    EXPECT_EQ(wide->HeaderVersion(), c.RecordVersion);
    EXPECT_EQ(wide->ScaleX(), c.RecordVersion > 11 ? 2 : 1);
    EXPECT_EQ(wide->ScaleY(), c.RecordVersion > 11 ? 3 : 1);
    EXPECT_EQ(wide->Pivot().X, c.RecordVersion > 40 ? 5 : 0);
    EXPECT_EQ(wide->Pivot().Center, c.RecordVersion <= 40);
    EXPECT_EQ(wide->Hint(), "hint");
    EXPECT_EQ(wide->Tag(), 77);
    EXPECT_EQ(wide->OnMouseEvent(TJWLControl::meReleased), "OnUp");
    ASSERT_EQ(p.Translations.Count(), 1);
    EXPECT_EQ(p.Translations[0][0].Text, "Hello");
  }
}

std::vector<uint8_t> WithControls(std::function<void(TJWLWriter&)> controls) {
  TProjectFile file;
  file.Controls = std::move(controls);
  return ProjectBytes(file);
}

TEST_F(GuiFile, BadFilesAreRefusedWithTheirReasonAndLeaveTheProjectAsItWas) {
  const struct {
    const char* What;
    std::vector<uint8_t> Bytes;
    std::string Message;
  } cases[] = {
      {"unknown class", WithControls([](TJWLWriter& w) {
         // The first record is valid, yet the failed load must still leave the root holding only
         // Keep.
         w.WriteCardinal(2);
         w.WriteString("TJWLControl", csAnsi);
         WriteBaseRecord(w, {});
         w.WriteString("TNoSuchControl", csAnsi);
         WriteBaseRecord(w, {});
       }),
       "Failed to create control\rUnregistered controll class: TNoSuchControl"},
      {"newer record", WithControls([](TJWLWriter& w) { WriteControls(w, {TBaseRecord{.Version = 98}}); }),
       "Gui File version missmatch [File: 98 Code: 97]."},
      {"newer file", ProjectBytes({.Version = 6}), "Gui File version missmatch [File: 6 Code: 5]."},
      {"impossible count", WithControls([](TJWLWriter& w) { w.WriteCardinal(0x7FFFFFF0); }), "control count"},
      {"bad record ident", WithControls([](TJWLWriter& w) {
         w.WriteCardinal(1);
         w.WriteString("TJWLControl", csAnsi);
         w.WriteIdent("JWLGUX");
         w.WriteCardinal(97);
       }),
       "Not a valid Jewel Gui File."},
      {"bad name", WithControls([](TJWLWriter& w) { WriteControls(w, {TBaseRecord{.Name = "9lives"}}); }),
       "9lives is not a valid name for the control."},
      {"translations without ident", ProjectBytes({.LangIdent = false}), "Not a valid Jewel Translation."},
      {"string past the end", {'J', 'W', 'L', 'G', 'U', 'I', 5, 0, 0, 0, 'J', 'W', 'L', 'S', 'T', 'R', 2, 40, 0, 'a'},
       "Stream read errror: String length larger then stream length"},
      {"unknown string type", {'J', 'W', 'L', 'G', 'U', 'I', 5, 0, 0, 0, 'J', 'W', 'L', 'S', 'T', 'R', 3, 0, 0},
       "Unknown string type"},
  };
  // The control and script set here are checked after every case, which shows that no failed load
  // changes the project.
  Add(Root(), "TJWLButton", "Keep", 0, 0, 10, 10);
  TJWLControl* keep = Engine.ComponentByName("Keep");
  Engine.Project().Script = "kept = true";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TGuiLog log;
    EXPECT_FALSE(Engine.LoadFromBytes(c.Bytes, "gui/broken.jwlgui"));
    EXPECT_NE(log.Text().find("gui/broken.jwlgui"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find(c.Message), std::string::npos) << log.Text();
    EXPECT_EQ(Root().Controls().Count(), 1u);
    EXPECT_EQ(Engine.ComponentByName("Keep"), keep);
    EXPECT_EQ(Engine.Project().Script, "kept = true");
  }
}

// The full file loads in a separate engine. Then every shorter prefix, from 0 bytes up to one byte
// short, must fail. The last check shows that no failed attempt left a control behind.
TEST_F(GuiFile, EveryTruncationOfAGoodFileIsRefused) {
  const std::vector<uint8_t> bytes = ProjectBytes({});
  ASSERT_TRUE(TTestEngine().LoadFromBytes(bytes, "whole.jwlgui"));
  TGuiLog log;
  for (size_t size = 0; size < bytes.size(); ++size)
    EXPECT_FALSE(Engine.LoadFromBytes(std::span(bytes).first(size), "cut.jwlgui")) << size;
  EXPECT_TRUE(Root().Controls().Count() == 0);
}

// Loading with false merges. The script becomes "a = 1", "\r", then "x = 1", and the added control
// is unsaveable. The file saved afterwards holds only "a = 1" and the one own control.
TEST_F(GuiFile, MergingAddsUnsaveableControlsAndAppendsTheScript) {
  Engine.Project().Script = "a = 1";
  Engine.Project().OriginalScript = "a = 1";
  Add(Root(), "TJWLButton", "Own", 0, 0, 10, 10);
  ASSERT_TRUE(Engine.LoadFromBytes(ProjectBytes({}), "extra.jwlgui", false));
  EXPECT_EQ(Engine.Project().Script, "a = 1\rx = 1");
  ASSERT_EQ(Root().Controls().Count(), 2u);
  EXPECT_FALSE(Root().Controls()[1].Saveable());
  TTestEngine other;
  ASSERT_TRUE(other.LoadFromBytes(Engine.Project().SaveToBytes(true), "saved.jwlgui"));
  EXPECT_EQ(other.Project().Script, "a = 1");
  EXPECT_EQ(other.GetRoot().Controls().Count(), 1u);
}

// A screen finds the windows it adds from other files by their names; their captions stay as written.
TEST_F(GuiFile, MergedControlsKeepTheirNamesAndCaptions) {
  // The merged window keeps the name "formOptions" instead of getting a new one; the root then
  // holds Window1, formOptions and Title.
  Add<TJWLControl>(Root(), "TJWLWindow", "Window1", 0, 0, 10, 10);  // the name a new window would be given
  TTestEngine other;
  TJWLControl* window = other.Factory().CreateControl("TJWLWindow", other, other.GetRoot());
  window->SetName("formOptions");
  auto* title = dynamic_cast<TJWLLabel*>(other.Factory().CreateControl("TJWLLabel", other, other.GetRoot()));
  ASSERT_NE(title, nullptr);
  title->SetName("Title");
  title->SetCaption("<options>");
  ASSERT_TRUE(Engine.LoadFromBytes(other.Project().SaveToBytes(), "options.jwlgui", false));
  ASSERT_EQ(Root().Controls().Count(), 3u);
  EXPECT_EQ(Root().Controls()[1].Name(), "formOptions");
  const auto* merged = dynamic_cast<const TJWLLabel*>(Engine.ComponentByName("Title"));
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->Caption(), "<options>");
}

// Saving removes a stale ".load_img" and writes the sound list one name per line, each ending in
// "\r\n". The image list can be read from the GUI bytes alone, and a three-byte file throws
// EJWLError.
TEST_F(GuiFile, SavingAFileWritesItsCompanionsAndTheLoadListReadsAlone) {
  TTempDir folder;
  JWLSaveFile(folder.Path("menu.load_img"), std::vector<uint8_t>{'x'});
  Engine.SfxList() = {"click", "whoosh"};
  Engine.Project().ImagesControlLoading.Items() = {{1, "images/a.png", "a", 0}};
  Engine.Project().SaveToFile(folder.Path("menu.jwlgui"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path("menu.load_img")));
  const std::vector<uint8_t> sounds = JWLLoadFile(folder.Path("menu.load_sfx"));
  EXPECT_EQ(std::string(sounds.begin(), sounds.end()), "click\r\nwhoosh\r\n");
  const TJWLAutoLoadImages info = JWLReadGuiLoadingInfo(JWLLoadFile(folder.Path("menu.jwlgui")));
  EXPECT_EQ(info.Items(), Engine.Project().ImagesControlLoading.Items());
  EXPECT_THROW(JWLReadGuiLoadingInfo(std::vector<uint8_t>{'J', 'W', 'L'}), EJWLError);
}

TEST_F(GuiFile, LoadingFromDiskNamesAMissingFile) {
  TTempDir folder;
  TGuiLog log;
  EXPECT_FALSE(Engine.LoadFromFile(folder.Path("none.jwlgui")));
  EXPECT_NE(log.Text().find(folder.Path("none.jwlgui")), std::string::npos);
  JWLSaveFile(folder.Path("menu.jwlgui"), ProjectBytes({}));
  ASSERT_TRUE(Engine.LoadFromFile(folder.Path("menu.jwlgui")));
  EXPECT_EQ(Engine.Project().Name, "Menu");
  // The stored FileName must contain no '/'.
  EXPECT_EQ(Engine.Project().FileName.find('/'), std::string::npos);
}

}  // namespace

namespace {

// Writes one container per level, each with its margins and then a child list holding the next
// level. The innermost level writes a count of 0. At depth 60 the outermost level is Level60 and
// the innermost is Level1.
void WriteNested(TJWLWriter& w, int depth) {
  w.WriteCardinal(1);
  w.WriteString("TJWLContainer", csAnsi);
  WriteBaseRecord(w, {.Name = "Level" + std::to_string(depth)});
  for (int i = 0; i < 4; ++i) w.WriteInteger(0);  // margins
  if (depth > 1) WriteNested(w, depth - 1);
  else w.WriteCardinal(0);
}

// Sixty levels load. Five thousand are refused with the 64-level message. Level1 from the first
// load is still there afterwards, so the refused file changed nothing.
TEST_F(GuiFile, ContainersNestedBeyondTheLimitAreRefusedWithoutRecursingFurther) {
  ASSERT_TRUE(Engine.LoadFromBytes(WithControls([](TJWLWriter& w) { WriteNested(w, 60); }), "deep.jwlgui"));
  EXPECT_NE(Engine.ComponentByName("Level1"), nullptr);
  TGuiLog log;
  EXPECT_FALSE(Engine.LoadFromBytes(WithControls([](TJWLWriter& w) { WriteNested(w, 5000); }), "deeper.jwlgui"));
  EXPECT_NE(log.Text().find("containers nested deeper than 64"), std::string::npos) << log.Text();
  EXPECT_NE(Engine.ComponentByName("Level1"), nullptr);
}

}  // namespace
