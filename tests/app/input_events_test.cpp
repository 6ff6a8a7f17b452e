// Input reaching a screen as events, from the headless back end's scripted input through the platform
// loop and TGame: keys with modifiers, typed text, the wheel and double clicks.
#include "game_with_screen.h"

#include "game/globals/Game_Global.h"
#include "platform/backend/headless/headless_record.h"
#include "platform/bsl_app.h"
#include "platform/bsl_input.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Each event is written down as one string, so a whole frame's events can be compared, in order,
// in a single check.
class TRecordingScreen : public TJWLGameScreen {
 public:
  using TJWLGameScreen::TJWLGameScreen;
  std::vector<std::string> Heard;
  void Init() override {}
  void Shutdown() override {}
  void Update(float) override {}
  void Render() override {}
  void HandleEvent(const TJWLEvent& event) override {
    // The shift set is read from the mouse part for every kind of event; the expected strings show
    // that key and text events carry their modifiers there too.
    const std::string shift = " s" + std::to_string(event.Mouse.Shift);
    const std::string at = " " + std::to_string(event.Mouse.X) + "," + std::to_string(event.Mouse.Y);
    switch (event.Event) {
      case JWL_MOUSE_MOVED: Heard.push_back("moved" + at + shift); break;
      case JWL_MOUSE_PRESSED:
        Heard.push_back("pressed" + at + " x" + std::to_string(event.Mouse.Clicks) + shift);
        break;
      case JWL_MOUSE_WHEELUP: Heard.push_back("wheel up" + at + shift); break;
      case JWL_MOUSE_WHEELDOWN: Heard.push_back("wheel down" + at + shift); break;
      case JWL_KEY_PRESSED: Heard.push_back("key down " + std::to_string(event.Keyboard.Key) + shift); break;
      case JWL_KEY_RELEASED: Heard.push_back("key up " + std::to_string(event.Keyboard.Key) + shift); break;
      case JWL_KEY_TEXT: Heard.push_back("text " + std::string(event.Text.Text) + shift); break;
      default: Heard.push_back("other " + std::to_string(event.Event)); break;
    }
  }
};

// OnUpdate is registered with the platform as a plain function, so it reaches the game only
// through this pointer. SetUp sets it after the game exists, and TearDown clears it.
TGame* gGame = nullptr;
void OnUpdate(double elapsedMs) {
  // The platform passes milliseconds and the game takes seconds, so 16 ms becomes 0.016. Key state
  // is cleared after each update.
  gGame->Update(static_cast<float>(elapsedMs / 1000));
  key_ClearState();
}

bsl::TWindowEvent Event(bsl::TWindowEventKind kind, int key = 0, uint32_t modifiers = 0) {
  bsl::TWindowEvent event;
  event.Kind = kind;
  event.Key = key;
  event.Modifiers = modifiers;
  return event;
}

class InputEventsTest : public TGameWithScreen<TRecordingScreen> {
 protected:
  void SetUp() override {
    // The back end is chosen through the environment before bsl_Start, and the log and the frame
    // cap are turned off for the test. TearDown undoes each step in reverse order.
    setenv("BSL_BACKEND", "headless", 1);
    bsl_Disable(APP_USE_LOG | APP_USE_FRAME_CAP);
    TGameWithScreen::SetUp();
    gGame = game.get();
    // The callback is registered only once gGame points at the game, because every frame calls it.
    bsl_Reg(SYS_UPDATE, reinterpret_cast<void*>(&OnUpdate));
    ASSERT_TRUE(bsl_Start());
  }
  void TearDown() override {
    bsl_Stop();
    bsl_Reg(SYS_UPDATE, nullptr);
    gGame = nullptr;
    TGameWithScreen::TearDown();
    unsetenv("BSL_BACKEND");
    bsl_Enable(APP_USE_LOG | APP_USE_FRAME_CAP);
  }
};

TEST_F(InputEventsTest, KeysTextWheelAndDoubleClicksArriveInOrderWithTheirModifiers) {
  using bsl::TWindowEventKind;
  // Eight events are queued and a single frame delivers them. The expected order puts the move to
  // 10,20, which comes from the mouse state, and the press ahead of the keys, even though the
  // press was pushed last. Wheel events carry that same mouse position. Shift alone reads s4,
  // shift with caps reads s12, and the key up with shift alone reads s4 again.
  constexpr int kLeftShift = K_SHIFT_L, kA = 'a';
  bsl::headless::PushEvent(Event(TWindowEventKind::KeyDown, kLeftShift, KM_SHIFT));
  bsl::headless::PushEvent(Event(TWindowEventKind::KeyDown, kA, KM_SHIFT | KM_CAPS));
  bsl::TWindowEvent typed = Event(TWindowEventKind::Text);
  typed.Text = "Aé";
  bsl::headless::PushEvent(typed);
  bsl::headless::PushEvent(Event(TWindowEventKind::KeyUp, kA, KM_SHIFT));
  bsl::TWindowEvent wheel = Event(TWindowEventKind::MouseWheel);
  wheel.Y = 1;
  bsl::headless::PushEvent(wheel);
  wheel.Y = -1;
  bsl::headless::PushEvent(wheel);
  bsl::TWindowEvent press = Event(TWindowEventKind::MouseDown);
  press.X = 10;
  press.Y = 20;
  press.Clicks = 2;
  bsl::headless::PushEvent(press);
  bsl::headless::SetMouseState(10, 20, 1);
  ASSERT_TRUE(bsl_Frame());
  EXPECT_EQ(screen->Heard, (std::vector<std::string>{"moved 10,20 s4", "pressed 10,20 x2 s4", "key down 287 s4",
                                                     "key down 97 s12", "text Aé s12", "key up 97 s4",
                                                     "wheel up 10,20 s4", "wheel down 10,20 s4"}));

  // Text longer than one event goes in pieces, each whole characters.
  screen->Heard.clear();
  std::string longText;
  // Forty two-byte é characters make 80 bytes, more than one text event holds. The frame must
  // split them into three events, each shorter than kCapacity and of even length, so that no é is
  // cut in two.
  for (int i = 0; i < 40; ++i) longText += "é";
  typed.Text = longText;
  bsl::headless::PushEvent(typed);
  ASSERT_TRUE(bsl_Frame());
  std::string joined;
  for (const std::string& heard : screen->Heard) {
    ASSERT_EQ(heard.rfind("text ", 0), 0u) << heard;
    // Each piece drops the leading "text " and the three characters of the " s" suffix with its
    // single digit.
    const std::string piece = heard.substr(5, heard.size() - 5 - 3);
    EXPECT_LT(piece.size(), TJWLTextEvent::kCapacity);
    EXPECT_EQ(piece.size() % 2, 0u) << "a character was split";
    joined += piece;
  }
  EXPECT_EQ(screen->Heard.size(), 3u);
  EXPECT_EQ(joined, longText);
}

}  // namespace
