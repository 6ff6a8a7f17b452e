// Where a GUI's images and fonts come from: the data root, the searched folders, the load list.
#include "gui_fixture.h"
#include "support/font_fixture.h"

#include "engine/graphics/jwlFontList.h"
#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlPng.h"
#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiFont.h"
#include "engine/gui/jwlGuiLabel.h"
#include "platform/internal/bsl_core.h"
#include "platform/internal/bsl_texture_store.h"

#include <filesystem>

namespace {

using GuiResources = TGuiTest;

// Each row sets the base folder, the default path and the file name, and only one of the three is
// non-empty. A base folder comes back with a separator added. A path is cut back to the folder
// above its gui folder, keeping its own separators. When that folder is not named data, data/ is
// added: /opt/game/content/gui/menu.jwlgui gives /opt/game/content/data/.
TEST_F(GuiResources, TheDataRootComesFromTheBaseFolderTheDefaultPathOrTheFileName) {
  TJWLGuiProject& p = Engine.Project();
  const struct {
    const char* Base;
    const char* DefaultPath;
    const char* FileName;
    const char* Root;
  } cases[] = {
      {"/games/x", "", "", "/games/x/"},
      {"", "C:\\game\\data\\gui\\menu.jwlgui", "", "C:\\game\\data\\"},
      {"", "", "/opt/game/data/gui/menu.jwlgui", "/opt/game/data/"},
      {"", "", "/opt/game/content/gui/menu.jwlgui", "/opt/game/content/data/"},
  };
  for (const auto& c : cases) {
    p.DiretorioBase = c.Base;
    p.GuiDefaultPath = c.DefaultPath;
    p.FileName = c.FileName;
    EXPECT_EQ(Engine.GetParentDirectory(), c.Root) << c.Base << c.DefaultPath << c.FileName;
  }
  // The fields still hold the last row, but the data folder is the folder above gui without the
  // added data/. SetDataFolder on the next line adds the trailing separator.
  EXPECT_EQ(Engine.GetDataFolder(), "/opt/game/content/");
  Engine.SetDataFolder("/data");
  EXPECT_EQ(Engine.GetDataFolder(), "/data/");
}

// Gives each test a headless 64 by 64 window and a 2 by 2 PNG named scroll in data/images/story
// under a temporary folder. That data folder becomes the project's base folder, and the engine
// gets the fixture's own image list.
class GuiImages : public TGuiTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(bsl::OpenWindow("headless", bsl::TWindowMode{64, 64}, "test", false));
    const uint32_t pixels[4] = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF};
    // scroll.png sits one folder below images, and the tests ask for it by its bare name, so the
    // image search reaches that subfolder.
    std::filesystem::create_directories(Folder.Path("data/images/story"));
    JWLSaveFile(Folder.Path("data/images/story/scroll.png"), JWLEncodePng(2, 2, pixels));
    Engine.Project().DiretorioBase = Folder.Path("data");
    Engine.SetImages(&Images);
  }
  void TearDown() override {
    Images.Clear();
    bsl::CloseWindow();
    bsl::FreeAllTextures();
  }
  TTempDir Folder;
  TJWLImageList Images;
};

// A name that is neither forced nor listed gives null. A forced load matches the file whatever the
// case of the name, and records the name in lower case among the auto-loaded images and in the
// project's load list, with load behaviour 1 and unload behaviour 0. From then on an unforced
// lookup succeeds because the name is listed.
TEST_F(GuiImages, ImagesLoadWhenForcedOrListedAndAreRecorded) {
  TGuiLog log;
  EXPECT_EQ(Engine.SelectOrLoadImage("scroll"), nullptr);  // neither forced nor listed: not loaded
  EXPECT_EQ(Images.Count(), 0);
  TJWLImage* image = Engine.SelectOrLoadImage("Scroll", true);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Width, 2);
  EXPECT_EQ(Engine.AutoLoadedImages(), (std::vector<std::string>{"scroll"}));
  const TJWLAutoLoadImage* listed = Engine.Project().ImagesControlLoading.Find("scroll");
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->DefaultLoadBehavior, 1);
  EXPECT_EQ(listed->DefaultUnloadBehavior, 0);
  EXPECT_EQ(Engine.SelectOrLoadImage("SCROLL"), image);  // found in the list now
  EXPECT_EQ(Engine.LevelImages(), (std::vector<std::string>{"scroll"}));
  EXPECT_EQ(Engine.SelectOrLoadImage("nothing", true), nullptr);
  EXPECT_NE(log.Text().find("Could not load image nothing"), std::string::npos);
  // A listed image loads by itself unless automatic loading is off.
  Images.Clear();
  // After Clear, scroll is listed but no longer loaded. With automatic loading off the lookup
  // gives null; turned back on, the same lookup reloads it from its list entry.
  Engine.SetAutoLoadImages(false);
  EXPECT_EQ(Engine.SelectOrLoadImage("scroll"), nullptr);
  Engine.SetAutoLoadImages(true);
  EXPECT_NE(Engine.SelectOrLoadImage("scroll"), nullptr);
}

