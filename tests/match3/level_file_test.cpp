// Level files: the layout read field by field, the adjustments after reading, the writer's round trip,
// the kinds of stored tokens, too few token kinds, and malformed files.
#include "game/match3/BoardKeyChest.h"
#include "game/match3/BoardObstacle.h"
#include "game/match3/BoardToken.h"
#include "level_fixture.h"
#include "platform/bsl_log.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace match3_test {
namespace {

// Each test gets its own temporary folder, image list and engine. Members are built in declaration
// order, so Folder and Images exist before Engine takes &Images, and Engine is destroyed first.
class TLevelFileTest : public ::testing::Test {
 protected:
  // The game-object images must be in the list before any level loads, because token patterns are
  // looked up in the "gameobjects" atlas. The data folder points at the temporary folder, so
  // background lookups and level files resolve inside it.
  void SetUp() override {
    AddGameObjects(Images);
    Engine.SetDataFolder(Folder.Root());
  }

  // Serializes the spec with WriteLevel and loads those bytes. A failed load throws before the
  // dereference, so the returned reference never comes from a null board.
  TBoard& Load(const TLevelSpec& level) {
    Engine.LoadLevelFromBytes(WriteLevel(level));
    return *Engine.Board();
  }
  // dynamic_cast yields null both for an empty cell and for an object of another class, so tests
  // use this to check a cell's type and its emptiness. It assumes Tab(c, r) returns a cell.
  template <class T>
  T* ObjectAt(int32_t c, int32_t r) {
    return dynamic_cast<T*>(Engine.Board()->Tab(c, r)->FBoardObject);
  }

