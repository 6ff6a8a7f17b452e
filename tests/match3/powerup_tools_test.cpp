// The four tools on hand-made boards: what each one hits, what it does to prisons, rocks, box-bombs, keys and
// chests, the award for using all four in one level, and a board left without moves after a tool.
#include "game/match3/BoardBomb.h"
#include "powerup_fixture.h"

namespace match3_test {
namespace {

constexpr float kAxe = 30, kBomb = 60, kArrow = 90, kSpikes = 120;

class TPowerUpToolsTest : public TPowerUpTest {
 protected:
  const TBoardRock* RockAt(TCell cell) const { return dynamic_cast<const TBoardRock*>(ObjectAt(cell)); }
};

TEST_F(TPowerUpToolsTest, TheAxeHitsItsTargetOnceWithItsSidesBroken) {
  struct TCase {
    const char* Name;
    const char* Target;  // class on the aimed cell (3,3), with "ice1" for an imprisoned token
    const char* Left;    // what stays on the cell
    float Score;
    int32_t PlayerMatches;
  };
  const TCase cases[] = {{"token", "TBoardToken", "", 10, 1},
                         {"iced token", "ice1", "TBoardToken", 10, 1},
                         {"rock", "TBoardRock", "TBoardRock", 0, 0},
                         {"box-bomb", "TBoardBoxBomb", "TBomb", 50, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Jogador.SetMatchs(0);
    TLevelSpec level = SemRefill(BoardDiagonal());
    if (std::string(c.Target) == "ice1")
      level.At(3, 3).Preso = "ice1";
    else
      level.At(3, 3).ClassName = c.Target;
    level.At(3, 4).ClassName = "TBoardRock";  // holds up the column, and stands beside the target
    Start(level, mmSwap);
    ArmaCom(kAxe);
    Driver.Aim({3, 3});
    EXPECT_EQ(Driver.Object({3, 3}), std::string(c.Target) == "ice1" ? "TBoardToken" : c.Target);  // still swinging
    Driver.Wait(1.3f);
    EXPECT_TRUE(Driver.Played("sfx-powerup-axe"));
    EXPECT_EQ(Driver.Score(), c.Score);
    EXPECT_EQ(Jogador.Matchs(), c.PlayerMatches);
    if (std::string(c.Left).empty()) {
      ASSERT_TRUE(Driver.RunUntilRest());
      EXPECT_EQ(Driver.Object({3, 3}), "TBoardToken");  // the token above fell in
      EXPECT_EQ(RockAt({3, 4})->Number, 2);             // the cleared token hit its neighbour
    } else {
      EXPECT_EQ(Driver.Object({3, 3}), c.Left);
      EXPECT_EQ(RockAt({3, 4})->Number, 1);  // nothing went, nothing beside was hit
    }
    if (std::string(c.Name) == "iced token") EXPECT_EQ(Driver.Prison({3, 3}), "ice2");
    if (std::string(c.Name) == "rock") EXPECT_EQ(RockAt({3, 3})->Number, 2);
  }
}

TEST_F(TPowerUpToolsTest, TheBombClearsTheBlockAroundItsTargetButNotAKey) {
  TLevelSpec level = SemRefill(BoardDiagonal());
  level.At(2, 3).ClassName = "TBoardRock";
  level.At(4, 4).ClassName = "TBoardKey";
  level.At(4, 4).Key = 1;
  level.At(4, 5).ClassName = "TBoardRock";  // the key stays above it
  Start(level, mmSwap);
  UsaEm(kBomb, {3, 4});
  Driver.Wait(1);
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_EQ(RockAt({2, 3})->Number, 2);
  EXPECT_EQ(RockAt({4, 5})->Number, 2);
  // The key and the rocks stay; nothing falls past the rock in column 2.
  EXPECT_EQ(Driver.Snapshot(),
            (std::vector<std::string>{"#######", "#.....#", "#23..3#", "#3R.24#", "#4..K2#", "#2.4R3#", "#######"}));
  EXPECT_EQ(Driver.Score(), 60);  // the six tokens of the block
}

TEST_F(TPowerUpToolsTest, TheSpikedBombClearsRowAndColumnButLeavesKeysAndChests) {
  TLevelSpec level = SemRefill(BoardDiagonal());
  level.At(1, 3).ClassName = "TBoardKey";  // on the target's row
  level.At(1, 3).Key = 1;
  level.At(1, 4).ClassName = "TBoardRock";
  level.At(3, 4).ClassName = "NoToken";  // a chest on the target's column
  level.At(3, 4).Chests[0] = true;
  level.At(3, 5).ClassName = "TBoardRock";
  Start(level, mmSwap);
  ASSERT_EQ(Driver.Object({3, 4}), "TBoardChest");
  UsaEm(kSpikes, {3, 3});
  Driver.Wait(1);
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_TRUE(Driver.Played("sfx-powerup-mega-bomb"));
  EXPECT_EQ(Driver.Object({1, 3}), "TBoardKey");
  EXPECT_EQ(Driver.Object({3, 4}), "TBoardChest");
  EXPECT_EQ(RockAt({3, 5})->Number, 2);
  EXPECT_EQ(RockAt({1, 4})->Number, 1);  // off the row and the column
  // Row 3 and column 3 lose their tokens; the target, sent two explosions, is scored once.
  EXPECT_EQ(Driver.Score(), 50);
  EXPECT_EQ(Jogador.Matchs(), 5);
}

TEST_F(TPowerUpToolsTest, BothArrowsHitARockOnTheirOriginAndOneHitsEachOtherCellOfTheRow) {
  TLevelSpec level = SemRefill(BoardDiagonal());
  level.At(3, 3).ClassName = "TBoardRock";
  level.At(5, 3).Preso = "ice1";
  level.At(1, 4).ClassName = "TBoardRock";  // off the row
  Start(level, mmSwap);
  ArmaCom(kArrow);
  Driver.Aim({3, 3});
  EXPECT_TRUE(Driver.Played("sfx-powerup-bow-and_arrow"));
  Driver.Wait(3);
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_EQ(RockAt({3, 3})->Number, 3);
  EXPECT_EQ(RockAt({1, 4})->Number, 1);
  EXPECT_EQ(Driver.Prison({5, 3}), "ice2");
  EXPECT_EQ(Driver.Snapshot(),
            (std::vector<std::string>{"#######", "#.....#", "#..4.3#", "#23R24#", "#R2342#", "#23423#", "#######"}));
  EXPECT_EQ(Driver.Score(), 40);  // three tokens cleared and the iced one hit
}

TEST_F(TPowerUpToolsTest, UsingAllFourToolsInOneLevelEarnsTheAwardOnce) {
  Start(SemRefill(BoardDiagonal()), mmSwap);
  const std::pair<float, TCell> usos[] = {{kAxe, {1, 5}}, {kBomb, {5, 5}}, {kArrow, {1, 5}}, {kSpikes, {3, 5}}};
  for (const auto& [carga, alvo] : usos) {
    EXPECT_TRUE(Awards.Awards.empty());
    UsaEm(carga, alvo);
    Driver.Wait(2);
  }
  EXPECT_EQ(Driver.Board().UsouPower, (std::array<bool, 4>{true, true, true, true}));
  EXPECT_EQ(Awards.Awards, std::vector<std::string>{"award10"});
  EXPECT_TRUE(Jogador.HiddenPowers());

  // Loading the level again starts a new record; the award is not given twice.
  Start(SemRefill(BoardDiagonal()), mmSwap);
  EXPECT_EQ(Driver.Board().UsouPower, (std::array<bool, 4>{}));
  for (const auto& [carga, alvo] : usos) {
    UsaEm(carga, alvo);
    Driver.Wait(2);
  }
  EXPECT_EQ(Awards.Awards.size(), 1u);
}

// The four count over the whole run of the program, not only within one level.
TEST_F(TPowerUpToolsTest, ToolsUsedOverSeveralLevelsOfARunEarnTheAward) {
  const std::pair<float, TCell> usos[] = {{kAxe, {1, 5}}, {kBomb, {5, 5}}, {kArrow, {1, 5}}, {kSpikes, {3, 5}}};
  for (size_t nivel = 0; nivel < 2; ++nivel) {
    Start(SemRefill(BoardDiagonal()), mmSwap);
    for (size_t i = nivel * 2; i < nivel * 2 + 2; ++i) {
      EXPECT_TRUE(Awards.Awards.empty());
      UsaEm(usos[i].first, usos[i].second);
      Driver.Wait(2);
    }
  }
  EXPECT_EQ(Awards.Awards, std::vector<std::string>{"award10"});
  EXPECT_TRUE(Jogador.HiddenPowers());
}

TEST_F(TPowerUpToolsTest, ABoardLeftWithoutMovesByAToolIsReshuffled) {
  Start(SemRefill({"######", "#....#", "#1234#", "#3412#", "#1234#", "######"}), mmSwap);
  UsaEm(kBomb, {2, 3});
  Driver.Wait(1);
  ASSERT_TRUE(Driver.RunUntilRest());
  // Only column 4 is left: 4, 2, 4 in a column make no line whatever is swapped.
  EXPECT_EQ(Driver.Snapshot(), (std::vector<std::string>{"######", "#....#", "#...4#", "#...2#", "#...4#", "######"}));
  EXPECT_EQ(Driver.NoMovesWindows(), 0);
  Driver.Wait(6.5f);
  EXPECT_EQ(Driver.NoMovesWindows(), 1);
  EXPECT_TRUE(Driver.Played("sfx-shuffle-used"));
}

TEST_F(TPowerUpToolsTest, AToolUsedWhileTokensFallLeavesEveryObjectOnItsOwnCell) {
  Start(SemRefill({"#######", "#.....#", "#23423#", "#34234#", "#42142#", "#11324#", "#######"}), mmSwap);
  Driver.Board().FPlayLevelStatistics.FMatchsAcumulados = kBomb;
  Driver.Swap({3, 4}, TDirection::Down);  // a line of 1s on row 5: the columns above start falling
  ASSERT_TRUE(Driver.Arm());
  const auto caindo = [this] { return ObjectAt({2, 5}) != nullptr && ObjectAt({2, 5})->FEmMovimento; };
  for (int frame = 0; frame < 120 && !caindo(); ++frame) Driver.Step();
  ASSERT_TRUE(caindo());
  Driver.Aim({2, 5});
  EXPECT_TRUE(Driver.Played("sfx-powerup-bomb"));
  Driver.Wait(2);
  ASSERT_TRUE(Driver.RunUntilRest());
  const TBoard& board = Driver.Board();
  for (const auto& column : board.FTabs)
    for (const TBoardTab* tab : column)
      if (tab->FBoardObject != nullptr) EXPECT_EQ(tab->FBoardObject->FAnexadoEm, tab) << tab->FColuna << "," << tab->FLinha;
  EXPECT_EQ(Driver.ArmedTool(), bpNone);
}

}  // namespace
}  // namespace match3_test
