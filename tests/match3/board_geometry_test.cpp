// Board geometry, grid look-ups, frame tiling, spawn cells, the census and the cell and object state
// rules the level file relies on.
#include "game/match3/BoardKeyChest.h"
#include "game/match3/BoardObstacle.h"
#include "game/match3/BoardToken.h"
#include "game/match3/Random.h"
#include "game/match3/ValorSobeDesce.h"
#include "level_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace match3_test {
namespace {

class TBoardTest : public ::testing::Test {
 protected:
  // Runs before each test so the image list holds the game's patterns before any board is built;
  // Engine keeps a pointer to Images, and FBoardOwned is declared last so it is destroyed before
  // both.
  void SetUp() override { AddGameObjects(Images); }

  // A board drawn as text, one string per row: '#' playfield, '.' hole, '1'..'5' playfield locked by that
  // key, 'P' padlock cell.
  TBoard& Board(const std::vector<std::string>& rows) {
    // The width comes from the first row, so every row must be at least as long, and the list must
    // not be empty.
    const auto cols = static_cast<int32_t>(rows[0].size());
    // Each call replaces the previous board, so a reference from an earlier call must not be used
    // after the next one; cells are 50 x 50 from the origin (0, 0).
    FBoardOwned = std::make_unique<TBoard>(&Engine, cols, static_cast<int32_t>(rows.size()), 50, 50, 0, 0);
    for (int32_t r = 0; r < static_cast<int32_t>(rows.size()); ++r)
      for (int32_t c = 0; c < cols; ++c) {
        TBoardTab* tab = FBoardOwned->Tab(c, r);
        const char cell = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
        // Only '.' makes a hole; digits and 'P' are playfield cells that carry extra state.
        tab->SetVisible(cell != '.');
        // The character maps to its key number, so '2' sets FKeyIndex to 2.
        if (cell >= '1' && cell <= '5') tab->FKeyIndex = cell - '0';
        if (cell == 'P') tab->FTipo = btPadLock;
      }
    return *FBoardOwned;
  }