  TTempDir Folder;
  TJWLImageList Images;
  TMatch3Engine Engine{&Images, 7};
};

// A 6 x 5 level with one of everything a file can hold.
TLevelSpec EverythingLevel() {
  // Six columns by five rows, as the reading test checks through TotalColunas and TotalLinhas.
  TLevelSpec level = TLevelSpec::Grid(6, 5);
  // MoveXSpeed and SilverCat are given values the loader replaces: after reading, both speeds are
  // 650 and SilverCat is 0.
  level.Info.MoveXSpeed = 111;
  level.Info.SilverCat = 1;
  level.Info.NoEscuro = 1;
  level.Info.Gift = 1;
  level.LevelTime = 240;
  // The order of needs is token 2, token 3, token 1, chain, ice, box, rock: 20 becomes FToken2Need
  // and 10 becomes FToken1Need.
  level.Needs = {20, 30, 10, 2, 3, 4, 5};
  level.At(1, 1).Preso = "ice1";
  level.At(1, 1).Tipo1 = 2;
  level.At(1, 1).TipoPopChain = 3;
  level.At(1, 2).Preso = "chain1";
  // Together with the special token at (4, 1), this gives two special tokens, which the loader
  // counts into FSpecialTokenTotal.
  level.At(1, 2).TokenSpecial = 2;
  level.At(2, 1).ClassName = "TBoardRock";
  level.At(2, 2).ClassName = "TBoardBox";
  level.At(2, 3).ClassName = "TBoardBoxBomb";
  level.At(3, 1).ClassName = "TBoardKey";
  level.At(3, 1).Key = 2;
  level.At(3, 2).ClassName = "NoToken";
  level.At(3, 2).Chests[0] = true;  // chest 1: stands on the cell at once
  level.At(3, 2).Items[0] = 3;
  level.At(3, 2).Qtdes[0] = 700;
  level.At(3, 3).ClassName = "NoToken";
  level.At(3, 3).Chests[4] = true;  // chest 5: waits as a flag
  level.At(3, 3).Items[4] = 4;
  level.At(4, 1).TokenSpecial = 1;
  // A cell carrying key index 2, matching the key object at (3, 1). The padlock at (4, 3) also
  // uses index 2.
  level.At(4, 2).KeyIndex = 2;
  level.At(4, 3).Tipo = 1;
  level.At(4, 3).PadLockIndex = 2;
  level.At(4, 3).ClassName = "NoToken";
  level.At(0, 0).Borda1 = "b5";
  level.At(0, 0).Quinas = {true, false, true, false};
  level.At(1, 3).EmptyAtStart = true;
  return level;
}

TEST_F(TLevelFileTest, ReadsEveryFieldAndAdjustsTheBoardAfterReading) {
  TBoard& board = Load(EverythingLevel());
  EXPECT_EQ(board.Info.TotalColunas, 6);
  EXPECT_EQ(board.Info.TotalLinhas, 5);
  // Both speeds come out as 650 even though the file stored 111 for the X speed.
  EXPECT_EQ(board.Info.MoveXSpeed, 650);
  EXPECT_EQ(board.Info.MoveYSpeed, 650);
  EXPECT_EQ(board.Info.SilverCat, 0);
  EXPECT_EQ(board.Info.NoEscuro, 1);
  EXPECT_EQ(board.Info.Gift, 1);
  EXPECT_EQ(board.FLevelTime, 240);
  EXPECT_EQ(board.FLevelStatus, lsStart);
  EXPECT_FALSE(board.FLoading);
  EXPECT_TRUE(board.FTemAlgumMovimentoValido);
  // The usable count comes from the spec's default usable names, since EverythingLevel never sets
  // Usable.
  EXPECT_EQ(board.FUsableTokens.Count(), 4);
  EXPECT_EQ(board.FBackgroundName, "bk1");  // no picture "forest" in the data folder

  auto* ice = ObjectAt<TBoardToken>(1, 1);
  ASSERT_NE(ice, nullptr);
  EXPECT_EQ(ice->FPresoPattern, "ice1");
  EXPECT_EQ(ice->FTipo, 2);
  EXPECT_EQ(ice->FTipoPopChain, 3);
  // Tipo1 was 2, so the ice token's picture is "token2" in the atlas.
  EXPECT_EQ(ice->FPatternIndex, Images.Find("gameobjects")->Patterns.IndexOf("token2"));
  EXPECT_TRUE(board.Tab(1, 1)->FTokenPreLoaded);
  EXPECT_NE(ObjectAt<TBoardRock>(2, 1), nullptr);
  EXPECT_EQ(ObjectAt<TBoardRock>(2, 1)->StagePatternName(), "rock1");
  EXPECT_NE(ObjectAt<TBoardBox>(2, 2), nullptr);
  EXPECT_NE(ObjectAt<TBoardBoxBomb>(2, 3), nullptr);
  ASSERT_NE(ObjectAt<TBoardKey>(3, 1), nullptr);
  EXPECT_EQ(ObjectAt<TBoardKey>(3, 1)->FKeyIndex, 2);
  EXPECT_EQ(ObjectAt<TBoardKey>(3, 1)->Layer, 2);

  auto* chest = ObjectAt<TBoardChest>(3, 2);
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->FNumber, 1);
  EXPECT_EQ(chest->FTipoConteudo, 3);
  EXPECT_EQ(chest->FQtdeConteudo, 700);
  // Chest 1 was turned into a TBoardChest object and its flag was cleared. Chest 5 at (3, 3) stays
  // a flag with its item, and no object is placed there.
  EXPECT_FALSE(board.Tab(3, 2)->GetChest(1));
  EXPECT_EQ(ObjectAt<TBoardObject>(3, 3), nullptr);
  EXPECT_TRUE(board.Tab(3, 3)->GetChest(5));
  EXPECT_EQ(board.Tab(3, 3)->GetChestItem(5), 4);

