// The ".sav" layout: the bytes of a default profile, where each field sits, short and malformed input.
#include "engine/graphics/jwlStream.h"
#include "game/progress/game_player.h"
#include "game/progress/game_player_sav.h"
#include "profile_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

// Both helpers only grow the vector at its end, so DefaultAnnBytes lists the file strictly in
// order from offset 0.
void Append(TBytes& bytes, std::initializer_list<uint8_t> more) { bytes.insert(bytes.end(), more); }
void AppendZeros(TBytes& bytes, size_t count) { bytes.insert(bytes.end(), count, 0); }

// A new profile called Ann, byte by byte as the layout lists it.
TBytes DefaultAnnBytes() {
  TBytes b;
  // The magic is stored like the name: a four-byte little-endian length, here 4, then that many
  // characters, filling bytes 0 to 7.
  Append(b, {4, 0, 0, 0, 'w', 's', 'a', 'v'});
  // The name "Ann" takes its length prefix at 8..11 and its characters at 12..14, so the first
  // fixed field starts at 15, the offset the field table uses for Progressao.
  Append(b, {3, 0, 0, 0, 'A', 'n', 'n'});
  AppendZeros(b, 4);           // Progressao
  Append(b, {1});              // Timed
  AppendZeros(b, 4);           // TimeLeft
  Append(b, {1, 0, 0, 0});     // Level
  AppendZeros(b, 4);           // LevelsCompleted
  Append(b, {0});              // GameMode
  AppendZeros(b, 4 + 4 + 4);   // GameTime, Gold, Score
  Append(b, {0, 1});           // MatchMode, NeedSelectGameMode
  AppendZeros(b, 20);          // TokensGold
  // The five zeros are the purchase flags at 68..72: OnboardPowerUp, PowerUpAxe, PowerUpBomb,
  // PowerUpArrow and PowerUpBomSpike, in the order of the field table.
  Append(b, {1, 0, 0, 0, 0, 0});  // ShowHelp, then the purchase flags
  // The groups are ChestCollected and GoldenTilesCollected (73..80), the three Usou flags
  // (81..83), the five four-byte counters Matchs to BreakRock (84..103), Intro (104), the messages
  // (105..153) and the achievements (154..166); 73 + 94 ends the file at 167.
  AppendZeros(b, 8 + 3 + 20 + 1 + 49 + 13);
  return b;
}

TEST(SavFormat, DefaultProfileIsByteForByteTheLayout) {
  const TBytes bytes = WritePlayerSav(TPlayer("Ann"));
  // 167 is 15 bytes up to the end of the name plus 152 fixed bytes; asserting the size first stops
  // the test before a byte comparison of unequal lengths.
  ASSERT_EQ(bytes.size(), 167u);
  EXPECT_EQ(bytes, DefaultAnnBytes());
  // 164 bytes plus the name's UTF-8 bytes.
  EXPECT_EQ(WritePlayerSav(TPlayer("\xC3\x89lodie")).size(), 164u + 7u);
}

