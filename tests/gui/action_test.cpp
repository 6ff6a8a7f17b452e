// Actions: generated names, lookup, reading that replaces the list, merging files, and running a script.
#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiAction.h"
#include "engine/gui/jwlGuiProject.h"
#include "gui_fixture.h"

namespace {

using GuiActions = TGuiTest;

// Checks that each Add gives a new enabled action whose generated name starts with "Action" and
// differs from the one before it. Find matches a name in any letter case and gives null for no
// match. Delete(0) moves the second action to index 0, Delete with an index past the end throws
// std::out_of_range, and after Clear nothing is found.
TEST_F(GuiActions, NewActionsTakeDistinctNamesAndAreFoundIgnoringCase) {
  TJWLActionList& list = Engine.Project().Actions;
  TJWLAction& first = list.Add();
  TJWLAction& second = list.Add();
  EXPECT_EQ(first.Name.rfind("Action", 0), 0u);
  EXPECT_NE(first.Name, second.Name);
  EXPECT_TRUE(first.Enabled);
  second.Name = "QuitGame";
  EXPECT_EQ(list.Find("quitGAME"), &second);
  EXPECT_EQ(list.Find(first.Name), &first);
  EXPECT_EQ(list.Find("Missing"), nullptr);
  list.Delete(0);
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_EQ(&list[0], &second);
  EXPECT_THROW(list.Delete(1), std::out_of_range);
  list.Clear();
  EXPECT_EQ(list.Find("QuitGame"), nullptr);
}

// A separate list writes one action, and its bytes are read into the project's list, which already
// holds "Old". The reader must use up every byte, and the result must equal the stored list with
// "Old" gone, so ReadFrom replaces the contents rather than appending to them.
TEST_F(GuiActions, ReadingReplacesTheListAndMergingAFileReplacesTheProjectsActions) {
  TJWLActionList stored(Engine);
  TJWLAction& go = stored.Add();
  go.Name = "Go";
  go.Script = "Went = 1";
  go.Icon = {"icons", "go"};
  TJWLWriter writer;
  stored.WriteTo(writer);
  const std::vector<uint8_t> bytes = writer.TakeBytes();

  TJWLActionList& list = Engine.Project().Actions;
  list.Add().Name = "Old";
  TJWLReader reader(bytes);
  list.ReadFrom(reader);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(list, stored);
  EXPECT_EQ(list.Find("Old"), nullptr);

  // A merged file's actions take the place of the running project's, even an empty list.
  TTestEngine other;
  TJWLAction& quit = other.Project().Actions.Add();
  quit.Name = "Quit";
  // Passing false as the last argument still swaps in the loaded project's actions: one "Quit"
  // after the first load, and zero after loading a project that has none.
  ASSERT_TRUE(Engine.LoadFromBytes(other.Project().SaveToBytes(), "other.jwlgui", false));
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_EQ(list[0].Name, "Quit");
  TTestEngine none;
  ASSERT_TRUE(Engine.LoadFromBytes(none.Project().SaveToBytes(), "none.jwlgui", false));
  EXPECT_EQ(list.Count(), 0u);
}

// Init runs after the button is added so that the script can reach it by the name "Box". Two runs
// add 5 twice, giving 10, and a run with an empty script leaves the tag alone.
TEST_F(GuiActions, ExecuteRunsTheScriptInTheEnginesState) {
  auto& box = Add(Root(), "TJWLButton", "Box", 0, 0, 10, 10);
  Engine.Init(false);
  TJWLAction& action = Engine.Project().Actions.Add();
  action.Script = "Box.Tag = Box.Tag + 5";
  action.Execute();
  action.Execute();
  EXPECT_EQ(box.Tag(), 10);
  action.Script = "";
  action.Execute();  // nothing to run
  EXPECT_EQ(box.Tag(), 10);
}

}  // namespace