  EXPECT_EQ(board.Tab(4, 2)->FKeyIndex, 2);
  // The key-index cell reports not released, while the padlock cell with Tipo 1 reads back as
  // btPadLock and reports released.
  EXPECT_FALSE(board.Tab(4, 2)->LiberadoKey());
  EXPECT_EQ(board.Tab(4, 3)->FTipo, btPadLock);
  EXPECT_TRUE(board.Tab(4, 3)->LiberadoKey());
  EXPECT_EQ(board.Tab(0, 0)->FBorda1, "b5");
  EXPECT_TRUE(board.Tab(0, 0)->FQuina1);
  EXPECT_TRUE(board.Tab(0, 0)->FQuina3);
  EXPECT_TRUE(board.Tab(1, 3)->FEmptyAtStart);

  EXPECT_EQ(board.FSpecialTokenTotal, 2);
  EXPECT_EQ(board.FSpecialTokenAEncontrar, 2);
  const TBoardObjective& o = board.FBoardObjective;
  EXPECT_EQ(o.FToken2Need, 20);
  EXPECT_EQ(o.FToken3Need, 30);
  EXPECT_EQ(o.FToken1Need, 10);
  EXPECT_EQ(o.FChainNeed, 2);
  EXPECT_EQ(o.FIceNeed, 3);
  EXPECT_EQ(o.FBoxNeed, 4);
  EXPECT_EQ(o.FRockNeed, 5);
  EXPECT_EQ(o.FSpecialTokenNeed, 2);
  // One, although two chests were stored: only the chest at (3, 2) became an object.
  EXPECT_EQ(o.FChestsNeed, 1);
  // The three objective slots must name three different kinds, each within 1..4.
  const std::set<int32_t> kinds{o.FToken1Index, o.FToken2Index, o.FToken3Index};
  EXPECT_EQ(kinds.size(), 3u);
  for (const int32_t kind : kinds) EXPECT_TRUE(kind >= 1 && kind <= 4) << kind;
  // The fade origin is half the grid: 6 / 2 = 3 columns and 5 / 2 = 2.5 rows.
  EXPECT_EQ(board.OrigemFadeColuna, 3);
  EXPECT_EQ(board.OrigemFadeLinha, 2);  // 2.5 rounds to even
}