// Patterns match ignoring case. On an image with exactly one pattern, an unknown pattern falls
// back to that one; with more, it gives index -1 and the whole image's size. A missing or empty
// image name gives -1 and 0 by 0.
TEST_F(GuiImages, PicturesFindTheirPatternOrTheOnlyOneOrTheWholeImage) {
  TJWLImage& sheet = Images.Add("sheet");
  sheet.Width = 64;
  sheet.Height = 32;
  TJWLImage& single = Images.Add("single");
  for (TJWLImage* image : {&sheet, &single}) image->Patterns.Add("first", 0, 0, 10, 12);
  sheet.Patterns.Add("second", 10, 0, 20, 22);
  const struct {
    const char* Image;
    const char* Pattern;
    int Index, Width, Height;
  } cases[] = {{"sheet", "SECOND", 1, 20, 22}, {"sheet", "none", -1, 64, 32}, {"single", "none", 0, 10, 12},
               {"missing", "first", -1, 0, 0}, {"", "", -1, 0, 0}};
  for (const auto& c : cases) {
    TJWLGuiPicture picture(c.Image, c.Pattern);
    picture.Resolve(Engine);
    EXPECT_EQ(picture.PatternIndex(), c.Index) << c.Image << "/" << c.Pattern;
    EXPECT_EQ(picture.Width(), c.Width) << c.Image << "/" << c.Pattern;
    EXPECT_EQ(picture.Height(), c.Height) << c.Image << "/" << c.Pattern;
  }
  // A script's write resolves the engine's cursor at once.
  Engine.Init(false);
  ASSERT_TRUE(Engine.Script().RunString("TJWLGuiEngine.Cursor.Image = 'sheet'; TJWLGuiEngine.Cursor.Pattern = 'first'"));
  EXPECT_EQ(Engine.Project().Cursor.Width(), 10);
}

// Of the three images in the load list only scroll is gone after the replace, although
// particle_star's entry differs from scroll's only by its name; kept, whose entry starts with 0,
// stays as well.
TEST_F(GuiImages, ReplacingTheProjectUnloadsItsMarkedImagesButARefusedFileUnloadsNothing) {
  ASSERT_NE(Engine.SelectOrLoadImage("scroll", true), nullptr);
  Images.Add("particle_star");
  Images.Add("kept");
  Engine.Project().ImagesControlLoading.Items() = {{1, "", "scroll", 1}, {1, "", "particle_star", 1}, {0, "", "kept", 1}};
  TJWLGuiProject refused(Engine);
  refused.ImagesControlLoading.Items() = {{1, "", "kept", 1}};
  // The refused file holds one list entry naming kept. Clearing the in-memory list afterwards does
  // not change the saved bytes, and dropping the last byte makes the read fail with all three
  // images left loaded.
  std::vector<uint8_t> bytes = refused.SaveToBytes();
  refused.ImagesControlLoading.Items().clear();
  bytes.resize(bytes.size() - 1);
  EXPECT_FALSE(Engine.LoadFromBytes(bytes, "cut.jwlgui"));
  EXPECT_EQ(Images.Count(), 3);
  ASSERT_TRUE(Engine.LoadFromBytes(TJWLGuiProject(Engine).SaveToBytes(), "next.jwlgui"));
  EXPECT_EQ(Images.IndexOf("scroll"), -1);
  EXPECT_GE(Images.IndexOf("particle_star"), 0);
  EXPECT_GE(Images.IndexOf("kept"), 0);
}

// Without a font list every lookup gives null; with an empty list, arial8px gives null too. A name
// whose file cannot be found under a missing base folder gives null and a log line.
TEST_F(GuiResources, FontsComeFromTheEnginesListAndTheBuiltInNameLoadsNothing) {
  EXPECT_EQ(Engine.SelectOrLoadFont("anything"), nullptr);  // no font list yet
  TJWLFontList fonts;
  Engine.SetFonts(&fonts);
  EXPECT_EQ(Engine.SelectOrLoadFont("arial8px"), nullptr);
  Engine.Project().DiretorioBase = "/nonexistent/";
  TGuiLog log;
  EXPECT_EQ(Engine.SelectOrLoadFont("title"), nullptr);
  EXPECT_NE(log.Text().find("Could not load font"), std::string::npos) << log.Text();
}

// An engine whose language has an image folder of its own.
class TPortugueseEngine : public TJWLGuiEngine {
 public:
  std::string LanguageCode() const override { return "pt"; }
};

