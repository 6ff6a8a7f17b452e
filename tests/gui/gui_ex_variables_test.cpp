// Script variables of the extended engine and the global variable file that keeps them between runs.
#include "engine/graphics/jwlStream.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlHiddenObjectGame.h"
#include "gui_fixture.h"
#include "platform/bsl_file.h"
#include "support/temp_dir.h"

#include <fstream>

namespace {

// Saves go to global.dat in the game's save folder, Ardentine under the temporary root.
class GuiExVariables : public ::testing::Test {
 protected:
  GuiExVariables() : Game(&Engine, "Ardentine", Folder.Path("data"), Folder.Root()) {
    Game.FileName = "global.dat";
    Engine.SetHOGame(&Game);
  }
  TJWLGuiVariables& Variables() { return Engine.Variables(); }
  // One value of each kind. key is added twice to check that the inventory keeps one copy, and a
  // non-ASCII item checks that the bytes survive the round trip.
  void Fill() {
    Variables().String("hero").Value = "Ana";
    Variables().Integer("Gold", true)->Value = 120;
    // A default given when the integer is created becomes its value, 3.
    Variables().Integer("Door", true, 3);
    Variables().AddInventory("key");
    Variables().AddInventory("lamp");
    Variables().AddInventory("key");
    Variables().StringList("diary").Items = {"day one", "ação"};
  }

  TTempDir Folder;
  TJWLGuiEngineEX Engine;
  TJWLHiddenObjectGame Game;
};

TEST_F(GuiExVariables, IntegerNamesIgnoreCaseAndStringNamesDoNot) {
  // Lookup without create gives null; create without a default gives -1; a default given later
  // does not overwrite.
  EXPECT_EQ(Variables().Integer("Gold", false), nullptr);
  EXPECT_EQ(Variables().Integer("Gold", true)->Value, -1);
  EXPECT_EQ(Variables().Integer("GOLD", true, 5)->Value, -1);
  EXPECT_EQ(Variables().Integers().size(), 1u);
  Variables().String("Name").Value = "a";
  // String lookup creates on demand: 'name' is a new, empty variable next to 'Name', leaving two
  // strings.
  EXPECT_EQ(Variables().String("name").Value, "");
  EXPECT_EQ(Variables().Strings().size(), 2u);
}

TEST_F(GuiExVariables, TheGlobalFileRestoresEveryKindInTheOrderWritten) {
  Fill();
  ASSERT_TRUE(Engine.SaveGlobal());
  EXPECT_TRUE(file_Exists(Folder.Path("Ardentine/global.dat")));
  Variables().Clear();
  // A string that is not in the file must vanish after the load: loading replaces, it does not
  // merge.
  Variables().String("stale").Value = "x";
  ASSERT_TRUE(Engine.LoadGlobal());
  EXPECT_EQ(Variables().Strings().size(), 1u);
  EXPECT_EQ(Variables().String("hero").Value, "Ana");
  EXPECT_EQ(Variables().Integer("gold", false)->Value, 120);
  EXPECT_EQ(Variables().Integer("door", false)->Value, 3);
  EXPECT_EQ(Variables().Inventory(), (std::vector<std::string>{"key", "lamp"}));
  EXPECT_EQ(Variables().StringList("diary").Items, (std::vector<std::string>{"day one", "ação"}));

  // The layout: version, then strings, integers, inventory, string lists.
  const std::vector<uint8_t> bytes = JWLLoadFile(Engine.GlobalFileName());
  TJWLReader reader(bytes);
  // Version 2, one string as name and value, then two integers in insertion order, Gold first.
  EXPECT_EQ(reader.ReadInteger(), 2);
  EXPECT_EQ(reader.ReadInteger(), 1);
  EXPECT_EQ(reader.ReadString(), "hero");
  EXPECT_EQ(reader.ReadString(), "Ana");
  EXPECT_EQ(reader.ReadInteger(), 2);
  EXPECT_EQ(reader.ReadString(), "Gold");
  EXPECT_EQ(reader.ReadInteger(), 120);
}

TEST_F(GuiExVariables, AMissingFileClearsTheVariables) {
  Fill();
  EXPECT_FALSE(Engine.LoadGlobal());
  EXPECT_TRUE(Variables().Strings().empty());
  EXPECT_TRUE(Variables().Inventory().empty());
}

// Every cut of a good file, and a count far past what the file holds, is refused as a whole.
TEST_F(GuiExVariables, ATruncatedOrImpossibleFileIsRefusedAndTheOldValuesKept) {
  Fill();
  ASSERT_TRUE(Engine.SaveGlobal());
  const std::vector<uint8_t> good = JWLLoadFile(Engine.GlobalFileName());
  std::vector<uint8_t> hugeCount = good;
  // Overwrites the four bytes after the version, the string count, with a value far larger than
  // the file can hold.
  hugeCount[4] = 0xFF;
  hugeCount[5] = 0xFF;
  hugeCount[6] = 0xFF;
  hugeCount[7] = 0x0F;
  std::vector<std::vector<uint8_t>> bad = {hugeCount};
  // Prefixes of length 0, 7, 14 and so on: each is shorter than the whole file, and the first is
  // empty.
  for (size_t cut = 0; cut < good.size(); cut += 7)
    bad.emplace_back(good.begin(), good.begin() + static_cast<ptrdiff_t>(cut));
  Variables().Clear();
  // The single variable kept must still be there, at 9, after every refused load.
  Variables().Integer("kept", true, 9);
  for (const auto& bytes : bad) {
    std::ofstream(Engine.GlobalFileName(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A fresh log for each load, so each check reads only that load's message.
    TGuiLog log;
    EXPECT_FALSE(Engine.LoadGlobal()) << bytes.size();
    EXPECT_NE(log.Text().find("was not read, the variables stay as they were"), std::string::npos) << log.Text();
    ASSERT_EQ(Variables().Integers().size(), 1u) << bytes.size();
    EXPECT_EQ(Variables().Integer("kept", false)->Value, 9);
  }
}

TEST_F(GuiExVariables, ReleasingTheRightButtonPutsTheHeldItemBack) {
  Engine.ItemInventarioNaMao = "key";
  // Button 1 is the right button here: pressing sets MouseRightDown, and releasing puts the held
  // item back into the inventory and empties the hand.
  Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_PRESSED, 5, 5, 1));
  EXPECT_TRUE(Engine.MouseRightDown);
  Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_RELEASED, 5, 5, 1));
  EXPECT_FALSE(Engine.MouseRightDown);
  EXPECT_EQ(Engine.ItemInventarioNaMao, "");
  EXPECT_EQ(Variables().Inventory(), (std::vector<std::string>{"key"}));
}