// Compares cell fields, object classes, token and chest data, and needs between the loaded level
// and a second engine that read what the first engine wrote.
TEST_F(TLevelFileTest, WritingALoadedLevelAndReadingItBackGivesTheSameLevel) {
  Load(EverythingLevel());
  const std::vector<uint8_t> written = Engine.SaveLevelToBytes();
  EXPECT_EQ(written[0], 0);  // the level-type byte
  // A separate engine with its own number, sharing the same image list, so nothing carries over
  // from the first board.
  TMatch3Engine other(&Images, 99);
  other.LoadLevelFromBytes(written);
  const TBoard& a = *Engine.Board();
  const TBoard& b = *other.Board();
  // The writer stores VersaoNova as 1, so the reread level takes the new-version path for token
  // kinds.
  EXPECT_EQ(b.Info.VersaoNova, 1);
  EXPECT_EQ(b.FLevelTime, a.FLevelTime);
  EXPECT_EQ(b.FUsableTokens.Count(), a.FUsableTokens.Count());
  for (int32_t c = 0; c < 6; ++c) {
    for (int32_t r = 0; r < 5; ++r) {
      SCOPED_TRACE(testing::Message() << "cell " << c << ", " << r);
      const TBoardTab& x = *a.Tab(c, r);
      const TBoardTab& y = *b.Tab(c, r);
      EXPECT_EQ(x.FVisible, y.FVisible);
      EXPECT_EQ(x.FEmptyAtStart, y.FEmptyAtStart);
      EXPECT_EQ(x.FTipo, y.FTipo);
      EXPECT_EQ(x.FBorda1, y.FBorda1);
      EXPECT_EQ(x.FQuina1, y.FQuina1);
      EXPECT_EQ(x.FTokenSpecial, y.FTokenSpecial);
      EXPECT_EQ(x.FKeyIndex, y.FKeyIndex);
      EXPECT_EQ(x.FPadLockIndex, y.FPadLockIndex);
      for (int32_t n = 1; n <= 6; ++n) {
        EXPECT_EQ(x.GetChest(n), y.GetChest(n));
        EXPECT_EQ(x.GetChestItem(n), y.GetChestItem(n));
        EXPECT_EQ(x.GetChestItemQtde(n), y.GetChestItemQtde(n));
      }
      // ASSERT ends the test on a mismatch, so the casts below never compare against a missing
      // object.
      ASSERT_EQ(x.FBoardObject == nullptr, y.FBoardObject == nullptr);
      if (x.FBoardObject == nullptr) continue;
      EXPECT_STREQ(x.FBoardObject->ClassName(), y.FBoardObject->ClassName());
      if (const auto* tx = dynamic_cast<const TBoardToken*>(x.FBoardObject)) {
        const auto* ty = dynamic_cast<const TBoardToken*>(y.FBoardObject);
        EXPECT_EQ(tx->FTipo, ty->FTipo);
        EXPECT_EQ(tx->FTipoPopChain, ty->FTipoPopChain);
        EXPECT_EQ(tx->FPresoPattern, ty->FPresoPattern);
      }
      if (const auto* cx = dynamic_cast<const TBoardChest*>(x.FBoardObject)) {
        const auto* cy = dynamic_cast<const TBoardChest*>(y.FBoardObject);
        EXPECT_EQ(cx->FNumber, cy->FNumber);
        EXPECT_EQ(cx->FTipoConteudo, cy->FTipoConteudo);
        EXPECT_EQ(cx->FQtdeConteudo, cy->FQtdeConteudo);
      }
    }
  }
  const TBoardObjective &p = a.FBoardObjective, &q = b.FBoardObjective;
  EXPECT_EQ(std::vector({p.FToken1Need, p.FToken2Need, p.FToken3Need, p.FChainNeed, p.FIceNeed, p.FBoxNeed,
                         p.FRockNeed, p.FChestsNeed, p.FSpecialTokenNeed}),
            std::vector({q.FToken1Need, q.FToken2Need, q.FToken3Need, q.FChainNeed, q.FIceNeed, q.FBoxNeed,
                         q.FRockNeed, q.FChestsNeed, q.FSpecialTokenNeed}));
  // Writing is stable: the second generation is byte for byte the first.
  EXPECT_EQ(other.SaveLevelToBytes(), written);
}

// Under the new version, every checked token keeps its stored kind 4 even though only kinds 2 and
// 5 are usable.
TEST_F(TLevelFileTest, OldVersionTokensGetRandomKindsAndNewVersionTokensTheirOwn) {
  TLevelSpec level = TLevelSpec::Grid(8, 8);
  level.Usable = {"token2", "token5"};
  for (TCellSpec& cell : level.Cells) cell.Tipo1 = cell.TipoPopChain = 4;

  Load(level);
  for (int32_t c = 1; c < 7; ++c)
    for (int32_t r = 1; r < 7; ++r) EXPECT_EQ(ObjectAt<TBoardToken>(c, r)->FTipo, 4);

  // The same spec reloaded as an old-version file.
  level.Info.VersaoNova = 0;
  Load(level);
  std::set<int32_t> seen;
  for (int32_t c = 1; c < 7; ++c)
    for (int32_t r = 1; r < 7; ++r) {
      const auto* token = ObjectAt<TBoardToken>(c, r);
      // Old-version tokens get one drawn kind for both fields, whatever was stored.
      EXPECT_EQ(token->FTipo, token->FTipoPopChain);
      seen.insert(token->FTipo);
    }
  // Both usable kinds are expected to appear among the 36 inner cells. A draw that gave only one
  // kind throughout would fail here.
  EXPECT_EQ(seen, (std::set<int32_t>{2, 5}));  // 36 draws from the usable kinds only
}

