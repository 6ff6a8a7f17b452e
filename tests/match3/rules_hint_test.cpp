// Possible moves: the hint shown after 10 s points at a real move, and a board without a move is
// reshuffled once it has rested 6 s.
#include "game/match3/BoardTokenHint.h"
#include "rules_fixture.h"

#include <array>
#include <optional>
#include <string>

namespace match3_test {
namespace {

class TRulesHintTest : public TRulesTest {};

// Kinds repeat every four columns and rows shift by two: no swap makes a line.
const std::vector<std::string> kSemMovimento = {"######", "#1234#", "#3412#", "#1234#", "#3412#", "######"};

TEST_F(TRulesHintTest, AHintAppearsAfterTenSecondsAtAMove) {
  // Moving the 1 at (4,3) left makes 1 1 1 on row 3; moving the 1 at (3,2) down makes a line too.
  std::vector<std::string> rows = kSemMovimento;
  rows[3] = "#1121#";
  Start(SemRefill(rows), mmSwap);
  TBoard& board = Driver.Board();
  ASSERT_TRUE(board.MostraHint(true));
  EXPECT_EQ(board.FHint, nullptr);  // testing shows nothing
  board.FPrecisaHintTime = 0;
  Driver.Wait(9.5f);
  EXPECT_EQ(board.FHint, nullptr);
  Driver.Wait(0.6f);
  ASSERT_NE(board.FHint, nullptr);
  // The arrows stand between the tokens of one of the two moves.
  const TVector2f p = board.FHint->TokenPosition;
  const TBoardTab* tab = board.BoardTabIn(p.X, p.Y);
  ASSERT_NE(tab, nullptr);
  EXPECT_TRUE(tab->FColuna >= 2 && tab->FColuna <= 4 && tab->FLinha >= 2 && tab->FLinha <= 3)
      << tab->FColuna << "," << tab->FLinha;
  // A swap makes it fade out.
  Driver.Swap({4, 3}, TDirection::Left);
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_GE(Driver.Matches(), 1);
  Driver.Wait(1.1f);
  EXPECT_EQ(board.FHint, nullptr);
}

TEST_F(TRulesHintTest, EveryPatternOfTheTableFindsItsMoveAndPlacesItsHint) {
  struct TCase {
    int32_t Pattern;
    TCell Anchor;  // the cell the search is at
    std::array<TCell, 3> Line;  // the three 1s
    TCell Livre, Par;
    TBoardTokenHintPosition Direcao;
    // The hint point: the x of one cell and the y of another, each moved by half cells.
    TCell PontoX, PontoY;
    int32_t MeiasX, MeiasY;
  };
  const TCase cases[] = {
      {1, {4, 3}, {{{4, 3}, {2, 3}, {1, 3}}}, {3, 3}, {4, 3}, bthLeft, {3, 3}, {3, 3}, 1, 0},
      {2, {3, 3}, {{{3, 3}, {2, 2}, {1, 2}}}, {3, 2}, {3, 3}, bthTop, {2, 2}, {2, 2}, 2, 1},
      {3, {1, 3}, {{{1, 3}, {3, 3}, {4, 3}}}, {2, 3}, {1, 3}, bthRight, {2, 3}, {2, 3}, -1, 0},
      {4, {3, 4}, {{{3, 4}, {3, 2}, {3, 1}}}, {3, 3}, {3, 4}, bthTop, {3, 3}, {3, 3}, 0, 1},
      {5, {3, 2}, {{{3, 2}, {3, 3}, {2, 4}}}, {3, 4}, {2, 4}, bthRight, {2, 4}, {2, 4}, 1, 0},
      {6, {3, 2}, {{{4, 2}, {3, 3}, {3, 4}}}, {3, 2}, {4, 2}, bthLeft, {4, 2}, {4, 2}, -1, 0},
      {7, {3, 1}, {{{3, 1}, {3, 3}, {3, 4}}}, {3, 2}, {3, 1}, bthBottom, {3, 2}, {3, 2}, 0, -1},
      {8, {3, 3}, {{{3, 3}, {2, 2}, {2, 4}}}, {2, 3}, {3, 3}, bthLeft, {2, 3}, {2, 3}, 1, 0},
      {9, {3, 3}, {{{3, 3}, {4, 2}, {4, 4}}}, {4, 3}, {3, 3}, bthRight, {4, 3}, {4, 3}, -1, 0},
      {10, {3, 3}, {{{3, 3}, {2, 2}, {4, 2}}}, {3, 2}, {3, 3}, bthTop, {3, 3}, {3, 3}, 0, -1},
      {11, {3, 3}, {{{3, 3}, {2, 4}, {4, 4}}}, {3, 4}, {3, 3}, bthBottom, {3, 4}, {3, 4}, 0, -1},
      {12, {2, 3}, {{{2, 3}, {3, 3}, {4, 2}}}, {4, 3}, {4, 2}, bthTop, {4, 2}, {4, 3}, 0, -1},
  };
  // Kinds 2 to 8 laid out so that no swap makes a line: the three 1s are the only move.
  TLevelSpec fundo = TLevelSpec::Grid(8, 8);
  fundo.Usable.clear();
  for (int32_t kind = 1; kind <= 8; ++kind) fundo.Usable.push_back("token" + std::to_string(kind));
  for (int32_t c = 1; c <= 6; ++c)
    for (int32_t r = 1; r <= 6; ++r) fundo.At(c, r).Tipo1 = fundo.At(c, r).TipoPopChain = 2 + (c + 3 * r) % 7;
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Pattern);
    TLevelSpec level = fundo;
    for (const TCell cell : test.Line) level.At(cell.Column, cell.Row).Tipo1 = level.At(cell.Column, cell.Row).TipoPopChain = 1;
    Start(level, mmSwap);
    const TBoard& board = Driver.Board();
    const std::optional<TBoard::TJogadaSwap> jogada = board.JogadaSwapEm(test.Anchor.Column, test.Anchor.Row);
    ASSERT_TRUE(jogada.has_value());
    EXPECT_EQ(jogada->Livre, TokenAt(test.Livre));
    EXPECT_EQ(jogada->Par, TokenAt(test.Par));
    EXPECT_EQ(jogada->Direcao, test.Direcao);
    const float meiaW = static_cast<float>(board.Info.TabWidth / 2), meiaH = static_cast<float>(board.Info.TabHeight / 2);
    EXPECT_FLOAT_EQ(jogada->HintX, static_cast<float>(board.BoardXToX(test.PontoX.Column)) + test.MeiasX * meiaW);
    EXPECT_FLOAT_EQ(jogada->HintY, static_cast<float>(board.BoardYToY(test.PontoY.Row)) + test.MeiasY * meiaH);
    // It is a real move: exchanging the two makes the line.
    const TDirection direcao = test.Par.Column > test.Livre.Column   ? TDirection::Right
                               : test.Par.Column < test.Livre.Column ? TDirection::Left
                               : test.Par.Row > test.Livre.Row       ? TDirection::Down
                                                                     : TDirection::Up;
    Driver.Swap(test.Livre, direcao);
    ASSERT_TRUE(Driver.RunUntilRest());
    EXPECT_EQ(Driver.Matches(), 1);
  }
}

