// Every GUI file the build ships, checked as the game will load it: the tree reads back through the
// registry, names are unique among siblings, every value is one its property takes, every picture is
// found in the data folder, and writing the file again gives the same bytes.
#include "content_paths.h"
#include "tool_run.h"

#include "common/source_reader.h"
#include "engine/graphics/jwlImage.h"
#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlText.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui_ex/jwlGuiExControls.h"
#include "gui_text.h"
#include "platform/formats/bsl_image_decode.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class TGuiFileCheck {
 public:
  // The engine is pointed at this object's own image list, so every picture CheckPicture loads
  // lands in FImages. FImages is declared before FEngine, so it outlives the engine.
  TGuiFileCheck(std::string label, const std::string& dataFolder) : FLabel(std::move(label)) {
    FEngine.SetImages(&FImages);
    FDataFolder = dataFolder;
  }

  // A read that throws returns at once with that one message, because the later checks need the
  // whole tree. Every other check appends and goes on, so one file can report several faults, in
  // this order: trailing bytes, rewrite, load list, cursor, actions, then controls depth-first.
  // FFaults is never cleared, so the tests build a new checker for each Run.
  std::vector<std::string> Run(const std::vector<uint8_t>& bytes) {
    TJWLGuiProject& project = FEngine.Project();
    TJWLReader reader(bytes);
    try {
      project.ReadFrom(reader);
    } catch (const std::exception& error) {
      return {FLabel + ": " + error.what()};
    }
    // The reader must stop exactly at the last byte. One extra zero gives "1 bytes after the
    // cursor", as the check's own test shows.
    if (!reader.AtEnd()) Fault("", std::to_string(reader.Remaining()) + " bytes after the cursor");
    // The round trip must give the input byte for byte, so any field the reader drops or the
    // writer changes shows up here.
    if (project.SaveToBytes() != bytes) Fault("", "writing it again gives different bytes");
    // This is set only after the byte comparison, so the saved bytes are compared before the
    // project is changed.
    project.DiretorioBase = FDataFolder;
    // Each FileName is joined to the data folder by plain concatenation, so the folder must end in
    // a separator, as it does where "gui/" is appended to it below.
    for (const TJWLAutoLoadImage& image : project.ImagesControlLoading.Items())
      if (!std::filesystem::exists(FDataFolder + image.FileName))
        Fault("", "the load list's file " + image.FileName + " is not in the data folder");
    CheckPicture("cursor", project.Cursor);
    for (const auto& action : project.Actions) CheckPicture("action " + action->Name, action->Icon);
    // The root's path is empty, so top-level controls are named bare, e.g. "Panel" rather than
    // ".Panel".
    CheckChildren(project.Root(), "");
    return FFaults;
  }

 private:
  // An empty where is left out with its colon. Example: label "gui/bad.jwlgui", where "Panel.OK"
  // and what "another control…" give "gui/bad.jwlgui: Panel.OK: another control…".
  void Fault(const std::string& where, const std::string& what) {
    FFaults.push_back(FLabel + (where.empty() ? "" : ": " + where) + ": " + what);
  }

  // An empty Image means no picture and is not a fault. An image that fails to load returns early,
  // so each picture gives at most one fault. The pattern is looked up only on this by-value copy
  // after Resolve.
  void CheckPicture(const std::string& where, TJWLGuiPicture picture) {
    if (picture.Image.empty()) return;
    if (!FEngine.SelectOrLoadImage(picture.Image, true))
      return Fault(where, "image " + picture.Image + " is not in the data folder");
    picture.Resolve(FEngine);
    if (picture.PatternIndex() < 0) Fault(where, "image " + picture.Image + " has no pattern " + picture.Pattern);
  }

  // Paths join names with dots. An unnamed control shows its index among its siblings, e.g. the
  // third child of Panel becomes "Panel.#2".
  void CheckChildren(const TJWLContainer& parent, const std::string& path) {
    const TJWLControlList& children = parent.Controls();
    for (size_t i = 0; i < children.Count(); ++i) {
      const TJWLControl& control = children[i];
      const std::string where = path + (path.empty() ? "" : ".") + (control.Name().empty() ? "#" + std::to_string(i) : control.Name());
      // Each control is compared only with earlier siblings, so the later one carries the fault.
      // Three equal names give 0+1+2 = 3 faults. The comparison ignores case, as "Ok" and "OK"
      // colliding in the check's test shows. Unnamed controls are never compared.
      for (size_t j = 0; j < i; ++j)
        if (!control.Name().empty() && JWLSameText(children[j].Name(), control.Name()))
          Fault(where, "another control of its parent has the same name");
      // Only the class a file names must be registered; its bases may be abstract steps of the registry.
      const TJWLControlClass& own = control.ClassInfo();
      // The lookup must return this very class object. A missing name, or a different object under
      // the same name, counts as unregistered.
      if (FEngine.Factory().Find(own.Name) != &own)
        Fault(where, "class " + std::string(own.Name) + " is not registered");
      // Properties are walked over the class and every base in its lineage, and ones without
      // pfStored are skipped. Each bad value is caught on its own, so one control can report
      // several faults and checking goes on.
      for (const TJWLControlClass* c : own.Lineage()) {
        for (const TJWLPropertyInfo& info : c->Properties) {
          if (!(info.Flags & pfStored)) continue;
          try {
            JWLCheckedValue(info, info.Get(control));
          } catch (const EJWLError& error) {
            Fault(where, error.what());
          }
        }
      }
      // Only containers are descended into, with this control's path as the new prefix.
      if (const auto* container = dynamic_cast<const TJWLContainer*>(&control)) CheckChildren(*container, where);
    }
  }

  std::string FLabel;
  std::string FDataFolder;
  TJWLImageList FImages;
  // The extended factory lets files that use the extended control classes read back. The engines
  // built directly in the tests below use the default one.
  TJWLGuiEngine FEngine{JWLExtendedFactory()};
  std::vector<std::string> FFaults;
};