TEST_F(GuiExVariables, TheContextKnowsItsFoldersAndTheEngineItsLanguageFolder) {
  // Folder paths end in '/'. The save path is the game name under the parent folder.
  EXPECT_EQ(Game.DataPath(), Folder.Path("data/"));
  EXPECT_EQ(Game.ParentPath(), Folder.Root());
  EXPECT_EQ(Game.SaveGamePath(), Folder.Path("Ardentine/"));
  EXPECT_EQ(Game.PlayerName, "EditorLevelPlayer");
  EXPECT_EQ(Engine.LanguageCode(), "EN");
}

// The level in place of the project, the globals saved on the way out and read on the way in, Loaded run.
TEST_F(GuiExVariables, LoadingALevelReplacesTheProjectAndKeepsTheGlobals) {
  Game.FileName = "global.dat";
  const std::string level = Folder.Path("level1.jwlgui");
  {
    TJWLGuiEngineEX maker;
    maker.Factory().CreateControl("TJWLWindow", maker, maker.GetRoot())->SetName("Door");
    // Each run of Loaded adds one to Opened, starting from 0 if it is unset.
    maker.Project().Script = "function Loaded() SetaInteger('Opened', PegaInteger('Opened', 0) + 1) end";
    maker.Project().SaveToFile(level);
  }
  Engine.ItemInventarioNaMao = "key";
  Variables().Integer("Opened", true, 4);
  // Opened 4 is saved on the way out and read on the way in, and Loaded makes it 5. The held key
  // goes back into the inventory.
  Engine.LoadLevel(level);
  EXPECT_NE(Engine.GetRoot().ComponentByName("Door"), nullptr);
  EXPECT_EQ(Engine.LevelAtual, level);
  EXPECT_FALSE(Engine.Loading);
  EXPECT_FALSE(Engine.CarregaSaveGame);
  EXPECT_EQ(Variables().Inventory(), (std::vector<std::string>{"key"}));
  EXPECT_EQ(Variables().Integer("Opened", false)->Value, 5);
  EXPECT_TRUE(file_Exists(Engine.GlobalFileName()));
}

// A load asked by a script ends in the extended engine's Init too, which clears the mouse and save flags.
TEST_F(GuiExVariables, AScriptLoadRunsTheExtendedInit) {
  const std::string level = Folder.Path("level2.jwlgui");
  // An empty project saved as the level.
  TJWLGuiEngineEX().Project().SaveToFile(level);
  Engine.MouseLeftDown = Engine.CarregaSaveGame = true;
  Engine.Camera.ZoomX = 2;
  // The load waits for the next Update.
  Engine.RequestLoad(level);
  Engine.Update(0.01f);
  EXPECT_FALSE(Engine.MouseLeftDown);
  EXPECT_FALSE(Engine.CarregaSaveGame);
  // The extended Init also resets the camera zoom to 1.
  EXPECT_FLOAT_EQ(Engine.Camera.ZoomX, 1);
}

TEST_F(GuiExVariables, TheSparkleEffectsLoadWhenTheirFilesExist) {
  file_MakeDir(Folder.Path("data"));
  TJWLParticleEffect effect;
  effect.SaveToFile(Folder.Path("data/sparkle2.jwlpar"));
  // With no engine given, the game makes its own. sparkle2 is loaded because its file exists.
  TJWLHiddenObjectGame own(nullptr, "Other", Folder.Path("data"), Folder.Root());
  EXPECT_NE(&own.Engine(), &Engine);
  TJWLParticleEffectList& effects = own.Engine().Particles().Effects();
  EXPECT_EQ(effects.Count(), 1);
  EXPECT_NE(effects.Find("sparkle2"), nullptr);
  // The camera's particles share the same effect list, not a copy.
  EXPECT_EQ(&own.Engine().ParticlesCamera().Effects(), &effects);
}

}  // namespace