TEST_F(TRulesHintTest, ABoardWithoutMovesIsReshuffledAfterSixSecondsAtRest) {
  Start(SemRefill(kSemMovimento), mmSwap);
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_FALSE(Driver.Board().MostraHint(true));
  Driver.ClearSounds();
  Driver.Wait(5.5f);
  EXPECT_FALSE(Driver.Played("sfx-shuffle-used"));
  Driver.Wait(1.0f);
  EXPECT_TRUE(Driver.Played("sfx-shuffle-used"));
  EXPECT_FALSE(Driver.Board().TaTudoParado());  // tokens fly through the centre
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_NE(Driver.Snapshot(), (std::vector<std::string>(kSemMovimento)));
  EXPECT_EQ(Driver.NoMovesWindows(), 1);
}

TEST_F(TRulesHintTest, ABoardStillWithoutMovesWaitsTwentySixSecondsAtRestForTheNextReshuffle) {
  // Two tokens of each kind: no shuffle can ever make a line.
  Start(SemRefill({"######", "#12..#", "#34..#", "#12..#", "#34..#", "######"}), mmSwap);
  ASSERT_TRUE(Driver.RunUntilRest());
  Driver.Wait(6.1f);
  ASSERT_EQ(Driver.NoMovesWindows(), 1);
  Driver.ClearSounds();
  ASSERT_TRUE(Driver.RunUntilRest());  // the 2 s flight through the centre
  Driver.Wait(25.5f);
  EXPECT_FALSE(Driver.Played("sfx-shuffle-used"));
  EXPECT_EQ(Driver.NoMovesWindows(), 1);
  Driver.Wait(1.0f);
  EXPECT_TRUE(Driver.Played("sfx-shuffle-used"));
  EXPECT_EQ(Driver.NoMovesWindows(), 2);
}

}  // namespace
}  // namespace match3_test