// Both folders hold a flag.png of a different size, so the width tells which file was read: 2 from
// images for the fixture's engine, 1 from images/pt for the engine whose language is pt.
TEST_F(GuiImages, TheLanguageFolderComesBeforeTheCommonImagesOnlyWhenTheEngineHasALanguage) {
  const uint32_t pixel = 0xFF00FF00;
  std::filesystem::create_directories(Folder.Path("data/images/pt"));
  JWLSaveFile(Folder.Path("data/images/pt/flag.png"), JWLEncodePng(1, 1, std::span<const uint32_t>(&pixel, 1)));
  const uint32_t pixels[4] = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF};
  JWLSaveFile(Folder.Path("data/images/flag.png"), JWLEncodePng(2, 2, pixels));

  TJWLImage* common = Engine.SelectOrLoadImage("flag", true);
  ASSERT_NE(common, nullptr);
  EXPECT_EQ(common->Width, 2);

  TPortugueseEngine portuguese;
  TJWLImageList images;
  portuguese.SetImages(&images);
  portuguese.Project().DiretorioBase = Folder.Path("data");
  TJWLImage* localized = portuguese.SelectOrLoadImage("flag", true);
  ASSERT_NE(localized, nullptr);
  EXPECT_EQ(localized->Width, 1);
  images.Clear();
}

}  // namespace

namespace {

// The style is created on the root and starts on the engine's first font. A Lua script then writes
// colours, an offset and the name through the pushed object. Touching a field outside the
// scriptable set fails with an error naming the object's kind and the field.
TEST_F(GuiResources, AControlsTextStyleIsAScriptObjectWithItsFiveFields) {
  EXPECT_THROW(TJWLGuiFont(nullptr), std::invalid_argument);
  TJWLFontList fonts;
  fonts.Add(std::make_unique<TJWLFont>()).Name = "body";
  Engine.SetFonts(&fonts);
  TJWLGuiFont style(&Root());
  EXPECT_EQ(style.Name(), "body");  // the engine's first font
  EXPECT_EQ(style.Font(), &fonts.Items(0));
  Engine.Init(false);
  lua_State* L = Engine.Script().LuaState();
  JWLPushFont(L, &style);
  lua_setglobal(L, "style");
  std::string error;
  Engine.Script().OnError = [&](TJWLScript&, const std::string& message) { error = message; };
  ASSERT_TRUE(Engine.Script().RunString("style.Color1 = 4278190335; style.OffsetX = 2.5; style.Name = 'BODY'\n"
                                        "style.Color2 = style.Color1 - 1"))
      << error;
  // The decimal integer written by the script arrives as 0xFF0000FF, and the subtraction done in
  // Lua gives exactly one less.
  EXPECT_EQ(style.Color1, 0xFF0000FFu);
  EXPECT_EQ(style.Color2, 0xFF0000FEu);
  EXPECT_EQ(style.Offset.X, 2.5f);
  // Writing the name as BODY still selects the font called body, so font names match ignoring
  // case.
  EXPECT_EQ(style.Font(), &fonts.Items(0));
  EXPECT_FALSE(Engine.Script().RunString("style.Size = 3"));
  EXPECT_NE(error.find("Property \"Font.Size\" is not scriptable."), std::string::npos) << error;
  EXPECT_FALSE(Engine.Script().RunString("local x = style.Color1 + TJWLGuiEngine.Cursor.Nope"));
  EXPECT_NE(error.find("Property \"Image.Nope\" is not scriptable."), std::string::npos) << error;
}

}  // namespace

// A file's controls take their fonts from that file's data folder as they are read, not from the
// folder of the project that was running before it.
TEST_F(GuiImages, ControlsOfAFileBeingReadFindTheirFontsBesideThatFile) {
  std::filesystem::create_directories(Folder.Path("game/data/fonts"));
  std::filesystem::create_directories(Folder.Path("game/data/gui"));
  font_fixture::WriteSampleFile(Folder.Path("game/data/fonts/sample.jwlfnt"));
  TJWLFontList fonts;
  Engine.SetFonts(&fonts);
  {
    // A second engine writes a file holding one label whose font name is sample. The file lies in
    // game/data/gui, so by the root rule tested above its data folder is game/data. The fixture's
    // engine still points at its own data folder, which has no fonts.
    TJWLGuiEngine writer;
    auto& label = dynamic_cast<TJWLLabel&>(*writer.Factory().CreateControl("TJWLLabel", writer, writer.GetRoot()));
    label.Font().SetName("sample");
    writer.Project().SaveToFile(Folder.Path("game/data/gui/menu.jwlgui"));
  }
  ASSERT_TRUE(Engine.LoadFromFile(Folder.Path("game/data/gui/menu.jwlgui")));
  const auto& label = dynamic_cast<const TJWLLabel&>(Engine.GetRoot().Controls()[0]);
  ASSERT_NE(label.Font().Font(), nullptr);
  EXPECT_EQ(label.Font().Font(), fonts.Find("sample"));
}
