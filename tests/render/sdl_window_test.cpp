// The SDL window back end on the offscreen driver: display metrics, mode changes and event translation.
#include "platform/internal/bsl_core.h"
#include "support/render_fixture.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace bsl::test {
namespace {

using TSDLWindowTest = TRenderFixture;

TEST_F(TSDLWindowTest, ReportsDesktopAndUsableWidthAndAppliesModes) {
  TWindowBackend* window = ActiveWindow();
  // The remaining checks only hold for the SDL back end, so any other active back end stops the
  // test here.
  ASSERT_EQ(window->Name(), "sdl");
  int width = 0, height = 0;
  window->DesktopSize(width, height);
  EXPECT_GT(width, 0);
  EXPECT_GT(height, 0);
  EXPECT_GT(window->ScreenMetricsWidth(), 0);
  // The screen-metrics width must lie in (0, desktop width]. The 300×200 mode applied next must
  // then be reported exactly by WindowSize.
  EXPECT_LE(window->ScreenMetricsWidth(), width);
  window->ApplyMode(TWindowMode{300, 200});
  window->WindowSize(width, height);
  EXPECT_EQ(width, 300);
  EXPECT_EQ(height, 200);
}

TEST_F(TSDLWindowTest, TranslatesSdlEventsIntoWindowEvents) {
  TWindowBackend* window = ActiveWindow();
  TWindowEvent event;
  // Events already queued by window creation are drained first, so the expected list below lines
  // up with the pushed events alone.
  while (window->PollEvent(event)) {
  }

  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_X1;  // not one of the three buttons: dropped
  SDL_PushEvent(&e);
  e.button.button = SDL_BUTTON_RIGHT;
  e.button.clicks = 2;
  e.button.x = 10;
  e.button.y = 20;
  SDL_PushEvent(&e);
  // Each event is rebuilt from zero so that fields set for the previous event do not carry into
  // the next one.
  e = SDL_Event{};
  e.type = SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_MIDDLE;
  e.button.clicks = 1;
  SDL_PushEvent(&e);
  e = SDL_Event{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = -3;
  SDL_PushEvent(&e);
  e = SDL_Event{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_A;
  SDL_PushEvent(&e);
  e = SDL_Event{};
  e.type = SDL_TEXTINPUT;
  std::strcpy(e.text.text, "\xC3\xA9");
  SDL_PushEvent(&e);
  e = SDL_Event{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);

  struct TExpected {
    TWindowEventKind Kind;
    int Button, Clicks, X, Y, Key;
  };
  // In push order: right comes out as button 2 and middle as button 1. A wheel y of -3 becomes Y
  // -1, so only the direction survives. Events without a click count get Clicks 1, and the A
  // scancode gives key 'a'.
  const TExpected expected[] = {
      {TWindowEventKind::MouseDown, 2, 2, 10, 20, 0}, {TWindowEventKind::MouseUp, 1, 1, 0, 0, 0},
      {TWindowEventKind::MouseWheel, 0, 1, 0, -1, 0}, {TWindowEventKind::KeyDown, 0, 1, 0, 0, 'a'},
      {TWindowEventKind::Text, 0, 1, 0, 0, 0},        {TWindowEventKind::CloseRequest, 0, 1, 0, 0, 0},
  };
  for (const TExpected& want : expected) {
    ASSERT_TRUE(window->PollEvent(event));
    EXPECT_EQ(event.Kind, want.Kind);
    EXPECT_EQ(event.Button, want.Button);
    EXPECT_EQ(event.Clicks, want.Clicks);
    EXPECT_EQ(event.X, want.X);
    EXPECT_EQ(event.Y, want.Y);
    EXPECT_EQ(event.Key, want.Key);
    EXPECT_EQ(event.Text, want.Kind == TWindowEventKind::Text ? "\xC3\xA9" : "");
  }
  while (window->PollEvent(event)) EXPECT_NE(event.Kind, TWindowEventKind::MouseDown);
}

}  // namespace
}  // namespace bsl::test