// Each setter changes exactly the bytes at its offset in Ann's file, so every field is in its slot.
TEST(SavFormat, EachFieldSitsAtItsOffset) {
  // Each case names its field for the trace, changes one field from its default, and gives the
  // bytes that must appear at offset, counted for Ann's three-character name.
  struct TCase {
    const char* field;
    std::function<void(TPlayer&)> set;
    size_t offset;
    TBytes expected;
  };
  // Multi-byte values are little-endian: 258 = 0x0102 gives 2, 1, 0, 0, -1 gives four 0xFF, and
  // the floats are IEEE single, so 2.0f = 0x40000000 ends in 0x40. TokensGold[n] sits at 46 + n,
  // so 1 lands on 47 and 20 on 66.
  const TCase cases[] = {
      {"Progressao", [](TPlayer& p) { p.SetProgressao(0x01020304); }, 15, {4, 3, 2, 1}},
      {"Timed", [](TPlayer& p) { p.SetTimed(false); }, 19, {0}},
      {"TimeLeft", [](TPlayer& p) { p.SetTimeLeft(2.0f); }, 20, {0, 0, 0, 0x40}},
      {"Level", [](TPlayer& p) { p.SetLevel(258); }, 24, {2, 1, 0, 0}},
      {"LevelsCompleted", [](TPlayer& p) { p.SetLevelsCompleted(-1); }, 28, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"GameMode", [](TPlayer& p) { p.SetGameMode(gmTimed); }, 32, {1}},
      {"GameTime", [](TPlayer& p) { p.SetGameTime(1.0f); }, 33, {0, 0, 0x80, 0x3F}},
      {"Gold", [](TPlayer& p) { p.SetGold(77); }, 37, {77, 0, 0, 0}},
      {"Score", [](TPlayer& p) { p.SetScore(-2.0f); }, 41, {0, 0, 0, 0xC0}},
      {"MatchMode", [](TPlayer& p) { p.SetMatchMode(mmChain); }, 45, {3}},
      {"NeedSelectGameMode", [](TPlayer& p) { p.SetNeedSelectGameMode(false); }, 46, {0}},
      {"TokensGold[1]", [](TPlayer& p) { p.SetTokensGold(1, true); }, 47, {1}},
      {"TokensGold[20]", [](TPlayer& p) { p.SetTokensGold(20, true); }, 66, {1}},
      {"ShowHelp", [](TPlayer& p) { p.SetShowHelp(false); }, 67, {0}},
      {"OnboardPowerUp", [](TPlayer& p) { p.SetOnboardPowerUp(true); }, 68, {1}},
      {"PowerUpAxe", [](TPlayer& p) { p.SetPowerUpAxe(true); }, 69, {1}},
      {"PowerUpBomb", [](TPlayer& p) { p.SetPowerUpBomb(true); }, 70, {1}},
      {"PowerUpArrow", [](TPlayer& p) { p.SetPowerUpArrow(true); }, 71, {1}},
      {"PowerUpBomSpike", [](TPlayer& p) { p.SetPowerUpBomSpike(true); }, 72, {1}},
      {"ChestCollected", [](TPlayer& p) { p.SetChestCollected(5); }, 73, {5, 0, 0, 0}},
      {"GoldenTilesCollected", [](TPlayer& p) { p.SetGoldenTilesCollected(6); }, 77, {6, 0, 0, 0}},
      {"UsouPop", [](TPlayer& p) { p.SetUsouPop(true); }, 81, {1}},
      {"UsouSwap", [](TPlayer& p) { p.SetUsouSwap(true); }, 82, {1}},
      {"UsouChain", [](TPlayer& p) { p.SetUsouChain(true); }, 83, {1}},
      {"Matchs", [](TPlayer& p) { p.SetMatchs(7); }, 84, {7, 0, 0, 0}},
      {"BreakBox", [](TPlayer& p) { p.SetBreakBox(8); }, 88, {8, 0, 0, 0}},
      {"BreakChain", [](TPlayer& p) { p.SetBreakChain(9); }, 92, {9, 0, 0, 0}},
      {"BreakIce", [](TPlayer& p) { p.SetBreakIce(10); }, 96, {10, 0, 0, 0}},
      {"BreakRock", [](TPlayer& p) { p.SetBreakRock(11); }, 100, {11, 0, 0, 0}},
      {"Intro", [](TPlayer& p) { p.Cutscenes().Intro = true; }, 104, {1}},
      {"Welcome", [](TPlayer& p) { p.Messages().Welcome = true; }, 105, {1}},
      {"helpmatchmode", [](TPlayer& p) { p.Messages().helpmatchmode = true; }, 128, {1}},
      {"HelpGoals", [](TPlayer& p) { p.Messages().HelpGoals = true; }, 133, {1}},
      {"HelpGoal82", [](TPlayer& p) { p.Messages().HelpGoal82 = true; }, 148, {1}},
      {"ObrigaComprar4", [](TPlayer& p) { p.Messages().ObrigaComprar4 = true; }, 153, {1}},
      {"MasterofConstruction", [](TPlayer& p) { p.SetMasterofConstruction(true); }, 154, {1}},
      {"ChestCollector", [](TPlayer& p) { p.SetChestCollector(true); }, 155, {1}},
      {"GoldenTilesCollector", [](TPlayer& p) { p.SetGoldenTilesCollector(true); }, 156, {1}},
      {"JusttheStart", [](TPlayer& p) { p.SetJusttheStart(true); }, 157, {1}},
      {"SwordofHonor", [](TPlayer& p) { p.SetSwordofHonor(true); }, 158, {1}},
      {"HiddenPowers", [](TPlayer& p) { p.SetHiddenPowers(true); }, 159, {1}},
      {"SavingtheWorld", [](TPlayer& p) { p.SetSavingtheWorld(true); }, 160, {1}},
      {"SpeedofLight", [](TPlayer& p) { p.SetSpeedofLight(true); }, 161, {1}},
      {"AMillionScore", [](TPlayer& p) { p.SetAMillionScore(true); }, 162, {1}},
      {"ThroughObstacles", [](TPlayer& p) { p.SetThroughObstacles(true); }, 163, {1}},
      {"MatchMaker", [](TPlayer& p) { p.SetMatchMaker(true); }, 164, {1}},
      {"TimelessFun", [](TPlayer& p) { p.SetTimelessFun(true); }, 165, {1}},
      {"NaturalAbility", [](TPlayer& p) { p.SetNaturalAbility(true); }, 166, {1}},
  };
  const TBytes defaults = DefaultAnnBytes();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    TPlayer player("Ann");
    c.set(player);
    TBytes expected = defaults;
    // Only the case's own bytes are overwritten; every other byte must still equal the default, so
    // a setter that touched a neighbouring slot fails here.
    std::copy(c.expected.begin(), c.expected.end(), expected.begin() + static_cast<ptrdiff_t>(c.offset));
    EXPECT_EQ(WritePlayerSav(player), expected);

    // Reading into a player with another name and writing again checks that ReadPlayerSav takes
    // each field from the same offset WritePlayerSav puts it at.
    TPlayer read("Bob");
    ASSERT_EQ(ReadPlayerSav(expected, read), srLoaded);
    EXPECT_EQ(WritePlayerSav(read), expected);
  }
}