// Each case loads a 3 x 3 grid with one token at (1, 1) and checks how its two stored kinds fill
// in each other.
TEST_F(TLevelFileTest, StoredKindsAreCompletedFromEachOther) {
  struct TCase {
    int32_t Tipo, TipoPopChain, ExpectTipo, ExpectPopChain;
  };
  // A kind 0, -1 or without a picture takes the other one; a token with no valid kind at all keeps the kind
  // it was drawn at creation (-1 below: any usable kind).
  const TCase cases[] = {{3, 0, 3, 3},   {-1, 4, 4, 4},     {2, -1, 2, 2},   {2, 5, 2, 5},  {0, 3, 3, 3},
                         {0, 0, -1, -1}, {-1, -1, -1, -1}, {99, 2, 2, 2}, {3, 99, 3, 3}, {99, 0, -1, -1}};
  // Example: {99, 2} has no picture for 99, so the main kind takes 2 from the pop-chain field.
  // {99, 0} has no valid kind at all, so the token keeps whatever kind it drew.
  for (const TCase& test : cases) {
    SCOPED_TRACE(testing::Message() << test.Tipo << " / " << test.TipoPopChain);
    TLevelSpec level = TLevelSpec::Grid(3, 3);
    level.At(1, 1).Tipo1 = test.Tipo;
    level.At(1, 1).TipoPopChain = test.TipoPopChain;
    Load(level);
    const auto* token = ObjectAt<TBoardToken>(1, 1);
    // A negative expectation means "drawn": only the range 1..4 and a real picture index can be
    // checked.
    if (test.ExpectTipo > 0) {
      EXPECT_EQ(token->FTipo, test.ExpectTipo);
    } else {
      EXPECT_TRUE(token->FTipo >= 1 && token->FTipo <= 4) << token->FTipo;
      EXPECT_GE(token->FPatternIndex, 0);
    }
    // When the pop-chain kind is drawn, it must equal the token's final main kind.
    EXPECT_EQ(token->FTipoPopChain, test.ExpectPopChain > 0 ? test.ExpectPopChain : token->FTipo);
  }
}

// Unlike the NoToken cell in EverythingLevel, cell (1, 1) holds a token, so chest 1 cannot stand
// there and must survive as a flag beside the token.
TEST_F(TLevelFileTest, ATokenAndAChestFlagOnOneCellBothSurviveLoadingAndSaving) {
  TLevelSpec level = TLevelSpec::Grid(4, 3);
  level.At(1, 1).Tipo1 = level.At(1, 1).TipoPopChain = 3;
  level.At(1, 1).Chests[0] = true;  // chest 1, which stands on an empty cell at once
  level.At(1, 1).Items[0] = 2;
  level.At(2, 1).Tipo1 = level.At(2, 1).TipoPopChain = 4;
  level.At(2, 1).Chests[4] = true;  // chest 5, a flag in any case
  // Round 0 loads the spec. Round 1 saves the loaded board and reloads those bytes through the
  // same engine.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    TBoard& board = round == 0 ? Load(level) : (Engine.LoadLevelFromBytes(Engine.SaveLevelToBytes()), *Engine.Board());
    ASSERT_NE(ObjectAt<TBoardToken>(1, 1), nullptr);
    EXPECT_EQ(ObjectAt<TBoardToken>(1, 1)->FTipo, 3);
    EXPECT_TRUE(board.Tab(1, 1)->GetChest(1));
    EXPECT_EQ(board.Tab(1, 1)->GetChestItem(1), 2);
    ASSERT_NE(ObjectAt<TBoardToken>(2, 1), nullptr);
    EXPECT_EQ(ObjectAt<TBoardToken>(2, 1)->FTipo, 4);
    EXPECT_TRUE(board.Tab(2, 1)->GetChest(5));
  }
}

