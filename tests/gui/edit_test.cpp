// The edit: its record, its setters' rules and script properties, and text typed through the platform's
// text input: a selection replaced, the caret moved, characters removed around it, UTF-8 kept whole under
// the length limit, and the filter.
#include "file_builder.h"
#include "input_fixture.h"
#include "record_check.h"

#include "engine/gui/jwlGuiEdit.h"
#include "platform/bsl_app.h"

namespace {

using Strings = std::vector<std::string>;

class GuiEdit : public TInputTest {
 protected:
  // The constructor body runs after the Edit member below has been built and added, so Init
  // already finds Player under the root, which the script test relies on.
  GuiEdit() { Engine.Init(false); }
  // Gives the edit the focus, which starts the platform's reading with its text.
  void Focus() { Press(10, 10); }

  // Player spans 0..160 by 0..25, so the press at 10, 10 in Focus lands inside it.
  TJWLEdit& Edit = Add<TJWLEdit>(Root(), "TJWLEdit", "Player", 0, 0, 160, 25);
};

// The fields follow the base record in this order: text, SelStart, SelLength, MaxLength, OnChange,
// font name, two colours, offset X and Y, then five skin names. Reading and writing back must give
// the same bytes.
TEST_F(GuiEdit, ARecordReadsFieldByFieldAndIsWrittenBackTheSame) {
  TJWLWriter w;
  WriteBaseRecord(w, TBaseRecord{.Name = "Player"});
  w.WriteString("Zoë");
  w.WriteInteger(1);
  w.WriteInteger(2);
  w.WriteInteger(8);
  w.WriteString("NameChanged");
  w.WriteString("arial8px");
  // The second cardinal is the one read back as Color2.
  w.WriteCardinal(0x80112233);
  w.WriteCardinal(0x40445566);
  w.WriteSingle(1.5f);
  w.WriteSingle(-2);
  // The fifth skin name, "S", is read back as Skin().Name(4).
  for (const char* name : {"N", "H", "D", "C", "S"}) w.WriteString(name);
  TJWLEdit edit(Engine);
  EXPECT_EQ(ReadAndWriteBack(edit, w.Bytes()), w.Bytes());
  EXPECT_EQ(edit.Text(), "Zoë");
  EXPECT_EQ(edit.SelStart(), 1);
  EXPECT_EQ(edit.SelLength(), 2);
  EXPECT_EQ(edit.MaxLength(), 8);
  EXPECT_EQ(edit.OnChange(), "NameChanged");
  EXPECT_EQ(edit.Font().Name(), "arial8px");
  EXPECT_EQ(edit.Font().Color2, 0x40445566u);
  EXPECT_EQ(edit.Font().Offset.X, 1.5f);
  EXPECT_EQ(edit.Skin().Name(4), "S");
}

// An edit made by the factory gets a counted name, the 160 by 25 size and the ASCII filter turned
// on.
TEST_F(GuiEdit, NewEditsAreNamedEditAndTakeTheirSize) {
  TJWLControl& made = *Engine.Factory().CreateControl("TJWLEdit", Engine, Root());
  EXPECT_EQ(made.Name(), "Edit1");
  EXPECT_EQ(made.Width(), 160);
  EXPECT_EQ(made.Height(), 25);
  EXPECT_TRUE(dynamic_cast<TJWLEdit&>(made).OnlyASCII());
}

// "日本語ab" is eleven bytes but five characters, so the caret lands at 5.
TEST_F(GuiEdit, SettersCountCharactersAndKeepTheCaretAndSelectionInTheText) {
  Edit.SetText("日本語ab");
  EXPECT_EQ(Edit.SelStart(), 5) << "the caret after the text";
  EXPECT_EQ(Edit.SelLength(), 0);
  const struct {
    int32_t Start, Length, WantStart, WantLength;
  } cases[] = {{-3, 1, 0, 1}, {9, 1, 5, 0}, {2, 2, 2, 2}, {2, -4, 2, 0}, {3, 99, 3, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Start) + ", " + std::to_string(c.Length));
    Edit.SetSelStart(c.Start);
    Edit.SetSelLength(c.Length);
    EXPECT_EQ(Edit.SelStart(), c.WantStart);
    EXPECT_EQ(Edit.SelLength(), c.WantLength);
  }
  // Shrinking the limit trims the text, and the selection is pulled back inside it.
  Edit.SetMaxLength(2);
  EXPECT_EQ(Edit.Text(), "日本") << "cut by characters, never inside one";
  EXPECT_LE(Edit.SelStart() + Edit.SelLength(), 2);
  // A limit of 0 means no limit: the eleven-character text is kept whole.
  Edit.SetMaxLength(0);
  Edit.SetText("longer text");
  EXPECT_EQ(Edit.Text(), "longer text");
}