// Tokens are numbered 1 to 20 rather than from 0; both the setter and the getter throw
// std::out_of_range for 0 or 21.
TEST(SavFormat, TokensGoldIsNumberedOneToTwenty) {
  TPlayer player("Ann");
  EXPECT_THROW(player.SetTokensGold(0, true), std::out_of_range);
  EXPECT_THROW(player.SetTokensGold(21, true), std::out_of_range);
  EXPECT_THROW((void)player.TokensGold(21), std::out_of_range);
}

// A profile different from the defaults in every field it can hold.
TPlayer BusyProfile() {
  TPlayer p("Ann");
  p.SetProgressao(3);
  p.SetTimed(false);
  p.SetTimeLeft(12.5f);
  p.SetLevel(42);
  p.SetLevelsCompleted(41);
  p.SetGameMode(gmTimed);
  p.SetGameTime(99.25f);
  p.SetGold(1234);
  p.SetScore(56789.5f);
  p.SetMatchMode(mmPop);
  p.SetNeedSelectGameMode(false);
  // Stepping by three from 1 sets tokens 1, 4, 7 and so on, which is why token 4 reads back true
  // and token 5 false below.
  for (int token = 1; token <= kTokensGoldCount; token += 3) p.SetTokensGold(token, true);
  p.SetShowHelp(false);
  p.SetPowerUpBomb(true);
  p.SetChestCollector(true);
  p.SetChestCollected(4);
  p.SetMatchs(1999);
  p.SetBreakRock(12);
  p.SetUsouChain(true);
  p.Cutscenes().Intro = true;
  p.Messages().helpbow = true;
  p.Messages().Ending = true;
  p.SetNaturalAbility(true);
  return p;
}

TEST(SavFormat, ReadingGivesBackEveryField) {
  const TBytes bytes = WritePlayerSav(BusyProfile());
  // The reader starts with a name of a different length, so a correct "Ann" shows the name length
  // and bytes are both taken from the file.
  TPlayer read("Someone else");
  ASSERT_EQ(ReadPlayerSav(bytes, read), srLoaded);
  EXPECT_EQ(read.Name(), "Ann");
  EXPECT_EQ(read.Level(), 42);
  EXPECT_EQ(read.GameMode(), gmTimed);
  EXPECT_EQ(read.MatchMode(), mmPop);
  EXPECT_FLOAT_EQ(read.Score(), 56789.5f);
  EXPECT_TRUE(read.TokensGold(4));
  EXPECT_FALSE(read.TokensGold(5));
  EXPECT_TRUE(read.Messages().Ending);
  // Writing the read profile back must give the same bytes, which covers every field BusyProfile
  // set, not only those checked one by one above.
  EXPECT_EQ(WritePlayerSav(read), bytes);
}

