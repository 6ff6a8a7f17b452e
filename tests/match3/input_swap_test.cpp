// Swap mode input: selection by click or press, swaps by a second click or a drag onto an orthogonal
// neighbour, and what cancels or moves the selection.
#include "driver_fixture.h"

#include <optional>

namespace match3_test {
namespace {

// Each step of a case acts at the centre of its cell, through the matching driver call.
enum class TAcao { Press, Move, Release, Click };
struct TPasso {
  TAcao Acao;
  TCell Cell;
};

// Swapped and Selected are checked only after all of a case's steps have run. An empty Selected
// means no tab is selected.
struct TSwapCase {
  const char* Name;
  std::vector<TPasso> Passos;
  bool Swapped;                   // the tokens of A and B have exchanged cells
  std::optional<TCell> Selected;  // the selected cell afterwards
};

// A and B are neighbours on row 2. Diagonal touches A only at a corner, and Far touches neither.
constexpr TCell A{1, 2}, B{2, 2}, Diagonal{2, 1}, Far{4, 4};

class TInputSwapTest : public TDriverTest {
 protected:
  void Run(const TPasso& passo) {
    const TMatch3Driver::TPoint p = Driver.Centre(passo.Cell);
    switch (passo.Acao) {
      case TAcao::Press: Driver.Press(p); break;
      case TAcao::Move: Driver.Move(p); break;
      case TAcao::Release: Driver.Release(p); break;
      case TAcao::Click: Driver.Click(p); break;
    }
  }
};

// Each case restarts the level, so no selection, drag or swap carries over from the case before.
TEST_F(TInputSwapTest, ProtocolTable) {
  const TSwapCase cases[] = {
      {"two clicks on neighbours swap", {{TAcao::Click, A}, {TAcao::Click, B}}, true, std::nullopt},
      {"a click on a non-neighbour moves the selection", {{TAcao::Click, A}, {TAcao::Click, Far}}, false, Far},
      {"a click on the selected token keeps it", {{TAcao::Click, A}, {TAcao::Click, A}}, false, A},
      {"a drag onto a neighbour swaps before the release", {{TAcao::Press, A}, {TAcao::Move, B}}, true, std::nullopt},
      {"a drag onto a diagonal neighbour does nothing",
       {{TAcao::Press, A}, {TAcao::Move, Diagonal}, {TAcao::Release, Diagonal}},
       false,
       A},
      {"a release elsewhere cancels the drag", {{TAcao::Press, A}, {TAcao::Move, Far}, {TAcao::Release, Far}}, false, A},
      {"a drag over a far cell and back onto a neighbour swaps",
       {{TAcao::Press, A}, {TAcao::Move, Far}, {TAcao::Move, B}},
       true,
       std::nullopt},
      {"after a cancelled drag a click on a neighbour swaps",
       {{TAcao::Press, A}, {TAcao::Move, Far}, {TAcao::Release, Far}, {TAcao::Click, B}},
       true,
       std::nullopt},
      {"moving without the button selects nothing", {{TAcao::Move, A}, {TAcao::Move, B}}, false, std::nullopt},
  };
  for (const TSwapCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Start(BoardSemLinhas(), mmSwap);
    TBoardObject* a = ObjectAt(A);
    TBoardObject* b = ObjectAt(B);
    for (const TPasso& passo : c.Passos) Run(passo);
    if (c.Swapped) {
      EXPECT_EQ(ObjectAt(A), b);
      EXPECT_EQ(ObjectAt(B), a);
      // A completed swap leaves a's FFazendoSwapCom pointing at b and plays the move sound.
      EXPECT_EQ(a->FFazendoSwapCom, b);
      EXPECT_TRUE(Driver.Played("sfx-token-move"));
    } else {
      EXPECT_EQ(ObjectAt(A), a);
      EXPECT_EQ(ObjectAt(B), b);
      EXPECT_FALSE(Driver.Played("sfx-token-move"));
    }
    TBoardTab* selected = Driver.Board().FTabSelecionado;
    if (c.Selected) {
      EXPECT_EQ(selected, TabAt(*c.Selected));
    } else {
      EXPECT_EQ(selected, nullptr);
    }
  }
}

// A holds a 1 and B a 2. Swapped, row 2 reads 2,1,4,3, column 1 reads 3,2,3,1,2 and column 2 reads
// 4,1,4,1,3, so no line forms. The tokens return to the starting snapshot with no pairing left,
// and the wrong-move sound plays.
TEST_F(TInputSwapTest, SwapThatMakesNoLineSwapsBack) {
  Start(BoardSemLinhas(), mmSwap);
  const std::vector<std::string> antes = Driver.Snapshot();
  TBoardObject* a = ObjectAt(A);
  Driver.Swap(A, TDirection::Right);
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_EQ(Driver.Snapshot(), antes);
  EXPECT_EQ(ObjectAt(A), a);
  EXPECT_EQ(a->FFazendoSwapCom, nullptr);
  EXPECT_TRUE(Driver.Played("sfx-wrong-move"));
  EXPECT_EQ(Driver.Matches(), 0);
}

// Frames of 1/480 s keep A moving (FEmMovimento) after the first pair of clicks. The second swap,
// which involves B, is refused: c stays in place and unpaired. At rest, the first swap has undone
// itself as it would alone.
TEST_F(TInputSwapTest, ATokenOnItsWayCannotBeSwappedAgain) {
  Start(BoardSemLinhas(), mmSwap);
  // Short frames, so the swap is still under way when the next click comes.
  Driver.SetFrameTime(1.0f / 480.0f);
  TBoardObject* a = ObjectAt(A);
  TBoardObject* b = ObjectAt(B);
  TBoardObject* c = ObjectAt({3, 2});
  Driver.SwapByClicks(A, B);
  ASSERT_TRUE(a->FEmMovimento);
  Driver.SwapByClicks(B, {3, 2});
  EXPECT_EQ(ObjectAt({3, 2}), c);
  EXPECT_EQ(c->FFazendoSwapCom, nullptr);
  // The first swap ends as it would have alone: nothing matches, both go back.
  ASSERT_TRUE(Driver.RunUntilRest());
  EXPECT_EQ(ObjectAt(A), a);
  EXPECT_EQ(ObjectAt(B), b);
  EXPECT_EQ(ObjectAt({3, 2}), c);
}

// An "ice1" prison on B means a click on B selects nothing. With A selected, a click on B neither
// swaps nor moves the selection, which stays on A.
TEST_F(TInputSwapTest, ImprisonedTokenCannotBeSelectedOrSwapped) {
  TLevelSpec level = LevelFromRows(BoardSemLinhas());
  level.At(B.Column, B.Row).Preso = "ice1";
  Start(level, mmSwap);
  TBoardObject* a = ObjectAt(A);
  Driver.Click(Driver.Centre(B));
  EXPECT_EQ(Driver.Board().FTabSelecionado, nullptr);
  Driver.Click(Driver.Centre(A));
  Driver.Click(Driver.Centre(B));
  EXPECT_EQ(ObjectAt(A), a);
  EXPECT_EQ(Driver.Board().FTabSelecionado, TabAt(A));
}

// Without any wait after loading, the board is still in lsStart, and a click selects nothing.
TEST_F(TInputSwapTest, NothingIsSelectedBeforePlayStarts) {
  Driver.LoadLevel(WriteLevel(LevelFromRows(BoardSemLinhas())), mmSwap);
  Driver.Click(Driver.Centre(A));
  EXPECT_EQ(Driver.Board().FLevelStatus, lsStart);
  EXPECT_EQ(Driver.Board().FTabSelecionado, nullptr);
}

}  // namespace
}  // namespace match3_test
