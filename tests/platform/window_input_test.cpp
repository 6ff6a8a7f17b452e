// Screen options, resolution correction and mouse mapping, and input seen through the running loop.
#include "loop_fixture.h"

#include "platform/bsl_input.h"
#include "platform/bsl_log.h"
#include "platform/bsl_window.h"
#include "platform/internal/bsl_core.h"

#include "support/temp_dir.h"

#include <fstream>
#include <sstream>

namespace {

using bsl::TWindowEventKind;

// HeadlessLoop supplies Frame, which runs one pass of the main loop. Input set through
// bsl::headless is seen only after that pass.
class WindowAndInput : public loop_fixture::HeadlessLoop {
 protected:
  // Opens a window of the given size with the game's 1024 x 768 design space.
  static void StartCorrected(int width, int height) {
    // Options go in before bsl_Start. Correction is enabled after the start and then given the
    // 1024 x 768 design size.
    scr_SetOptions(width, height, 0, false, false);
    ASSERT_TRUE(bsl_Start());
    bsl_Enable(CORRECT_RESOLUTION);
    scr_CorrectResolution(1024, 768);
  }

  static void MouseAt(int x, int y, uint32_t buttons = 0) {
    bsl::headless::SetMouseState(x, y, buttons);
    Frame();
  }

  static void PushButton(TWindowEventKind kind, int button, int clicks = 1) {
    bsl::TWindowEvent event;
    event.Kind = kind;
    event.Button = button;
    event.Clicks = clicks;
    // Events are queued and delivered by the next Frame.
    bsl::headless::PushEvent(event);
  }
};

TEST_F(WindowAndInput, WideScreenIsPillarBoxedAndTheLeftBarGivesNegativeX) {
  StartCorrected(1920, 1080);  // as high as the headless desktop: full screen
  EXPECT_EQ(bsl_Get(VIEWPORT_OFFSET_X), 240);  // (1920 - 1080 * 4 / 3) / 2
  EXPECT_EQ(bsl_Get(VIEWPORT_OFFSET_Y), 0);
  // The viewport size is reported in design units, not window pixels.
  EXPECT_EQ(bsl_Get(VIEWPORT_WIDTH), 1024);
  EXPECT_EQ(bsl_Get(VIEWPORT_HEIGHT), 768);

  struct TCase {
    int WindowX, WindowY, DesignX, DesignY;
  };
  // Scale 1080 / 768 = 1.40625; design = (pixel - offset) / scale, rounded.
  const TCase cases[] = {
      {240, 0, 0, 0},      {100, 10, -100, 7},  {0, 1079, -171, 767}, {241, 1, 1, 1},
      {1679, 540, 1023, 384}, {1919, 1079, 1194, 767}, {242, 2, 1, 1},
  };
  // Example: pixel (100, 10) gives (100 - 240) / 1.40625 = -99.6, rounded to -100, and 10 /
  // 1.40625 = 7.1, rounded to 7. Pixel x 1919 gives 1679 / 1.40625 = 1194, past the right edge of
  // the design space.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.WindowX);
    MouseAt(c.WindowX, c.WindowY);
    EXPECT_EQ(mouse_X(), c.DesignX);
    EXPECT_EQ(mouse_Y(), c.DesignY);
  }
}

TEST_F(WindowAndInput, TallWindowIsLetterBoxedAndCorrectionCanBeTurnedOff) {
  // The scale is 800 / 1024 = 0.78125, so 768 design rows take 600 pixels. Of 800 rows, that
  // leaves bars of 100 at top and bottom.
  StartCorrected(800, 800);
  EXPECT_EQ(bsl_Get(VIEWPORT_OFFSET_X), 0);
  EXPECT_EQ(bsl_Get(VIEWPORT_OFFSET_Y), 100);  // (800 - 768 * 800 / 1024) / 2
  // x is 400 / 0.78125 = 512. Pixel row 100 is the top edge of the picture, so y is design 0.
  MouseAt(400, 100);
  EXPECT_EQ(mouse_X(), 512);
  EXPECT_EQ(mouse_Y(), 0);

  bsl_Disable(CORRECT_HEIGHT);  // stretch vertically instead
  EXPECT_EQ(bsl_Get(VIEWPORT_OFFSET_Y), 0);
  MouseAt(400, 400);
  // Stretched, the vertical scale is 800 / 768, so pixel 400 maps to 400 * 768 / 800 = 384.
  EXPECT_EQ(mouse_Y(), 384);

  bsl_Disable(CORRECT_RESOLUTION);  // window pixels are design units
  MouseAt(400, 400);
  EXPECT_EQ(mouse_X(), 400);
  EXPECT_EQ(mouse_Y(), 400);
}