  TJWLImageList Images;
  TMatch3Engine Engine{&Images, 11};
  std::unique_ptr<TBoard> FBoardOwned;
};

TEST_F(TBoardTest, ScreenPointsMapToCellsAndBack) {
  // 21 columns by 13 rows of 50-pixel cells with the top-left corner at (-15, 40): BoardXToX(3) =
  // -15 + 3 * 50 = 135, BoardYToY(2) = 40 + 2 * 50 = 140.
  TBoard board(&Engine, 21, 13, 50, 50, -15, 40);
  EXPECT_EQ(board.BoardXToX(0), -15);
  EXPECT_EQ(board.BoardXToX(3), 135);
  EXPECT_EQ(board.BoardYToY(2), 140);
  EXPECT_EQ(board.GetCenterX(), 21 * 50 / 2 - 15);
  EXPECT_EQ(board.GetCenterY(), 13 * 50 / 2 + 40);
  struct TCase {
    float X, Y;
    int32_t Coluna, Linha;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A point on the line between two cells belongs to the cell on its left, or above.
  const TCase cases[] = {{-15 + 50, 90, 0, 0},  {-15 + 50.5f, 90.5f, 1, 1}, {-14, 41, 0, 0}, {-15, 60, -1, 0},
                         {-16, 60, -1, 0},      {10, 40, 0, -1},            {10, 39, 0, -1}, {1034, 689, 20, 12},
                         {1036, 691, 21, 13},   {1e30f, -1e30f, 1000000000, -1000000000},           {nan, nan, -1, -1}};
  // x = 1034 lies 1049 px from the left edge, giving column 20; x = 1036 lies 1051 px from it,
  // giving column 21, outside the board. The huge coordinates are expected at plus or minus
  // 1000000000 and NaN at -1.
  for (const TCase& test : cases) {
    SCOPED_TRACE(testing::Message() << test.X << ", " << test.Y);
    EXPECT_EQ(board.XToBoardX(test.X), test.Coluna);
    EXPECT_EQ(board.YToBoardY(test.Y), test.Linha);
    // BoardTabIn yields a cell only for columns 0..20 and rows 0..12; anything else, the NaN case
    // included, yields nullptr.
    const bool inside = test.Coluna >= 0 && test.Coluna < 21 && test.Linha >= 0 && test.Linha < 13;
    EXPECT_EQ(board.BoardTabIn(test.X, test.Y), inside ? board.Tab(test.Coluna, test.Linha) : nullptr);
  }
  // A cell's sprite stands on its top-left corner.
  EXPECT_EQ(board.Tab(3, 2)->X, 135);
  EXPECT_EQ(board.Tab(3, 2)->Y, 140);
  // The centre is the corner plus half a cell: 135 + 25 = 160.
  EXPECT_EQ(board.Tab(3, 2)->GetCentro().X, 160);
}

TEST_F(TBoardTest, LockedCellsAndNonTokensAreNotFoundByTheGameLookUps) {
  // Column 2 of row 1 is locked by key 2, and column 1 of row 2 is a padlock cell.
  TBoard& board = Board({"....", ".#2.", ".P#.", "...."});
  board.Tab(1, 1)->CriaObjeto<TBoardRock>(0);
  board.Tab(2, 1)->CriaObjeto<TBoardToken>(0)->SetTipo(1);
  board.Tab(2, 2)->CriaObjeto<TBoardToken>(0)->SetTipo(2);
  EXPECT_EQ(board.BoardTabInColunaLinha(2, 1), nullptr);  // locked by key 2
  EXPECT_EQ(board.BoardTokenInColunaLinha(2, 1), nullptr);
  EXPECT_EQ(board.BoardTokenInColunaLinha(1, 1), nullptr);  // a rock
  EXPECT_NE(board.BoardTokenInColunaLinha(2, 2), nullptr);
  EXPECT_NE(board.BoardTabInColunaLinha(1, 2), nullptr);  // a padlock cell counts as open
  // Column 4 lies past the last column, index 3, of this four-column board.
  EXPECT_EQ(board.BoardTabInColunaLinha(4, 0), nullptr);
  EXPECT_FALSE(board.temBoardTabValido(-1, 0));
  board.FKey2 = true;
  // Once key 2 is delivered, the same cell and its token are found again.
  EXPECT_NE(board.BoardTokenInColunaLinha(2, 1), nullptr);
  // Key numbers outside the range the board knows yield false instead of failing.
  EXPECT_FALSE(board.GetKey(6));
  EXPECT_FALSE(board.GetKey(-1));
}

// Borda1 and Borda2 are the expected frame pattern names for the empty cell at Coluna, Linha; an
// empty string means no piece.
struct TFrameCase {
  const char* What;
  std::vector<std::string> Rows;
  int32_t Coluna, Linha;
  std::string Borda1, Borda2;
};

TEST_F(TBoardTest, EmptyCellsGetTheFramePieceOfTheirNeighbours) {
  // One playfield side gives b1 (above), b2 (below), b3 (right) or b4 (left); two opposite sides
  // give two pieces; two adjacent sides give b10 to b13; three sides give b14 to b17; all four
  // give b9.
  const TFrameCase cases[] = {
      {"four playfield neighbours", {".....", "..#..", ".#.#.", "..#..", "....."}, 2, 2, "b9", ""},
      {"playfield only above", {"...", ".#.", "...", "..."}, 1, 2, "b1", ""},
      {"playfield above and below", {"...", ".#.", "...", ".#.", "..."}, 1, 2, "b1", "b2"},
      {"playfield only below", {"...", "...", ".#.", "..."}, 1, 1, "b2", ""},
      {"playfield left and right", {".....", ".#.#.", "....."}, 2, 1, "b4", "b3"},
      {"playfield only right", {"....", "..#.", "...."}, 1, 1, "b3", ""},
      {"playfield only left", {"....", ".#..", "...."}, 2, 1, "b4", ""},
      {"left, below, above", {"....", ".##.", ".#..", ".##.", "...."}, 2, 2, "b16", ""},
      {"right, below, above", {"....", ".##.", "..#.", ".##.", "...."}, 1, 2, "b17", ""},
      {"left, right, below", {".....", ".#.#.", ".###.", "....."}, 2, 1, "b14", ""},
      {"left, right, above", {".....", ".###.", ".#.#.", "....."}, 2, 2, "b15", ""},
      {"above and right", {"....", ".##.", "..#.", "...."}, 1, 2, "b10", ""},
      {"above and left", {"....", ".##.", ".#..", "...."}, 2, 2, "b11", ""},
      {"below and left", {"....", ".#..", ".##.", "...."}, 2, 1, "b12", ""},
      {"below and right", {"....", "..#.", ".##.", "...."}, 1, 1, "b13", ""},
      {"a locked region counts as empty", {"...", ".#.", ".3.", "..."}, 1, 2, "b1", ""},
      {"a playfield cell has no frame", {"...", ".#.", "..."}, 1, 1, "", ""},
  };
  for (const TFrameCase& test : cases) {
    SCOPED_TRACE(test.What);
    TBoard& board = Board(test.Rows);
    board.CreateBorders();
    const TBoardTab& tab = *board.Tab(test.Coluna, test.Linha);
    EXPECT_EQ(tab.FBorda1, test.Borda1);
    EXPECT_EQ(tab.FBorda2, test.Borda2);
    // A piece's index is the board's index of its pattern name, and -1 stands for no piece.
    EXPECT_EQ(tab.Borda1Index, test.Borda1.empty() ? -1 : board.PatternIndex(test.Borda1));
  }
}

TEST_F(TBoardTest, OuterCornersOfARectangleGetTheirCornerPieces) {
  // The playfield is the 3 x 2 block of columns 1 to 3 and rows 1 to 2, so each outer corner cell
  // touches it only diagonally.
  TBoard& board = Board({".....", ".###.", ".###.", "....."});
  board.CreateBorders();
  const auto corners = [&](int32_t c, int32_t r) {
    const TBoardTab& t = *board.Tab(c, r);
    return std::string(t.FQuina1 ? "1" : "") + (t.FQuina2 ? "2" : "") + (t.FQuina3 ? "3" : "") + (t.FQuina4 ? "4" : "");
  };
  EXPECT_EQ(corners(0, 0), "1");  // "b5" top-left
  EXPECT_EQ(corners(4, 0), "4");  // "b8" top-right
  EXPECT_EQ(corners(4, 3), "3");  // "b7" bottom-right
  EXPECT_EQ(corners(0, 3), "2");  // "b6" bottom-left
  EXPECT_EQ(corners(2, 0), "");
  // Edge cells take the straight pieces instead: above the block b2 (playfield below), left of it
  // b3 (playfield right).
  EXPECT_EQ(board.Tab(2, 0)->FBorda1, "b2");
  EXPECT_EQ(board.Tab(0, 1)->FBorda1, "b3");
  // Making a cell playfield drops its frame pieces.
  board.Tab(0, 0)->SetVisible(true);
  EXPECT_EQ(board.Tab(0, 0)->FBorda1, "");
  EXPECT_FALSE(board.Tab(0, 0)->FQuina1);
}

TEST_F(TBoardTest, SpawnCellsAreTheTopsOfOpenColumnStretches) {
  // Column 1 is split by a hole: only its upper stretch gets a spawn cell. Column 2 starts under a locked
  // cell, column 3 under a padlock cell: neither covers what is below.
  TBoard& board = Board({"......", ".#1P#.", ".####.", "..###.", ".####.", "......"});
  for (int32_t c = 0; c < 6; ++c)
    for (int32_t r = 0; r < 6; ++r) board.Tab(c, r)->FSpawn = true;  // inner flags are recomputed, the ring kept
  board.CreateSpawns();
  std::vector<std::string> spawns;
  for (int32_t r = 0; r < 6; ++r) {
    std::string row;
    for (int32_t c = 0; c < 6; ++c) row += board.Tab(c, r)->FSpawn ? 'S' : '-';
    spawns.push_back(row);
  }
  // Row 2 keeps spawns in columns 2 and 3 because the cells above them, locked and padlock, do not
  // feed them; column 1 below its hole in row 3 gets none.
  EXPECT_EQ(spawns, (std::vector<std::string>{"SSSSSS", "SSSSSS", "S-SS-S", "S----S", "S----S", "SSSSSS"}));
  // Delivering key 1 opens the locked cell, which now covers its column.
  board.FKey1 = true;
  // Spawns must be recomputed after a key changes what is open; the flag moves from (2, 2) up to
  // the opened cell (2, 1).
  board.CreateSpawns();
  EXPECT_FALSE(board.Tab(2, 2)->FSpawn);
  EXPECT_TRUE(board.Tab(2, 1)->FSpawn);
}

TEST_F(TBoardTest, TheCensusCountsEveryKindOfCellAndObject) {
  // A 4 x 3 block of playfield, hence Tile = 12.
  TBoard& board = Board({"......", ".####.", ".####.", ".####.", "......"});
  board.Tab(1, 1)->CriaObjeto<TBoardToken>(0)->SetPresoPattern("ice2");
  board.Tab(1, 2)->CriaObjeto<TBoardToken>(0)->SetPresoPattern("chain1");
  board.Tab(1, 3)->CriaObjeto<TBoardToken>(0);
  board.Tab(2, 1)->CriaObjeto<TBoardBox>(0);
  board.Tab(2, 2)->CriaObjeto<TBoardBoxBomb>(0);
  board.Tab(2, 3)->CriaObjeto<TBoardRock>(0);
  board.Tab(3, 1)->CriaObjeto<TBoardKey>(2);
  board.Tab(3, 2)->CriaObjeto<TBoardChest>(2);
  board.Tab(3, 3)->CriaObjeto<TBoardChest>(2);
  board.Tab(4, 1)->SetTokenSpecial(1);
  board.Tab(4, 2)->SetTokenSpecial(2);
  board.Tab(4, 3)->SetTokenSpecial(3);  // no "token_special_3": none
  board.Tab(4, 3)->SetChest(4, true);
  board.Tab(4, 3)->SetChest(5, true);
  board.Tab(0, 0)->SetChest(6, true);
  // Expected tallies: one ice and one chain from the prison patterns, one each of box, bomb and
  // rock, and key, chest and special-token counts as listed.
  const TBoardStatistics s = board.GetBoardStatistics();
  EXPECT_EQ(s.Tile, 12);
  EXPECT_EQ(s.SpecialToken1, 2);
  EXPECT_EQ(s.SpecialToken2, 1);
  EXPECT_EQ(s.Box, 1);
  EXPECT_EQ(s.Bomb, 1);
  EXPECT_EQ(s.Rock, 1);
  EXPECT_EQ(s.Ice, 1);
  EXPECT_EQ(s.Chain, 1);
  EXPECT_EQ(s.KeyPadLock, 1);
  EXPECT_EQ(s.ChestsNoLevel, 2);
  EXPECT_EQ(s.Chests, 3);
  EXPECT_EQ(board.Tab(4, 3)->FTokenSpecial, 0);
}

TEST_F(TBoardTest, AChestFlagLivesOnOneCellAndObjectsLeaveTheirCellCleanly) {
  TBoard& board = Board({"....", ".##.", "...."});
  // Setting chest 2 on a second cell clears it on the first: each chest index lives on at most one
  // cell.
  board.Tab(1, 1)->SetChest(2, true);
  board.Tab(2, 1)->SetChest(2, true);
  EXPECT_FALSE(board.Tab(1, 1)->GetChest(2));
  EXPECT_TRUE(board.Tab(2, 1)->GetChest(2));
  // A chest index past the cell's range throws out_of_range instead of answering false.
  EXPECT_THROW(board.Tab(1, 1)->GetChest(7), std::out_of_range);

  auto* token = board.Tab(1, 1)->CriaObjeto<TBoardToken>(0);
  EXPECT_EQ(board.Tab(1, 1)->FBoardObject, token);
  // The object takes its cell's position: column 1 times 50 from the origin 0 gives 50.
  EXPECT_EQ(token->X, 50);
  board.FTabSelecionado = board.FTabEmFoco = board.Tab(1, 1);
  // Detaching also clears the board's selected and focused cell when they point at this cell.
  token->Desanexa();
  EXPECT_EQ(board.Tab(1, 1)->FBoardObject, nullptr);
  EXPECT_EQ(board.FTabSelecionado, nullptr);
  EXPECT_EQ(board.FTabEmFoco, nullptr);

  // A new object on an occupied cell replaces the old one, which dies.
  auto* first = board.Tab(2, 1)->CriaObjeto<TBoardToken>(0);
  auto* second = board.Tab(2, 1)->CriaObjeto<TBoardRock>(0);
  EXPECT_TRUE(first->Kill);
  EXPECT_EQ(first->FAnexadoEm, nullptr);
  EXPECT_EQ(board.Tab(2, 1)->FBoardObject, second);
}

TEST_F(TBoardTest, ObjectsSayWhetherTheyMayFallSwapBeFocusedOrDestroyed) {
  // Row 2 has a padlock cell at column 1 and a cell locked by key 2 at column 2.
  TBoard& board = Board({".....", ".###.", ".P2#.", "....."});
  auto* token = board.Tab(1, 1)->CriaObjeto<TBoardToken>(0);
  auto* preso = board.Tab(2, 1)->CriaObjeto<TBoardToken>(0);
  preso->SetPresoPattern("ice1");
  auto* rock = board.Tab(3, 1)->CriaObjeto<TBoardRock>(0);
  auto* onPadLock = board.Tab(1, 2)->CriaObjeto<TBoardToken>(0);
  auto* locked = board.Tab(2, 2)->CriaObjeto<TBoardToken>(0);
  auto* key = board.Tab(3, 2)->CriaObjeto<TBoardKey>(2);
  EXPECT_TRUE(token->GetPodeCair());
  EXPECT_FALSE(preso->GetPodeCair());
  EXPECT_FALSE(rock->GetPodeCair());
  EXPECT_FALSE(onPadLock->GetPodeCair());
  EXPECT_TRUE(key->GetPodeCair());
  // An alpha below full counts as still fading in, so the token may not fall.
  token->Alpha = 200;  // still appearing
  EXPECT_FALSE(token->GetPodeCair());
  EXPECT_TRUE(token->GetPodeFazerSwap());
  EXPECT_FALSE(preso->GetPodeFazerSwap());
  EXPECT_FALSE(locked->GetPodeFazerSwap());
  EXPECT_FALSE(rock->GetPodeFazerSwap());
  // The ice-bound token can be focused in pop mode but not in swap mode.
  board.FMatchMode = mmSwap;
  EXPECT_FALSE(preso->GetPodeFocar());
  board.FMatchMode = mmPop;
  EXPECT_TRUE(preso->GetPodeFocar());
  EXPECT_FALSE(rock->GetPodeFocar());
  // The key must survive to be delivered, while the rock may be destroyed.
  EXPECT_FALSE(key->PodeSerMorto());
  EXPECT_TRUE(rock->PodeSerMorto());
}

TEST_F(TBoardTest, TheBoardIsTheCurrentBoardWhileItLives) {
  {
    // While it exists, the board registers itself in both globals, and its destructor clears them.
    TBoard board(&Engine, 3, 3, 50, 50, 0, 0);
    EXPECT_EQ(FBoard, &board);
    EXPECT_EQ(BoardMestre, &board);
    EXPECT_EQ(board.FBoardSprites.FCount, 9);
    // IDs run column by column: column 2, row 1 of a three-row board gives 2 * 3 + 1 = 7.
    EXPECT_EQ(board.Tab(2, 1)->ID, 2 * 3 + 1);  // column by column, rows from 0
    EXPECT_EQ(board.Tab(0, 0)->GetChestItemQtde(1), 200);
    EXPECT_FALSE(board.Tab(0, 0)->FVisible);
  }
  EXPECT_EQ(FBoard, nullptr);
  EXPECT_EQ(BoardMestre, nullptr);
  EXPECT_EQ(TBoard::KindFromPatternName("token12"), 12);
  EXPECT_EQ(TBoard::KindFromPatternName("tab"), 0);
  // A pattern name without a number, or with one too large to fit, gives kind 0.
  EXPECT_EQ(TBoard::KindFromPatternName("token99999999999"), 0);
}

TEST(TRandomTest, TheSameSeedGivesTheSameDrawsWithinRange) {
  // Equal seeds must give equal sequences, and seed 43 must differ from seed 42 in at least one of
  // the 1000 draws.
  TRandom a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const int32_t x = a.Random(7);
    EXPECT_EQ(x, b.Random(7));
    EXPECT_TRUE(x >= 0 && x < 7);
    differs |= x != c.Random(7);
  }
  EXPECT_TRUE(differs);
  // A bound of zero or below yields 0 instead of failing.
  EXPECT_EQ(a.Random(0), 0);
  EXPECT_EQ(a.Random(-3), 0);
}

TEST(TValorSobeDesceTest, SwingsBetweenItsBoundsOneLegPerDelay) {
  // Moves from 1 to 2 over 0.5 s per leg, so after 0.25 s the value is halfway, 1.5.
  TValorSobeDesce valor(1.0f, 2.0f, 0.5f);
  EXPECT_FLOAT_EQ(valor.GetValor(), 1.0f);
  valor.doMove(0.25f);
  EXPECT_FLOAT_EQ(valor.GetValor(), 1.5f);
  valor.doMove(0.3f);  // past the first key: the leg back down starts
  valor.doMove(0.25f);
  // The 0.05 s past the top is not carried into the next leg: 0.25 s later the value is halfway
  // down, 1.5, not 1.4.
  EXPECT_FLOAT_EQ(valor.GetValor(), 1.5f);
  valor.Reset();
  EXPECT_FLOAT_EQ(valor.GetValor(), 1.0f);
}

}  // namespace
}  // namespace match3_test
