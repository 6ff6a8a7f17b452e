// What the game draws during a background load, with real OpenGL: the "loading" text in the middle of the
// screen with the first font, and nothing of the screens.
#include "game/app/Game.h"
#include "game/globals/Game_Global.h"
#include "support/render_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class LoadingTextTest : public bsl::test::TRenderFixture {
 protected:
  void SetUp() override {
    TRenderFixture::SetUp();
    setenv("XDG_DATA_HOME", home.Root().c_str(), 1);
    game = std::make_unique<TGame>();
    game->Init();
    game->FFonts = std::make_unique<TJWLFontList>();
    game->FImages = std::make_unique<TJWLImageList>();
  }
  void TearDown() override {
    LoadingThread = false;
    game.reset();
    TRenderFixture::TearDown();
  }
  // Bright pixels of the frame inside and outside the text's box.
  std::pair<int, int> BrightPixels() {
    const std::vector<uint32_t>& frame = ReadFrame();
    int inside = 0, outside = 0;
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x) {
        if ((frame[y * Width + x] & 0xFFFFFF) == 0) continue;
        (x >= 437 && x < 587 && y >= 309 && y < 459 ? inside : outside)++;
      }
    return {inside, outside};
  }

  TTempDir home;
  std::unique_ptr<TGame> game;
};

TEST_F(LoadingTextTest, OnlyTheLoadingTextIsDrawnInTheMiddleWithTheFirstFont) {
  OpenWindowOfSize(1024, 768);
  game->FFonts->LoadFont(ARDENTINE_DATA_DIR "/fonts/impact20.bfi", "impact20");
  LoadingThread = true;
  game->Render();
  const auto [inside, outside] = BrightPixels();
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0);
}

TEST_F(LoadingTextTest, NothingIsDrawnBeforeTheFontsAreLoaded) {
  OpenWindowOfSize(1024, 768);
  LoadingThread = true;
  game->Render();
  EXPECT_EQ(BrightPixels(), std::make_pair(0, 0));
}

}  // namespace