TEST_F(WindowAndInput, ScreenOptionsAreLoggedAndReappliedWhileRunning) {
  TTempDir dir;
  bsl_Enable(APP_USE_LOG);
  // The log is enabled and named before bsl_Start, so the option changes are written to this file.
  bsl_SetLogFileName(dir.Path("log.txt"));
  StartCorrected(1024, 768);
  bsl::TWindowBackend* window = bsl::ActiveWindow();
  ASSERT_NE(window, nullptr);
  int width = 0, height = 0;
  window->WindowSize(width, height);
  EXPECT_EQ(width, 1024);
  EXPECT_EQ(height, 768);

  scr_SetOptions(800, 600, 0, false, false);
  // The new options take effect on the next frame, not inside scr_SetOptions.
  Frame();
  window->WindowSize(width, height);
  EXPECT_EQ(width, 800);
  EXPECT_EQ(bsl_Get(VIEWPORT_OFFSET_X), 0);
  EXPECT_EQ(bsl_Get(VIEWPORT_WIDTH), 1024);

  scr_SetOptions(1280, 1080, 0, false, false);  // as high as the desktop: full screen
  Frame();
  window->WindowSize(width, height);
  // A height equal to the desktop's selects full screen. The window then takes the desktop's 1920
  // width and gets the same 240-pixel bars as the wide-screen test.
  EXPECT_EQ(width, 1920);
  EXPECT_EQ(bsl_Get(VIEWPORT_OFFSET_X), 240);
  bsl_Stop();

  std::ifstream file(dir.Path("log.txt"));
  std::stringstream text;
  text << file.rdbuf();
  // Log lines end in CR LF.
  EXPECT_NE(text.str().find("ms] Screen options changed to: 800 x 600 windowed\r\n"), std::string::npos);
  EXPECT_NE(text.str().find("ms] Screen options changed to: 1280 x 1080 fullscreen\r\n"), std::string::npos);
}

TEST_F(WindowAndInput, ClickAndDoubleClickLastUntilTheStateIsCleared) {
  ASSERT_TRUE(bsl_Start());
  PushButton(TWindowEventKind::MouseDown, M_BLEFT);
  PushButton(TWindowEventKind::MouseUp, M_BLEFT);
  Frame();
  // Click and up stay set through later frames until mouse_ClearState. The right button, which was
  // never pressed, has no click.
  EXPECT_TRUE(mouse_Click(M_BLEFT));
  EXPECT_TRUE(mouse_Up(M_BLEFT));
  EXPECT_FALSE(mouse_DblClick(M_BLEFT));
  EXPECT_FALSE(mouse_Click(M_BRIGHT));

  // A press with 2 clicks reports both a double click and a click. Running two frames shows that
  // both persist.
  PushButton(TWindowEventKind::MouseDown, M_BLEFT, 2);
  Frame();
  Frame();
  EXPECT_TRUE(mouse_DblClick(M_BLEFT));
  EXPECT_TRUE(mouse_Click(M_BLEFT));

  mouse_ClearState();
  EXPECT_FALSE(mouse_Click(M_BLEFT));
  EXPECT_FALSE(mouse_DblClick(M_BLEFT));
  EXPECT_FALSE(mouse_Up(M_BLEFT));
}

TEST_F(WindowAndInput, HeldButtonsFollowTheMouseState) {
  ASSERT_TRUE(bsl_Start());
  // Held buttons are a bit mask indexed by button number.
  MouseAt(10, 10, 1u << M_BRIGHT);
  EXPECT_TRUE(mouse_Down(M_BRIGHT));
  EXPECT_FALSE(mouse_Down(M_BLEFT));
  MouseAt(10, 10, 0);
  EXPECT_FALSE(mouse_Down(M_BRIGHT));
  // A button number whose bit was never set reads as not held.
  EXPECT_FALSE(mouse_Down(7));
}

TEST_F(WindowAndInput, TypedTextArrivesThroughTheLoopUpToTheMaximumLength) {
  ASSERT_TRUE(bsl_Start());
  // Reading starts from "ab" with at most 4 characters, so of "cdef" only "cd" fits.
  key_BeginReadText("ab", 4);
  bsl::TWindowEvent typed;
  typed.Kind = TWindowEventKind::Text;
  typed.Text = "cdef";
  bsl::headless::PushEvent(typed);
  Frame();
  EXPECT_EQ(key_GetText(), "abcd");
  key_EndReadText();
}

}  // namespace