// An empty expected vector makes a failure print every fault of that file, labelled with its path
// relative to the data folder. The count guards against an empty or wrong folder passing with
// nothing checked.
TEST(GuiFiles, EveryShippedGuiFileLoadsWhole) {
  size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kDataFolder)) {
    if (entry.path().extension() != ".jwlgui") continue;
    ++files;
    const std::string label = std::filesystem::relative(entry.path(), kDataFolder).string();
    EXPECT_EQ(TGuiFileCheck(label, kDataFolder).Run(ReadBytes(entry.path())), std::vector<std::string>{});
  }
  EXPECT_GT(files, 0u) << "the build ships the demonstration at least";
}

// Each source needs a built file of the same stem under the data folder's gui/, and compiling the
// source again must give those bytes exactly. The ASSERT ends the whole test at the first missing
// file.
TEST(GuiFiles, EverySourceIsShippedAsItCompiles) {
  for (const auto& entry : std::filesystem::directory_iterator(kGuiContent)) {
    if (entry.path().extension() != ".gui") continue;
    SCOPED_TRACE(entry.path().string());
    const std::string built = kDataFolder + "gui/" + entry.path().stem().string() + ".jwlgui";
    ASSERT_TRUE(std::filesystem::exists(built));
    EXPECT_EQ(CompileGuiText(ReadSourceFile(entry.path()), entry.path(), JWLExtendedFactory()),
              ReadBytes(built));
  }
}

// The check itself, on a file with one fault of each kind it looks for.
TEST(GuiFiles, TheCheckNamesTheFileAndTheControlsPath) {
  TJWLGuiEngine engine;
  TJWLGuiProject& p = engine.Project();
  p.Cursor = {"gameobjects", "token1"};
  for (const auto& [name, image] : {std::pair{"Quit", "nothing"}, std::pair{"Go", "gameobjects"}}) {
    TJWLAction& action = p.Actions.Add();
    action.Name = name;
    action.Icon = {image, "x"};
  }
  p.ImagesControlLoading.Items() = {{0, "images/nothing.png", "nothing", 1}};
  // The static_cast relies on CreateControl having made the class it was asked for.
  TJWLContainer& panel = static_cast<TJWLContainer&>(*engine.Factory().CreateControl("TJWLContainer", engine, p.Root()));
  panel.SetName("Panel");
  engine.Factory().CreateControl("TJWLControl", engine, panel)->SetName("Ok");
  engine.Factory().CreateControl("TJWLControl", engine, panel)->SetName("OK");
  // The third child stays unnamed, so it is never compared by name. Its left anchor draws no fault
  // in the list below.
  engine.Factory().CreateControl("TJWLControl", engine, panel)->SetAnchor(anLeft);

  // The expected faults follow Run's order: load list, the two actions in order, then controls.
  // The cursor's picture and pattern pass, so it adds nothing.
  std::vector<uint8_t> bytes = p.SaveToBytes();
  EXPECT_EQ(TGuiFileCheck("gui/bad.jwlgui", kDataFolder).Run(bytes),
            (std::vector<std::string>{
                "gui/bad.jwlgui: the load list's file images/nothing.png is not in the data folder",
                "gui/bad.jwlgui: action Quit: image nothing is not in the data folder",
                "gui/bad.jwlgui: action Go: image gameobjects has no pattern x",
                "gui/bad.jwlgui: Panel.OK: another control of its parent has the same name",
            }));
  // The extra zero still reads but leaves one byte behind. Only the first fault is compared,
  // because the rewrite and the four faults above follow it.
  bytes.push_back(0);
  EXPECT_EQ(TGuiFileCheck("gui/bad.jwlgui", kDataFolder).Run(bytes)[0], "gui/bad.jwlgui: 1 bytes after the cursor");
  // Cutting 40 bytes off leaves the file 39 short of whole, so the read throws and Run returns
  // only that one message.
  bytes.resize(bytes.size() - 40);
  EXPECT_EQ(TGuiFileCheck("gui/bad.jwlgui", kDataFolder).Run(bytes).size(), 1u);
}