// An unknown class name is read and dropped, and the cell's later fields are still read into that
// cell.
TEST_F(TLevelFileTest, UnknownClassNamesLeaveTheCellEmptyAndReadingGoesOn) {
  TLevelSpec level = TLevelSpec::Grid(4, 3);
  level.At(1, 1).ClassName = "TBoardDragon";
  level.At(1, 1).Chests[5] = true;  // the fields after the name still belong to this cell
  level.At(1, 1).Qtdes[5] = 42;
  level.At(2, 1).ClassName = "TBoardChest";  // never written by the writer: not one of the five
  TBoard& board = Load(level);
  EXPECT_EQ(board.Tab(1, 1)->FBoardObject, nullptr);
  EXPECT_TRUE(board.Tab(1, 1)->GetChest(6));
  EXPECT_EQ(board.Tab(1, 1)->GetChestItemQtde(6), 42);
  EXPECT_EQ(board.Tab(2, 1)->FBoardObject, nullptr);
  // No chest object was made, so no chest is needed.
  EXPECT_EQ(board.FBoardObjective.FChestsNeed, 0);
}

// "token9" and "tab" have no matching token picture and are skipped. The duplicate "token3" is
// kept, so the usable list is {3, 3, 4} with only two distinct kinds.
TEST_F(TLevelFileTest, UsableNamesTheAtlasLacksAreSkippedAndTooFewKindsDropObjectives) {
  TLevelSpec level = TLevelSpec::Grid(4, 4);
  level.Usable = {"token9", "token3", "token3", "tab", "token4"};
  level.Needs = {20, 30, 10, 0, 0, 0, 0};
  TBoard& board = Load(level);
  EXPECT_EQ(board.UsableKinds(), (std::vector<int32_t>{3, 3, 4}));
  const TBoardObjective& o = board.FBoardObjective;
  // Two kinds for three slots: token 1 and 2 get the two kinds, token 3 has none and no need.
  EXPECT_EQ((std::set<int32_t>{o.FToken1Index, o.FToken2Index}), (std::set<int32_t>{3, 4}));
  // Token 1 keeps its need of 10 and token 2 its need of 20. Token 3's need of 30 is dropped along
  // with its kind.
  EXPECT_EQ(o.FToken1Need, 10);
  EXPECT_EQ(o.FToken2Need, 20);
  EXPECT_EQ(o.FToken3Index, 0);
  EXPECT_EQ(o.FToken3Need, 0);

  // With no usable name left, loading throws. The board from the earlier load in this test is gone
  // afterward, so a failed load does not keep the old board.
  level.Usable = {"token9"};
  try {
    Load(level);
    FAIL() << "a level without a usable kind loaded";
  } catch (const EJWLError& error) {
    EXPECT_STREQ(error.what(), "Not a valid Jewel level: no usable token kind");
  }
  EXPECT_EQ(Engine.Board(), nullptr);
}

// Loads one byte sequence twice to check that a reload rebuilds the same board and drops the
// first.
TEST_F(TLevelFileTest, LoadingTheSameFileTwiceGivesTheSameGridAndFreesTheOldOne) {
  const std::vector<uint8_t> bytes = WriteLevel(EverythingLevel());
  Engine.LoadLevelFromBytes(bytes);
  const TBoardStatistics first = Engine.Board()->GetBoardStatistics();
  Engine.LoadLevelFromBytes(bytes);
  const TBoardStatistics second = Engine.Board()->GetBoardStatistics();
  EXPECT_EQ(first.Tile, second.Tile);
  EXPECT_EQ(first.Rock, second.Rock);
  EXPECT_EQ(first.ChestsNoLevel, second.ChestsNoLevel);
  EXPECT_EQ(first.Chests, second.Chests);
  // The old board, its cells and objects were freed: only the new grid's sprites remain.
  int32_t objects = 0;
  for (int32_t i = 0; i < Engine.Board()->FBoardSprites.FCount; ++i)
    objects += dynamic_cast<TBoardObject*>(Engine.Board()->FBoardSprites.GetSprite(i)) != nullptr;
  // 30 is the 6 x 5 cell count: the sprite list holds one sprite per cell plus one per board
  // object, with nothing left from the first board.
  EXPECT_EQ(Engine.Board()->FBoardSprites.FCount, 30 + objects);
}