// A file cut short: fields wholly inside it are read, the rest keep the reader's new-profile values.
TEST(SavFormat, ShortFileKeepsTheValuesItLacks) {
  const TBytes full = WritePlayerSav(BusyProfile());
  // A three-character name keeps every offset of the fresh file equal to the full one, so the two
  // can be spliced at any field boundary.
  const TBytes fresh = WritePlayerSav(TPlayer("New"));  // same name length as Ann's
  struct TCut {
    size_t length;
    size_t lastFieldEnd;
  };
  // Each pair is the cut length and the end of the last field wholly inside it: 10 ends inside the
  // name length (8..11), so only the magic counts, giving 8; 26 ends inside Level (24..27), giving
  // 24; 75 ends inside ChestCollected (73..76), giving 73.
  const TCut cuts[] = {{8, 8},   {10, 8},  {15, 15}, {17, 15},   {19, 19},   {26, 24},   {33, 33},
                       {46, 46}, {67, 67}, {75, 73}, {104, 104}, {153, 153}, {166, 166}, {167, 167}};
  for (const auto& cut : cuts) {
    SCOPED_TRACE(cut.length);
    TPlayer read("New");
    // Even a file of the magic alone reports srLoaded; a cut between fields or inside a field is
    // not an error.
    ASSERT_EQ(ReadPlayerSav(std::span(full).first(cut.length), read), srLoaded);
    TBytes expected(full.begin(), full.begin() + static_cast<ptrdiff_t>(cut.lastFieldEnd));
    // The expected file is Busy's bytes up to the last whole field and New's default bytes after
    // it, so with the cut at 8 even the name stays "New".
    expected.insert(expected.end(), fresh.begin() + static_cast<ptrdiff_t>(cut.lastFieldEnd), fresh.end());
    EXPECT_EQ(WritePlayerSav(read), expected);
  }
}

TEST(SavFormat, ForeignMagicReadsNothing) {
  const TBytes good = DefaultAnnBytes();
  // Each entry replaces the first eight bytes: empty, one byte short, length and text swapped,
  // upper case, and a length prefix of 5.
  const TBytes magics[] = {
      {},
      {4, 0, 0, 0, 'w', 's', 'a'},
      {'w', 's', 'a', 'v', 3, 0, 0, 0},
      {4, 0, 0, 0, 'W', 'S', 'A', 'V'},
      {5, 0, 0, 0, 'w', 's', 'a', 'v'},
  };
  for (const auto& magic : magics) {
    SCOPED_TRACE(testing::PrintToString(magic));
    TBytes bytes = magic;
    // Everything after byte 8 is a valid profile, so the magic is the only thing wrong with each
    // input.
    bytes.insert(bytes.end(), good.begin() + 8, good.end());
    TPlayer read("New");
    // Gold is set to a non-default value so the checks below show that no field at all is applied
    // once the magic is rejected.
    read.SetGold(5);
    EXPECT_EQ(ReadPlayerSav(bytes, read), srWrongMagic);
    EXPECT_EQ(read.Name(), "New");
    EXPECT_EQ(read.Gold(), 5);
  }
}

TEST(SavFormat, NameLongerThanTheFileIsAnError) {
  struct TCase {
    const char* what;
    size_t offset;
    TBytes bytes;
    size_t length;
  };
  // Each case overwrites the name length at offset 8: -1 as a signed value, 4096 past the 167-byte
  // file, 0x7FFFFFFF as the largest positive length, and a correct 3 with the file cut to 13 so
  // only one name byte remains.
  const TCase cases[] = {
      {"negative length", 8, {0xFF, 0xFF, 0xFF, 0xFF}, 167},
      {"length past the end", 8, {0x00, 0x10, 0x00, 0x00}, 167},
      {"largest length", 8, {0xFF, 0xFF, 0xFF, 0x7F}, 167},
      {"file ends inside the name", 8, {3, 0, 0, 0}, 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TBytes bytes = DefaultAnnBytes();
    std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + static_cast<ptrdiff_t>(c.offset));
    bytes.resize(c.length);
    TPlayer read("New");
    // A name that runs past the end throws EJWLError, unlike a cut inside the length prefix, which
    // the short-file test shows loads; the reader's own name is kept.
    EXPECT_THROW(ReadPlayerSav(bytes, read), EJWLError);
    EXPECT_EQ(read.Name(), "New");
  }
}

TEST(SavFormat, EnumerationOutOfRangeKeepsItsValue) {
  TBytes bytes = DefaultAnnBytes();
  // The bytes replace the default zeros at the GameMode, MatchMode and Gold offsets.
  bytes[32] = 2;     // GameMode has 0 and 1
  bytes[45] = 4;     // MatchMode has 0 to 3
  bytes[37] = 9;     // Gold after it is still read
  TPlayer read("New");
  // The reader's GameMode is set before reading so that a kept value differs from the file's
  // default and can be seen.
  read.SetGameMode(gmTimed);
  ASSERT_EQ(ReadPlayerSav(bytes, read), srLoaded);
  // An out-of-range enumeration byte is skipped: the field keeps what the reader held before, and
  // reading carries on, as Gold shows.
  EXPECT_EQ(read.GameMode(), gmTimed);
  EXPECT_EQ(read.MatchMode(), mmNone);
  EXPECT_EQ(read.Gold(), 9);
}

}  // namespace
