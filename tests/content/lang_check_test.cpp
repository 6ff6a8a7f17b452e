// The tag check the build runs: every tag a GUI file uses, in a caption or a script, must be in the tag file,
// and each one that is not is named with its GUI file and place.
#include "content_paths.h"
#include "lang_scan.h"
#include "tool_run.h"

#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiCaption.h"
#include "engine/gui/jwlGuiEngine.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Joins a plain control with TJWLCaptioned, so the test can give a control a caption. It takes
// TJWLControl's constructors as they are.
class TCaptionBox : public TJWLControl, public TJWLCaptioned {
 public:
  using TJWLControl::TJWLControl;
};

// Builds a T on the parent's engine and hands ownership to the parent's control list. The cast
// back to T holds because the added control is the T just made.
template <class T>
T& AddNamed(TJWLContainer& parent, const std::string& name) {
  auto& control = static_cast<T&>(parent.Controls().Add(std::make_unique<T>(parent.Engine())));
  control.SetName(name);
  return control;
}

// A text that fails to load fails the current test with the parser's message, but the table is
// still returned.
jwlTagTable::TJWLGuiTranslations Table(std::string_view text) {
  jwlTagTable::TJWLGuiTranslations table;
  std::string error;
  EXPECT_TRUE(table.LoadFromText(text, error)) << error;
  return table;
}

TEST(LangCheck, CaptionsAndScriptCallsAreCheckedAndEachMissingTagIsPlaced) {
  TJWLGuiEngine engine;
  TJWLGuiProject& project = engine.Project();
  TJWLContainer& menu = AddNamed<TJWLContainer>(project.Root(), "Menu");
  // "<known>" is in the table and "<Absent>" is not. The lone ">" in "Plain" below is no tag.
  AddNamed<TCaptionBox>(menu, "Title").SetCaption("<known> and <Absent>");
  AddNamed<TCaptionBox>(AddNamed<TJWLContainer>(menu, "Inner"), "Score").SetCaption("Score: <points>");
  AddNamed<TCaptionBox>(project.Root(), "Plain").SetCaption("no tag, a > b");
  // "KNOWN" still matches <known> despite the case, and 'lost' is found with single quotes and
  // inner spaces. TranslateTag(name) passes no literal, so it gives no tag.
  project.Script = "a = TranslateTag(\"KNOWN\") .. TranslateTag( 'lost' )\nTranslateTag(name)";
  TJWLAction& go = project.Actions.Add();
  go.Name = "Go";
  go.Script = "TranslateTag(\"gone\")";

  // The places show each kind of source: a dotted control path, "script", or "action" with its
  // name, listed in that order.
  const auto missing = JWLMissingTags(project, Table("<known> Known\n"));
  EXPECT_EQ(missing, (std::vector<TMissingTag>{{"Menu.Title", "Absent"},
                                               {"Menu.Inner.Score", "points"},
                                               {"script", "lost"},
                                               {"action Go", "gone"}}));
}

TEST(LangCheck, TheToolFailsNamingTheFileAndTagAndPassesWithEveryTagDefined) {
  const TTempDir folder;
  {
    TJWLGuiEngine engine;
    engine.Project().Script = "x = TranslateTag(\"present\") .. TranslateTag(\"absent\")";
    JWLSaveFile(folder.Path("screen.jwlgui"), engine.Project().SaveToBytes());
  }
  std::ofstream(folder.Path("short.lng")) << "<present> Here\n";
  // "ABSENT" satisfies the script's "absent", so tags match without regard to case.
  std::ofstream(folder.Path("full.lng")) << "<present> Here\n<ABSENT> There";

  const TToolResult failed =
      RunTool(ARDENTINE_LANG_CHECK, {folder.Path("short.lng"), folder.Path("screen.jwlgui"), "--stamp", folder.Path("s")});
  EXPECT_EQ(failed.ExitCode, 1);
  EXPECT_NE(failed.Output.find(folder.Path("screen.jwlgui") + ": script: tag \"absent\" is missing from " +
                               folder.Path("short.lng")),
            std::string::npos)
      << failed.Output;
  // No stamp file is written on a failed check.
  EXPECT_FALSE(std::filesystem::exists(folder.Path("s")));

  const TToolResult passed =
      RunTool(ARDENTINE_LANG_CHECK, {folder.Path("full.lng"), folder.Path("screen.jwlgui"), "--stamp", folder.Path("s")});
  EXPECT_EQ(passed.ExitCode, 0) << passed.Output;
  EXPECT_TRUE(std::filesystem::exists(folder.Path("s")));

  // A tag file passed where a GUI file belongs is refused, with exit 1 and a message naming it.
  const TToolResult unreadable = RunTool(ARDENTINE_LANG_CHECK, {folder.Path("full.lng"), folder.Path("short.lng")});
  EXPECT_EQ(unreadable.ExitCode, 1);
  EXPECT_NE(unreadable.Output.find("short.lng: Not a valid Jewel Gui File."), std::string::npos) << unreadable.Output;
}

TEST(LangCheck, TheShippedTagFileIsBuiltBesideTheGuiFiles) {
  jwlTagTable::TJWLGuiTranslations table;
  table.LoadFromFile(kDataFolder + "en.lng");
  EXPECT_GT(table.Count(), 0);
  EXPECT_EQ(table.TranslateTag("clicktocontinue"), "Click to continue");
}

}  // namespace