TEST_F(GuiEdit, ScriptsReadAndWriteTextCaretSelectionAndLimit) {
  Edit.Font().Offset = {3, 0};
  // MaxLength 4 cuts "hello" to "hell". SelStart 1 with SelLength 3 still ends at 4, so both
  // survive.
  Engine.Script().RunString(
      "Player.Text = 'hello'; Player.SelStart = 1; Player.SelLength = 3; Player.MaxLength = 4;"
      "Print(Player.Text, Player.SelStart, Player.SelLength, Player.MaxLength, Player.Font.OffsetX)");
  EXPECT_EQ(TakePrinted(), (Strings{"hell", "1", "3", "4", "3"}));
}

TEST_F(GuiEdit, TypedTextArrivesInReadingFramesAndRunsOnChange) {
  PrintingHandler("Changed");
  Edit.SetOnChange("Changed");
  Edit.SetText("ab");
  Focus();
  // Taking the focus hands the edit's text to the platform's buffer.
  EXPECT_EQ(key_GetText(), "ab");
  // Both letters are typed before any frame runs, so OnChange runs once for them together.
  Type("c");
  Type("d");
  Frames(2);
  EXPECT_EQ(Edit.Text(), "abcd");
  EXPECT_EQ(Edit.SelStart(), 4);
  EXPECT_EQ(TakePrinted(), Strings{"Player Changed"});
  Frames(2);
  EXPECT_EQ(TakePrinted(), Strings{}) << "nothing new typed, no event";
  // Every second frame reads: the text arrives in the first frame or in the next.
  Type("e");
  Frames(1);
  // LendoTeclado flips on each frame.
  const bool reading = Edit.LendoTeclado();
  EXPECT_EQ(Edit.Text() == "abcde", reading);
  Frames(1);
  EXPECT_NE(Edit.LendoTeclado(), reading);
  EXPECT_EQ(Edit.Text(), "abcde");
}

TEST_F(GuiEdit, TypingReplacesTheSelection) {
  Edit.SetText("hello");
  Focus();
  Edit.SetSelStart(1);
  Edit.SetSelLength(3);
  // "ell" (start 1, length 3) is replaced by "EY". The caret goes after the insert, at 1 + 2 = 3.
  Type("EY");
  Frames(2);
  EXPECT_EQ(Edit.Text(), "hEYo");
  EXPECT_EQ(Edit.SelStart(), 3);
  EXPECT_EQ(Edit.SelLength(), 0);
  EXPECT_EQ(key_GetText(), "hEYo") << "the platform's buffer holds the whole text again";
  Edit.SetSelStart(0);
  Edit.SetSelLength(4);
  Stroke(K_BACKSPACE);
  Frames(2);
  EXPECT_EQ(Edit.Text(), "") << "Backspace removes the selection";
}

