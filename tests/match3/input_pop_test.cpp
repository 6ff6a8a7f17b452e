// Pop mode input: the group under the cursor is shown, a click clears a group of three or more, and a
// click on a smaller group only complains.
#include "driver_fixture.h"

#include "game/match3/BoardToken.h"

namespace match3_test {
namespace {

// Kind 1 forms a group of three at the top-left; kind 2 a group of two on the left.
const std::vector<std::string> kPopBoard = {
    "######",  //
    "#1123#",  //
    "#1234#",  //
    "#2341#",  //
    "#2412#",  //
    "######"};

constexpr TCell Grupo3[] = {{1, 1}, {2, 1}, {1, 2}};
constexpr TCell Grupo2[] = {{1, 3}, {1, 4}};

class TInputPopTest : public TDriverTest {
 protected:
  TBoardToken& Token(TCell cell) const { return *dynamic_cast<TBoardToken*>(ObjectAt(cell)); }
  int32_t Morrendo() const {
    int32_t n = 0;
    for (const auto& column : Driver.Board().FTabs)
      for (const TBoardTab* tab : column)
        if (tab->FBoardObject != nullptr && tab->FBoardObject->FMorrendo) ++n;
    return n;
  }
};

TEST_F(TInputPopTest, HoverShowsTheGroupUnderTheCursor) {
  Start(kPopBoard, mmPop);
  Driver.Move(Driver.Centre({2, 1}));
  for (const TCell cell : Grupo3) EXPECT_TRUE(Driver.Board().TokenNaSelecao(Token(cell)));
  EXPECT_FALSE(Driver.Board().TokenNaSelecao(Token({3, 1})));
  // The group follows the cursor and is gone once it leaves; a group too small to clear is not shown.
  Driver.Move(Driver.Centre(Grupo2[0]));
  for (const TCell cell : Grupo3) EXPECT_FALSE(Driver.Board().TokenNaSelecao(Token(cell)));
  for (const TCell cell : Grupo2) EXPECT_FALSE(Driver.Board().TokenNaSelecao(Token(cell)));
  EXPECT_EQ(Morrendo(), 0);
}

TEST_F(TInputPopTest, ClickOnGroupOfThreeClearsIt) {
  Start(kPopBoard, mmPop);
  TBoardToken& clicado = Token({1, 2});
  Driver.Pop({1, 2});
  EXPECT_TRUE(Driver.Played("sfx-token-click"));
  EXPECT_EQ(clicado.CombinandoCom.size(), 2u);
  EXPECT_EQ(Morrendo(), 3);
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_EQ(Driver.Matches(), 1);
  EXPECT_FLOAT_EQ(Driver.Score(), 30);
  for (const std::string& row : Driver.Snapshot()) EXPECT_EQ(row.find('.'), std::string::npos) << row;
}

TEST_F(TInputPopTest, ClickOnSmallerGroupOnlyComplains) {
  for (const TCell cell : {Grupo2[0], TCell{3, 2}}) {
    SCOPED_TRACE(cell.Row);
    Start(kPopBoard, mmPop);
    Driver.Pop(cell);
    EXPECT_TRUE(Driver.Played("sfx-wrong-move"));
    EXPECT_FALSE(Driver.Played("sfx-token-click"));
    EXPECT_EQ(Morrendo(), 0);
    EXPECT_EQ(Driver.Matches(), 0);
  }
}

}  // namespace
}  // namespace match3_test
