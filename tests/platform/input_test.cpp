// Keyboard state and typed text as the input module builds them from window events.
#include "platform/bsl_app.h"
#include "platform/bsl_input.h"
#include "platform/internal/bsl_frame_hooks.h"

#include <gtest/gtest.h>

namespace {

using bsl::TWindowEvent;
using bsl::TWindowEventKind;

class Input : public ::testing::Test {
 protected:
  // Input state is global, so each test starts with the keys and mouse cleared, text reading
  // stopped and English-only input off.
  void SetUp() override {
    mouse_ClearState();
    key_ClearState();
    key_EndReadText();
    bsl_Disable(APP_USE_ENGLISH_INPUT);
  }
  void TearDown() override { bsl_Disable(APP_USE_ENGLISH_INPUT); }

  static void Key(TWindowEventKind kind, int key) {
    TWindowEvent event;
    event.Kind = kind;
    event.Key = key;
    bsl::InputHandleEvent(event);
  }
  static void Type(const std::string& text) {
    TWindowEvent event;
    event.Kind = TWindowEventKind::Text;
    event.Text = text;
    bsl::InputHandleEvent(event);
  }
  static void Backspace() {
    Key(TWindowEventKind::KeyDown, K_BACKSPACE);
    Key(TWindowEventKind::KeyUp, K_BACKSPACE);
  }
};

constexpr int kKeyA = 'a';

// Press and release are latched. key_Press stays true after the key goes up, and key_Up stays
// true, until key_ClearState resets both.
TEST_F(Input, KeyPressAndReleaseLastUntilCleared) {
  Key(TWindowEventKind::KeyDown, kKeyA);
  EXPECT_TRUE(key_Down(kKeyA));
  EXPECT_TRUE(key_Press(kKeyA));
  EXPECT_FALSE(key_Up(kKeyA));
  Key(TWindowEventKind::KeyUp, kKeyA);
  EXPECT_FALSE(key_Down(kKeyA));
  EXPECT_TRUE(key_Press(kKeyA));
  EXPECT_TRUE(key_Up(kKeyA));
  key_ClearState();
  EXPECT_FALSE(key_Press(kKeyA));
  EXPECT_FALSE(key_Up(kKeyA));
  // Codes outside the key table are ignored rather than indexed.
  Key(TWindowEventKind::KeyDown, 100000);
  Key(TWindowEventKind::KeyDown, -1);
  EXPECT_FALSE(key_Press(100000));
  EXPECT_FALSE(key_Press(-1));
}

TEST_F(Input, WheelDirectionsLastUntilCleared) {
  TWindowEvent wheel;
  wheel.Kind = TWindowEventKind::MouseWheel;
  // A negative Y sets wheel direction 1 and leaves direction 0 unset.
  wheel.Y = -1;
  bsl::InputHandleEvent(wheel);
  EXPECT_FALSE(mouse_Wheel(0));
  EXPECT_TRUE(mouse_Wheel(1));
  mouse_ClearState();
  EXPECT_FALSE(mouse_Wheel(1));
}

TEST_F(Input, TextIsCollectedOnlyWhileReadingAndLimitedInCharacters) {
  // Text typed before key_BeginReadText is dropped.
  Type("ignored");
  key_BeginReadText("", 5);
  EXPECT_EQ(key_GetText(), "");
  Type("h\xC3\xA9llo w\xC3\xB6rld");  // "héllo wörld"
  // The limit counts characters rather than bytes. Five characters including the two-byte one come
  // to six bytes.
  EXPECT_EQ(key_GetText(), "h\xC3\xA9llo");  // five characters, six bytes
  key_EndReadText();
  Type("x");
  // After key_EndReadText, typed text is ignored, but the collected text can still be read.
  EXPECT_EQ(key_GetText(), "h\xC3\xA9llo");
}

TEST_F(Input, BackspaceRemovesWholeCharacters) {
  // Backspace removes a whole UTF-8 sequence: four bytes for the last character, then three for
  // the one before it.
  key_BeginReadText("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 10);  // "aé€😀"
  Backspace();
  EXPECT_EQ(key_GetText(), "a\xC3\xA9\xE2\x82\xAC");
  Backspace();
  EXPECT_EQ(key_GetText(), "a\xC3\xA9");
  Backspace();
  Backspace();
  Backspace();  // on empty text: nothing to remove
  EXPECT_EQ(key_GetText(), "");
  Type("z");
  EXPECT_EQ(key_GetText(), "z");
}

TEST_F(Input, InitialTextIsCutToTheMaximumAndControlCharactersAreNotTyped) {
  key_BeginReadText("abcdef", 3);
  EXPECT_EQ(key_GetText(), "abc");
  key_BeginReadText("", -1);  // no limit
  // Line feed, tab and byte 0x7F are not added, and the printable text around them is kept.
  Type("line\nfeed\ttab\x7F");
  EXPECT_EQ(key_GetText(), "linefeedtab");
}

TEST_F(Input, EnglishOnlyInputKeepsPrintableAscii) {
  bsl_Enable(APP_USE_ENGLISH_INPUT);
  key_BeginReadText("\xC3\xA9t\xC3\xA9", 20);  // initial text is kept as given
  // With English-only input on, typed non-ASCII characters are dropped and printable ASCII,
  // including spaces, is kept.
  Type("\xC3\xA0 la plage");
  EXPECT_EQ(key_GetText(), "\xC3\xA9t\xC3\xA9 la plage");
}

}  // namespace