TEST_F(GuiEdit, CaretKeysMoveInsideTheTextAndDeletionWorksAroundTheCaret) {
  Edit.SetText("abcd");
  Focus();
  const struct {
    int Key;
    const char* Typed;
    const char* Text;
    int32_t Caret;
  } steps[] = {
      {K_HOME, "", "abcd", 0},        {K_RIGHT, "X", "aXbcd", 2},  {K_BACKSPACE, "", "abcd", 1},
      {K_DELETE, "", "acd", 1},       {K_END, "", "acd", 3},       {K_LEFT, "", "acd", 2},
      {K_BACKSPACE, "", "ad", 1},     {K_LEFT, "", "ad", 0},       {K_LEFT, "", "ad", 0},
      {K_BACKSPACE, "", "ad", 0},     {K_END, "", "ad", 2},        {K_DELETE, "", "ad", 2},
      {K_RIGHT, "", "ad", 2},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::to_string(step.Key) + " " + step.Typed);
    Stroke(step.Key);
    // An empty Typed means the step only strokes the key.
    if (*step.Typed) Type(step.Typed);
    Frames(2);
    EXPECT_EQ(Edit.Text(), step.Text);
    EXPECT_EQ(Edit.SelStart(), step.Caret);
    EXPECT_EQ(key_GetText(), step.Text);
  }
  // With a selection, Left and Right go to its ends and Home and End to the text's.
  const struct {
    int Key;
    int32_t Caret;
  } collapses[] = {{K_LEFT, 0}, {K_RIGHT, 1}, {K_HOME, 0}, {K_END, 2}};
  for (const auto& c : collapses) {
    Edit.SetSelStart(0);
    Edit.SetSelLength(1);
    Stroke(c.Key);
    EXPECT_EQ(Edit.SelStart(), c.Caret) << c.Key;
    EXPECT_EQ(Edit.SelLength(), 0) << c.Key;
  }
}

TEST_F(GuiEdit, TypingAndBackspacesInOneFrameCountInTheirOrder) {
  Edit.SetText("abc");
  Focus();
  // Left puts the caret at 2 in "abc". The x goes there, the two Backspaces remove x and then b,
  // and "yz" lands at 1, leaving the caret at 3.
  Stroke(K_LEFT);
  // "x" typed and removed again, then one more Backspace: the "b" before the caret goes.
  Type("x");
  Stroke(K_BACKSPACE);
  Stroke(K_BACKSPACE);
  Type("yz");
  Frames(2);
  EXPECT_EQ(Edit.Text(), "ayzc");
  EXPECT_EQ(Edit.SelStart(), 3);
}

TEST_F(GuiEdit, AnyUtf8IsTakenWithoutTheAsciiFilterAndNeverCutInsideACharacter) {
  Edit.SetOnlyASCII(false);
  Edit.SetMaxLength(5);
  Focus();
  // Turning the ASCII filter off also turns off the platform's English-only input.
  EXPECT_FALSE(bsl_IsEnabled(APP_USE_ENGLISH_INPUT)) << "the platform lets accented and wide letters in";
  // Six characters are typed under a limit of five, so 語 is dropped whole.
  Type("ção日本語");
  Frames(2);
  EXPECT_EQ(Edit.Text(), "ção日本");
  EXPECT_EQ(key_GetText(), "ção日本");
  // Backspace removes 本. Then Delete at the start removes ç, leaving "ão日".
  Stroke(K_BACKSPACE);
  Stroke(K_HOME);
  Stroke(K_DELETE);
  Frames(2);
  EXPECT_EQ(Edit.Text(), "ão日");
  Type("é");
  Frames(2);
  EXPECT_EQ(Edit.Text(), "éão日");
}

TEST_F(GuiEdit, OnlyAsciiKeepsLettersAndDigitsAndTheFilterAlwaysDropsCarriageReturns) {
  Focus();
  // The filter is on by default, and English-only input with it.
  EXPECT_TRUE(bsl_IsEnabled(APP_USE_ENGLISH_INPUT));
  Type("a b-c.1_Z!");
  Frames(2);
  EXPECT_EQ(Edit.Text(), "abc1Z");
  EXPECT_EQ(key_GetText(), "abc1Z");
  const struct {
    const char* In;
    bool OnlyAscii;
    const char* Out;
  } cases[] = {{"a\rb\r\n", false, "ab\n"}, {"a\rb c", true, "abc"}, {"ção 9", false, "ção 9"}, {"ção 9", true, "o9"}};
  for (const auto& c : cases) EXPECT_EQ(TJWLEditText::Filtered(c.In, c.OnlyAscii), c.Out) << c.In;
}

TEST_F(GuiEdit, WhatWasTypedJustBeforeTheFocusLeavesIsKept) {
  Focus();
  Type("ok");
  // The press outside the edit takes the focus without any frame running, yet the pending "ok"
  // still reaches the text.
  Press(500, 500);
  EXPECT_EQ(Edit.Text(), "ok");
  Type("lost");
  Frames(2);
  EXPECT_EQ(Edit.Text(), "ok") << "no longer reading";
}

}  // namespace
