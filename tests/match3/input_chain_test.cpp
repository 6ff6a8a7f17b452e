// Chain mode input: a path dragged through adjacent equal tokens, cleared on release from three tokens,
// shortened by going back over it, kept when too short and extended without the button.
#include "driver_fixture.h"

#include "game/match3/BoardM3.h"
#include "game/match3/BoardToken.h"

namespace match3_test {
namespace {

// Kind 1 snakes from (1,1) through (2,1), (2,2), (3,2) to (3,3).
const std::vector<std::string> kChainBoard = {
    "#######",  //
    "#11213#",  //
    "#31124#",  //
    "#24143#",  //
    "#######"};

// Chain mode runs on TBoardM3. The helpers read its ChainList and compare it, in order, with the
// tabs the test expects.
class TInputChainTest : public TDriverTest {
 protected:
  // A reference dynamic_cast throws std::bad_cast if the board is not a TBoardM3, so a wrong board
  // type fails the test.
  TBoardM3& Board() const { return dynamic_cast<TBoardM3&>(Driver.Board()); }
  std::vector<TBoardTab*> Chain() const {
    std::vector<TBoardTab*> tabs;
    // Only each link's Tab is kept, so the comparisons check which cells are in the path and in
    // what order.
    for (const TBoardM3::TElo& elo : Board().ChainList) tabs.push_back(elo.Tab);
    return tabs;
  }
  std::vector<TBoardTab*> Tabs(std::initializer_list<TCell> cells) const {
    std::vector<TBoardTab*> tabs;
    for (const TCell cell : cells) tabs.push_back(TabAt(cell));
    return tabs;
  }
  // Checks for null first, because a cleared cell may hold no object. Such a cell counts as not
  // dying.
  bool Morrendo(TCell cell) const { return ObjectAt(cell) != nullptr && ObjectAt(cell)->FMorrendo; }
};

// The path (1,1), (2,1), (2,2) is three 1s. (3,2) is also a 1 next to the path, but it was never
// dragged over and must not die. The last token is expected to list the other two in
// CombinandoCom, first token first. The chain empties, and the clear counts one match worth 30.
TEST_F(TInputChainTest, ChainOfThreeIsClearedLedByTheLastToken) {
  Start(kChainBoard, mmChain);
  auto& ultimo = dynamic_cast<TBoardToken&>(*ObjectAt({2, 2}));
  Driver.Chain({{1, 1}, {2, 1}, {2, 2}});
  EXPECT_TRUE(Morrendo({1, 1}) && Morrendo({2, 1}) && Morrendo({2, 2}));
  EXPECT_FALSE(Morrendo({3, 2}));
  ASSERT_EQ(ultimo.CombinandoCom.size(), 2u);
  EXPECT_EQ(ultimo.CombinandoCom[0], ObjectAt({1, 1}));
  EXPECT_TRUE(Chain().empty());
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_EQ(Driver.Matches(), 1);
  EXPECT_FLOAT_EQ(Driver.Score(), 30);
}

// Moving back onto (2,1) drops (2,2), the part of the path after the revisited cell.
TEST_F(TInputChainTest, DraggingBackShortensTheChain) {
  Start(kChainBoard, mmChain);
  Driver.Press(Driver.Centre({1, 1}));
  Driver.Move(Driver.Centre({2, 1}));
  Driver.Move(Driver.Centre({2, 2}));
  EXPECT_EQ(Chain(), Tabs({{1, 1}, {2, 1}, {2, 2}}));
  Driver.Move(Driver.Centre({2, 1}));
  EXPECT_EQ(Chain(), Tabs({{1, 1}, {2, 1}}));
  // Released at two tokens: nothing is cleared and the chain stays.
  Driver.Release(Driver.Centre({2, 1}));
  EXPECT_FALSE(Morrendo({1, 1}) || Morrendo({2, 1}));
  EXPECT_EQ(Chain(), Tabs({{1, 1}, {2, 1}}));
  EXPECT_EQ(Driver.Matches(), 0);
}

// A two-token chain kept after release still grows when the cursor hovers onto an adjacent equal
// token without the button. The next click then clears the three.
TEST_F(TInputChainTest, ShortChainIsExtendedWithoutTheButtonAndClearedByTheNextRelease) {
  Start(kChainBoard, mmChain);
  Driver.Chain({{1, 1}, {2, 1}});
  Driver.Move(Driver.Centre({2, 2}));
  EXPECT_EQ(Chain(), Tabs({{1, 1}, {2, 1}, {2, 2}}));
  Driver.Click(Driver.Centre({2, 2}));
  EXPECT_TRUE(Morrendo({1, 1}) && Morrendo({2, 1}) && Morrendo({2, 2}));
}

// In the second case, (2,2) is diagonal to (1,1) and is skipped, then (2,1) joins. In the third
// case, the 2 at (3,1) is skipped rather than ending the path, so (2,2) below (2,1) still joins
// and is followed by (3,2).
TEST_F(TInputChainTest, OnlyAdjacentEqualTokensJoin) {
  struct TCase {
    const char* Name;
    std::vector<TCell> Path;
    std::vector<TCell> Chain;
  };
  const TCase cases[] = {
      {"another kind stops the chain", {{1, 1}, {2, 1}, {3, 1}}, {{1, 1}, {2, 1}}},
      {"a diagonal step is skipped", {{1, 1}, {2, 2}, {2, 1}}, {{1, 1}, {2, 1}}},
      {"the path goes on after a skipped cell", {{2, 1}, {3, 1}, {2, 2}, {3, 2}}, {{2, 1}, {2, 2}, {3, 2}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Start(kChainBoard, mmChain);
    Driver.Press(Driver.Centre(c.Path.front()));
    for (size_t i = 1; i < c.Path.size(); ++i) Driver.Move(Driver.Centre(c.Path[i]));
    std::vector<TBoardTab*> esperado;
    for (const TCell cell : c.Chain) esperado.push_back(TabAt(cell));
    EXPECT_EQ(Chain(), esperado);
  }
}

// A press away from the kept chain starts a new one at (3,3). MouseDownFazendoChain is set during
// the press and cleared by the release.
TEST_F(TInputChainTest, PressElsewhereStartsANewChain) {
  Start(kChainBoard, mmChain);
  Driver.Chain({{1, 1}, {2, 1}});
  Driver.Press(Driver.Centre({3, 3}));
  EXPECT_EQ(Chain(), Tabs({{3, 3}}));
  EXPECT_TRUE(Board().MouseDownFazendoChain);
  Driver.Release(Driver.Centre({3, 3}));
  EXPECT_FALSE(Board().MouseDownFazendoChain);
}

// Dead() on the middle link takes it off the board. After one Step the chain keeps only (1,1).
// Releasing on (2,2) then clears nothing, because a single link is too short.
TEST_F(TInputChainTest, ATokenTakenFromTheBoardEndsTheChainBeforeIt) {
  Start(kChainBoard, mmChain);
  Driver.Press(Driver.Centre({1, 1}));
  Driver.Move(Driver.Centre({2, 1}));
  Driver.Move(Driver.Centre({2, 2}));
  // As an explosion would: the middle token leaves its cell and the sprite list frees it.
  ObjectAt({2, 1})->Dead();
  Driver.Step();
  EXPECT_EQ(Chain(), Tabs({{1, 1}}));
  Driver.Release(Driver.Centre({2, 2}));
  EXPECT_FALSE(Morrendo({1, 1}) || Morrendo({2, 2}));
}

}  // namespace
}  // namespace match3_test