TEST_F(TLevelFileTest, AnExistingBackgroundIsKept) {
  // Creates the backgrounds folder under the data folder and puts a one-byte "forest.jpg" there.
  // "forest" is the spec's default background name.
  ASSERT_TRUE(std::filesystem::create_directories(Folder.Path("images/backgrounds")));
  std::ofstream(Folder.Path("images/backgrounds/forest.jpg")) << "x";
  EXPECT_EQ(Load(TLevelSpec::Grid(3, 3)).FBackgroundName, "forest");
  TLevelSpec escape = TLevelSpec::Grid(3, 3);
  // A name that climbs out of the backgrounds folder with ".." is not used, and the board falls
  // back to "bk1".
  escape.Background = "../backgrounds/forest";
  EXPECT_EQ(Load(escape).FBackgroundName, "bk1");
}

TEST_F(TLevelFileTest, FilesOnDiskAreLoadedAndSavedWithTheLogLines) {
  const std::string log = Folder.Path("log.txt");
  // The log is opened before loading so the loader's lines are captured.
  ASSERT_TRUE(log_Init(log));
  const std::string name = Folder.Path("07.lvl");
  std::vector<uint8_t> bytes = WriteLevel(EverythingLevel());
  JWLSaveFile(name, bytes);
  Engine.LoadLevel(name);
  EXPECT_EQ(Engine.FLevelName, name);
  Engine.SaveLevel(Folder.Path("copy.lvl"));
  // A missing file throws instead of leaving a half-made board.
  EXPECT_THROW(Engine.LoadLevel(Folder.Path("missing.lvl")), EJWLError);
  // Closing the log before reading it back makes sure all its lines are in the file.
  log_Close();
  std::stringstream text;
  text << std::ifstream(log).rdbuf();
  // "Background forest not found" appears because this test creates no backgrounds folder.
  for (const char* line : {"Loading level ", "Tipo Level Carregado", "Fim Load Level", "Background forest not found"})
    EXPECT_NE(text.str().find(line), std::string::npos) << line;

  TMatch3Engine again(&Images, 3);
  again.LoadLevel(Folder.Path("copy.lvl"));
  // The saved copy still holds the one rock from EverythingLevel.
  EXPECT_EQ(again.Board()->GetBoardStatistics().Rock, 1);
  // Level numbers are written with two digits: 7 becomes "07", and 12 stays "12".
  EXPECT_EQ(LevelFileName(Folder.Root(), 7), Folder.Root() + "levels/07.lvl");
  EXPECT_EQ(LevelFileName(Folder.Root(), 12), Folder.Root() + "levels/12.lvl");
}

// [SECTION] Malformed files

TEST_F(TLevelFileTest, EveryTruncationFailsCleanlyAndLeavesNoBoard) {
  // A key, a chest flag and a chained token, so the cut points fall inside several kinds of field.
  TLevelSpec level = TLevelSpec::Grid(3, 3);
  level.At(0, 0).ClassName = "TBoardKey";
  level.At(0, 1).Chests[1] = true;
  level.At(1, 1).Preso = "chain1";
  const std::vector<uint8_t> bytes = WriteLevel(level);
  // Every prefix strictly shorter than the full file must throw EJWLError. The engine's board and
  // the global FBoard must both stay null after each failure.
  for (size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_THROW(Engine.LoadLevelFromBytes(std::span(bytes).first(length)), EJWLError) << length;
    EXPECT_EQ(Engine.Board(), nullptr);
    EXPECT_EQ(FBoard, nullptr);
  }
  Engine.LoadLevelFromBytes(bytes);
  // After a successful load, both globals FBoard and BoardMestre point at the engine's board.
  EXPECT_EQ(FBoard, Engine.Board());
  EXPECT_EQ(BoardMestre, Engine.Board());
}

