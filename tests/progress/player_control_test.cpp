// Profiles in a real save folder: create, save, list, load, delete, and the corruption rules.
#include "game/progress/game_player_control.h"
#include "game/progress/game_player_sav.h"
#include "profile_files.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace fs = std::filesystem;

namespace {

class PlayerControlTest : public TSaveFolderTest {
 protected:
  // Writes a profile with this name as fileName in the save folder.
  void WriteProfile(const std::string& fileName, const std::string& name, int32_t level = 1) {
    TPlayer player(name);
    player.SetLevel(level);
    WriteBytes(folder.Path(fileName), WritePlayerSav(player));
  }

  TPlayerControl control;
};

TEST_F(PlayerControlTest, CreateSaveListLoadAndDelete) {
  EXPECT_EQ(control.ActivePlayer(), nullptr);
  EXPECT_EQ(control.Name(), "");
  control.CreatePlayer("Ann");
  TPlayer& ann = *control.ActivePlayer();
  EXPECT_TRUE(std::regex_match(ann.FileName(), std::regex(R"(\d{17}\.sav)"))) << ann.FileName();
  EXPECT_FALSE(fs::exists(folder.Path(ann.FileName()))) << "nothing is written before a save";
  ann.SetLevel(7);
  ann.SetGold(123);
  ASSERT_TRUE(control.Save());
  const std::string fileName = ann.FileName();
  EXPECT_EQ(fs::file_size(folder.Path(fileName)), 167u);

  const TPlayerListing listing = control.LoadPlayerList("Ann");
  EXPECT_EQ(listing.Names, std::vector<std::string>{"Ann"});
  EXPECT_EQ(listing.Selected, 0);
  EXPECT_EQ(control.Count(), 1);
  EXPECT_EQ(control.PlayerList().getFileName("Ann"), fileName);
  EXPECT_EQ(control.PlayerList().getFileName("ann"), "") << "names compare byte for byte";

  TPlayerControl again;
  ASSERT_TRUE(again.Load(fileName));
  EXPECT_EQ(again.Name(), "Ann");
  EXPECT_EQ(again.ActivePlayer()->Level(), 7);
  EXPECT_EQ(again.ActivePlayer()->Gold(), 123);

  const std::string kingdom = folder.Path(fileName.substr(0, fileName.size() - 4) + "kingdom.stat");
  WriteBytes(kingdom, {1, 2, 3});
  const TPlayerListing after = control.DeletePlayer("Ann");
  EXPECT_TRUE(after.Names.empty());
  EXPECT_EQ(control.ActivePlayer(), nullptr);
  EXPECT_EQ(control.Count(), 0);
  EXPECT_FALSE(fs::exists(folder.Path(fileName)));
  EXPECT_TRUE(fs::exists(kingdom)) << "the kingdom state is left on disk";
  EXPECT_FALSE(SaveGameCorrupted);
}

TEST_F(PlayerControlTest, ListingFollowsFileNamesIgnoringCase) {
  WriteProfile("12011999093000000.sav", "December");
  WriteProfile("05122030120000000.sav", "May");
  WriteProfile("B.sav", "Upper B");
  WriteProfile("a.sav", "lower a");
  WriteProfile("c.SAV", "upper extension");
  // Not profiles: another extension, a folder, a file moved aside.
  WriteProfile("notes.txt", "Text");
  fs::create_directory(folder.Path("folder.sav"));
  WriteProfile("x.sav.corrupt", "Moved");

  const TPlayerListing listing = control.LoadPlayerList("");
  EXPECT_EQ(listing.Names,
            (std::vector<std::string>{"May", "December", "lower a", "Upper B", "upper extension"}));
  EXPECT_EQ(listing.Selected, -1);
  EXPECT_EQ(control.FilePlayers(),
            (std::vector<std::string>{"05122030120000000", "12011999093000000", "a", "B", "c"}));
}

TEST_F(PlayerControlTest, WrongMagicIsMovedAsideNotDeleted) {
  const TBytes junk = {'J', 'U', 'N', 'K', 0, 1, 2, 3, 4, 5};
  WriteBytes(folder.Path("01.sav"), junk);
  WriteProfile("02.sav", "Ann");

  const TPlayerListing listing = control.LoadPlayerList("Ann");
  EXPECT_EQ(listing.Names, std::vector<std::string>{"Ann"});
  EXPECT_EQ(listing.Selected, 0);
  EXPECT_TRUE(SaveGameCorrupted);
  EXPECT_FALSE(fs::exists(folder.Path("01.sav")));
  EXPECT_EQ(ReadBytes(folder.Path("01.sav.corrupt")), junk);

  // The file no longer shows up, so the corruption is reported once.
  SaveGameCorrupted = false;
  EXPECT_EQ(control.LoadPlayerList("Ann").Names, std::vector<std::string>{"Ann"});
  EXPECT_FALSE(SaveGameCorrupted);

  // Another bad file of the same name keeps the first copy and gets a numbered one.
  const TBytes junk2 = {'J', 'U', 'N', 'K', 9};
  const TBytes junk3 = {'J', 'U', 'N', 'K', 8};
  WriteBytes(folder.Path("01.sav"), junk2);
  control.LoadPlayerList("Ann");
  WriteBytes(folder.Path("01.sav"), junk3);
  control.LoadPlayerList("Ann");
  EXPECT_EQ(ReadBytes(folder.Path("01.sav.corrupt")), junk);
  EXPECT_EQ(ReadBytes(folder.Path("01.sav.corrupt.1")), junk2);
  EXPECT_EQ(ReadBytes(folder.Path("01.sav.corrupt.2")), junk3);
}

TEST_F(PlayerControlTest, UnreadableProfileIsKeptAndTheCurrentOneStaysSelected) {
  TBytes broken = WritePlayerSav(TPlayer("Zed"));
  broken[8] = 0xFF;  // a name length far past the end of the file
  WriteBytes(folder.Path("01.sav"), broken);
  WriteProfile("02.sav", "Ann");
  WriteProfile("03.sav", "Bob");

  const TPlayerListing listing = control.LoadPlayerList("Bob");
  EXPECT_EQ(listing.Names, (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(listing.Selected, 1);
  EXPECT_EQ(control.Count(), 3);
  EXPECT_TRUE(SaveGameCorrupted);
  EXPECT_EQ(ReadBytes(folder.Path("01.sav")), broken);

  // Made active directly, it fails the same way and leaves no profile active.
  SaveGameCorrupted = false;
  control.CreatePlayer("Ann");
  EXPECT_FALSE(control.Load("01.sav"));
  EXPECT_EQ(control.ActivePlayer(), nullptr);
  EXPECT_TRUE(SaveGameCorrupted);
}

TEST_F(PlayerControlTest, MissingFileLeavesNoProfileAndIsNotCorruption) {
  control.CreatePlayer("Ann");
  EXPECT_FALSE(control.Load("gone.sav"));
  EXPECT_EQ(control.ActivePlayer(), nullptr);
  EXPECT_FALSE(SaveGameCorrupted);
  EXPECT_TRUE(control.Save()) << "nothing to save";
}

// Selecting a profile reuses the active object; a short file must not keep the previous one's progress.
TEST_F(PlayerControlTest, SelectingAShortProfileDoesNotInheritTheActiveOne) {
  WriteProfile("rich.sav", "Rich", 50);
  const TBytes full = WritePlayerSav(TPlayer("Bob"));
  WriteBytes(folder.Path("short.sav"), TBytes(full.begin(), full.begin() + 19));  // up to Progressao

  ASSERT_TRUE(control.Load("rich.sav"));
  TPlayer* active = control.ActivePlayer();
  active->SetGold(500);
  control.SetName("Bob");
  ASSERT_TRUE(control.Load("short.sav"));
  EXPECT_EQ(control.ActivePlayer(), active) << "the same profile object";
  EXPECT_EQ(control.Name(), "Bob");
  EXPECT_EQ(active->FileName(), "short.sav");
  EXPECT_EQ(active->Level(), 1);
  EXPECT_EQ(active->Gold(), 0);
  EXPECT_FALSE(SaveGameCorrupted);
}

// The old file survives a save that cannot be written: here its temporary name is taken by a folder.
TEST_F(PlayerControlTest, FailedSaveLeavesTheOldFileWhole) {
  control.CreatePlayer("Ann");
  TPlayer& ann = *control.ActivePlayer();
  ASSERT_TRUE(control.Save());
  const std::string path = folder.Path(ann.FileName());
  const TBytes before = ReadBytes(path);

  fs::create_directory(path + ".tmp");
  ann.SetGold(999);
  EXPECT_FALSE(control.Save());
  EXPECT_EQ(ReadBytes(path), before);

  fs::remove(path + ".tmp");
  EXPECT_TRUE(control.Save());
  EXPECT_EQ(ReadBytes(path), WritePlayerSav(ann));
}

// A full disk refuses the bytes only when they are flushed: the save must fail, not empty the profile.
TEST_F(PlayerControlTest, SaveOntoAFullDiskFailsAndLeavesTheOldFileWhole) {
  control.CreatePlayer("Ann");
  TPlayer& ann = *control.ActivePlayer();
  ASSERT_TRUE(control.Save());
  const std::string path = folder.Path(ann.FileName());
  const TBytes before = ReadBytes(path);

  ann.SetGold(999);
  {
    TFileSizeLimit limit(before.size() / 2);
    EXPECT_FALSE(control.Save());
  }
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(PlayerControlTest, DeletingAnUnknownNameRemovesNothing) {
  const std::string saves = folder.Path("saves/");
  fs::create_directory(saves);
  SaveGameFolder = saves;
  control.CreatePlayer("Ann");
  control.LoadPlayerList("Ann");
  EXPECT_TRUE(control.DeletePlayer("Nobody").Names.empty());
  EXPECT_TRUE(fs::is_directory(saves)) << "an empty save folder is not a profile file";
  EXPECT_EQ(control.ActivePlayer(), nullptr);
}

}  // namespace