// The demonstration's script answers clicks: a menu entry moves the marker beside it, a gem dims.
TEST(GuiFiles, TheDemonstrationsScriptAnswersClicks) {
  TJWLGuiEngine engine;
  ASSERT_TRUE(engine.LoadFromFile(kDataFolder + "gui/demo.jwlgui"));
  // From here on the test drives the loaded demonstration with mouse events and reads the results
  // back through control paths.
  engine.Init(true);
  // Move, press and release at one point, so the pointer's position changes as well as the click
  // landing.
  const auto click = [&engine](int x, int y) {
    engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_MOVED, x, y, 0));
    engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_PRESSED, x, y, 0));
    engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_RELEASED, x, y, 0));
  };
  const TJWLControl* marker = engine.GetRoot().ComponentByPath("Menu.Marker");
  ASSERT_NE(marker, nullptr);
  click(196, 308);  // the second entry, Kingdom
  // Clicking Kingdom moves the marker down beside it, to Top 160.
  EXPECT_EQ(marker->Top(), 160);
  EXPECT_EQ(engine.GetRoot().ComponentByPath("Menu.Kingdom")->Alpha(), 1) << "lit under the pointer";
  const TJWLControl* gem = engine.GetRoot().ComponentByPath("Board.Gem1");
  // This is the same point the viewer test finds the first gem at. Successive clicks toggle its
  // alpha between 0.3 and 1.
  click(480, 216);
  EXPECT_FLOAT_EQ(gem->Alpha(), 0.3f);
  // Moving to the gem took the pointer off Kingdom, which sets it back to 0.8.
  EXPECT_EQ(engine.GetRoot().ComponentByPath("Menu.Kingdom")->Alpha(), 0.8f) << "dimmed once the pointer left";
  click(480, 216);
  EXPECT_EQ(gem->Alpha(), 1);
  EXPECT_FLOAT_EQ(engine.GetRoot().ComponentByPath("Board.Gem6")->Alpha(), 0.3f) << "dimmed as the screen loaded";
  // An empty message means the script raised no error through any of the events above.
  EXPECT_EQ(engine.ErrorMessage(), "");
}

// The viewer runs the demonstration on the offscreen driver and saves its first settled frame.
TEST(GuiFiles, TheViewerShowsTheDemonstration) {
  // The temporary folder becomes the viewer's working directory, with its own tmp subfolder set as
  // TMPDIR.
  const TTempDir folder;
  std::filesystem::create_directory(folder.Path("tmp"));
  // The OpenGL driver's own allocations at exit are not the viewer's; the game's end-to-end runs skip them too.
  const std::string script =
      "cd \"$1\" && TMPDIR=\"$1/tmp\" ASAN_OPTIONS=detect_leaks=0 exec \"$2\" \"$3\" --data \"$4\" --screenshot shot.png";
  const TToolResult run = RunTool("sh", {"-c", script, "sh", folder.Path(""), ARDENTINE_GUI_VIEWER,
                                         kDataFolder + "gui/demo.jwlgui", kDataFolder});
  ASSERT_EQ(run.ExitCode, 0) << run.Output;
  const std::optional<bsl::TImage> shot = bsl::DecodeImage(ReadBytes(folder.Path("shot.png")), "png");
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->Width, 1024);
  ASSERT_EQ(shot->Height, 768);
  // Pixels are read row-major at width 1024 with the top byte masked off.
  const auto rgb = [&](int x, int y) { return shot->Pixels[static_cast<size_t>(y) * 1024 + x] & 0xFFFFFF; };
  // The low and high bytes are swapped, e.g. 0x141C28 becomes 0x281C14, so the expected colours
  // below are written in the usual order.
  const auto bgr = [](uint32_t c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | (c >> 16); };
  EXPECT_EQ(rgb(20, 400), bgr(0x141C28)) << "the backdrop";
  // This probe and the next share a row, so the crest shows at x 52 and not at x 10.
  EXPECT_EQ(rgb(52, 36), bgr(0xD9A441)) << "the gold crest";
  EXPECT_EQ(rgb(10, 36), bgr(0x2C3E55)) << "the title bar beside it";
  EXPECT_EQ(rgb(480, 216), bgr(0xD9A441)) << "the first gem, a diamond";
  EXPECT_EQ(rgb(430, 166), bgr(0x2C3E55)) << "the board outside the diamond's corner";
  EXPECT_EQ(rgb(300, 736), bgr(0x3E8E5E)) << "the progress bar";
  // In the first frame the marker sits beside the first entry; the script test moves it only after
  // a click.
  EXPECT_EQ(rgb(61, 188), bgr(0xD9A441)) << "the marker beside the first entry";
  // The dimmed pearl is checked only for not showing its full colour, because the dimmed value
  // depends on what lies beneath it.
  EXPECT_NE(rgb(616, 384), bgr(0xE8D8B0)) << "the pearl the script dims as the screen loads";
  EXPECT_EQ(rgb(752, 552), bgr(0xE8D8B0)) << "the other pearl";
}

}  // namespace