TEST_F(TLevelFileTest, MalformedFieldsGiveTheirMessages) {
  struct TCase {
    const char* What;
    std::function<void(TLevelSpec&, std::vector<uint8_t>&)> Break;
    const char* Message;
  };
  // The info block starts at byte 22. That is 1 type byte, a 6-byte string ident starting at byte
  // 1, a character-size byte at 7, a two-byte length at 8 and 9, then 12 bytes for the six
  // characters of "forest".
  const auto infoAt = [](std::vector<uint8_t>& bytes) -> uint8_t* {
    return bytes.data() + 1 + 6 + 1 + 2 + 2 * 6;  // type byte, then the string "forest" (UTF-16)
  };
  // Writes little-endian: 100000 is 0x000186A0, stored as A0 86 01 00.
  const auto setInt = [](uint8_t* at, int32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
  };
  // Offsets into the info block used below: +8 board offset, +16 columns, +20 rows, +24 cell
  // width, +40 token count. A null message means only the exception type is checked.
  const TCase cases[] = {
      {"wrong string ident", [](TLevelSpec&, std::vector<uint8_t>& b) { b[1] = 'X'; }, "Not a valid string."},
      {"unknown character size", [](TLevelSpec&, std::vector<uint8_t>& b) { b[7] = 3; }, "Unknown string type"},
      {"string longer than the file",
       [](TLevelSpec&, std::vector<uint8_t>& b) { b[8] = 0xFF, b[9] = 0xFF; },
       "Stream read errror: String length larger then stream length"},
      {"absurd column count", [&](TLevelSpec&, std::vector<uint8_t>& b) { setInt(infoAt(b) + 16, 100000); },
       "Not a valid Jewel level: board of 100000 x 3 cells"},
      {"negative row count", [&](TLevelSpec&, std::vector<uint8_t>& b) { setInt(infoAt(b) + 20, -1); },
       "Not a valid Jewel level: board of 3 x -1 cells"},
      {"more cells than bytes", [&](TLevelSpec&, std::vector<uint8_t>& b) { setInt(infoAt(b) + 16, 1000); },
       "Not a valid Jewel level: more cells than the file holds"},
      {"zero cell width", [&](TLevelSpec&, std::vector<uint8_t>& b) { setInt(infoAt(b) + 24, 0); },
       "Not a valid Jewel level: cells of 0 x 50 pixels"},
      {"no cells", [&](TLevelSpec&, std::vector<uint8_t>& b) { setInt(infoAt(b) + 16, 0), setInt(infoAt(b) + 20, 0); },
       "Not a valid Jewel level: board of 0 x 0 cells"},
      {"huge offset", [&](TLevelSpec&, std::vector<uint8_t>& b) { setInt(infoAt(b) + 8, INT32_MIN); },
       "Not a valid Jewel level: board offset out of range"},
      {"absurd token count", [&](TLevelSpec&, std::vector<uint8_t>& b) { setInt(infoAt(b) + 40, INT32_MAX); },
       nullptr},
  };
  // Each case breaks a fresh copy of the same 3 x 3 file. Every case must throw and leave no
  // board.
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.What);
    TLevelSpec level = TLevelSpec::Grid(3, 3);
    std::vector<uint8_t> bytes = WriteLevel(level);
    test.Break(level, bytes);
    try {
      Engine.LoadLevelFromBytes(bytes);
      ADD_FAILURE() << "loaded";
    } catch (const EJWLError& error) {
      if (test.Message != nullptr) EXPECT_STREQ(error.what(), test.Message);
    }
    EXPECT_EQ(Engine.Board(), nullptr);
  }
}

TEST_F(TLevelFileTest, SavingWithoutALevelFailsAndLeavesTheOldFile) {
  const std::string name = Folder.Path("keep.lvl");
  // A three-byte file stands in the save target beforehand.
  JWLSaveFile(name, std::vector<uint8_t>{1, 2, 3});
  // A fresh engine has no board, so saving throws, and the file must keep its old three bytes.
  EXPECT_THROW(Engine.SaveLevel(name), EJWLError);
  EXPECT_EQ(JWLLoadFile(name), (std::vector<uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace match3_test
