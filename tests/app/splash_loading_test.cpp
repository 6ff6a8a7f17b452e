// The splash and loading screens on a real game with the data folder the build makes: the logos' timing,
// the click that speeds a logo up, the hand-over to the loading screen, its progress bar and its click.
#include "engine/gui/jwlGuiAnimator.h"
#include "engine/gui/jwlGuiContainer.h"
#include "game/app/Game.h"
#include "game/app/screens/gamescreen_loading.h"
#include "game/app/screens/gamescreen_splash.h"
#include "game/globals/Game_Global.h"
#include "support/log_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

constexpr float kStep = 0.05f;

class SplashLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_DATA_HOME", home.Root().c_str(), 1);
    game = std::make_unique<TGame>();
    game->Init();
    DataFolder = ARDENTINE_DATA_DIR "/";
    game->FImages = std::make_unique<TJWLImageList>();
    game->FFonts = std::make_unique<TJWLFontList>();
    game->FScreenManager = std::make_unique<TJWLScreenManager>();
    LoadingPos = 0;
  }
  void TearDown() override { game.reset(); }

  TJWLScreenManager& Manager() { return *game->FScreenManager; }
  TScreen_Splash& ShowSplash() {
    auto* splash = Manager().Add<TScreen_Splash>(0);
    Manager().ShowScreen(0);
    return *splash;
  }
  // Frames of kStep until the condition holds; the seconds that took, or -1 after the limit.
  float RunUntil(const std::function<bool()>& done, float limit = 30) {
    for (float t = 0; t < limit; t += kStep) {
      if (done()) return t;
      Manager().Update(kStep);
    }
    return -1;
  }
  void Click() { Manager().HandleEvent(MakeMouseEvent(JWL_MOUSE_PRESSED, 500, 400, 0)); }

  TLogFile log;
  TTempDir home;
  std::unique_ptr<TGame> game;
};

TEST_F(SplashLoadingTest, EachLogoFadesInHoldsAndFadesOutThenTheLoadingScreenShows) {
  TScreen_Splash& splash = ShowSplash();
  ASSERT_NE(splash.Splash(), nullptr);
  EXPECT_NE(game->FImages->Find("loading"), nullptr);
  EXPECT_NEAR(RunUntil([&] { return splash.Phase() == TScreen_Splash::phHolding; }), 1.0f, 2 * kStep);
  EXPECT_NEAR(RunUntil([&] { return splash.Phase() == TScreen_Splash::phFadingOut; }), 3.0f, 2 * kStep);
  EXPECT_NEAR(RunUntil([&] { return splash.Logo() == 2; }), 1.0f, 2 * kStep);
  EXPECT_NE(splash.Splash(), nullptr);
  // The last logo ends the splash: the loading screen is registered and shown at once.
  EXPECT_NEAR(RunUntil([&] { return splash.Completou(); }), 5.0f, 4 * kStep);  // a frame late at most per phase
  EXPECT_EQ(Manager().GetActive()->FIdent, 1u);
  EXPECT_NE(dynamic_cast<TScreen_Loading*>(Manager().GetActive()), nullptr);
  EXPECT_EQ(splash.Splash(), nullptr);
  EXPECT_EQ(log.Count("Sair do Splash"), 1);
}

TEST_F(SplashLoadingTest, AClickMakesTheCurrentLogoTenTimesFasterAndTheNextStartsAtNormalSpeed) {
  TScreen_Splash& splash = ShowSplash();
  ASSERT_GE(RunUntil([&] { return splash.Phase() == TScreen_Splash::phHolding; }), 0);
  Manager().Update(1.0f);  // one second of the three-second hold
  Click();
  Manager().Update(kStep);
  EXPECT_EQ(splash.Speed(), 10.0f);
  // The two remaining seconds of hold and the one of fading out now take 0.3 s.
  EXPECT_NEAR(RunUntil([&] { return splash.Logo() == 2; }), 0.3f, 3 * kStep);
  EXPECT_EQ(splash.Speed(), 1.0f);
}

TEST_F(SplashLoadingTest, LoadingBarFollowsProgressAndIsFullPastTheEnd) {
  auto* loading = Manager().Add<TScreen_Loading>(1);
  Manager().ShowScreen(1);
  EXPECT_NE(loading->GuiEngine()->GetRoot().ComponentByName("Background1"), nullptr);
  struct TCase {
    int Pos;
    int Width;
  };
  for (const TCase& c : {TCase{0, 0}, TCase{1, 44}, TCase{5, 220}, TCase{10, 441}, TCase{34, 441}}) {
    SCOPED_TRACE(c.Pos);
    LoadingPos = c.Pos;
    EXPECT_EQ(TScreen_Loading::BarWidth(), c.Width);
  }
  Manager().Update(kStep);
  EXPECT_EQ(LoadingPos, LoadingItems);
}

TEST_F(SplashLoadingTest, AClickFadesTheBackgroundAndLeavesForTheMenuOnce) {
  auto* loading = Manager().Add<TScreen_Loading>(1);
  Manager().ShowScreen(1);
  TJWLControl* background = loading->GuiEngine()->GetRoot().ComponentByName("Background1");
  ASSERT_NE(background, nullptr);
  Click();
  Manager().Update(kStep);
  EXPECT_NEAR(loading->Contador(), 2.0f - kStep, 1e-4);
  EXPECT_TRUE(background->Animation().Active());
  EXPECT_GT(RunUntil([&] { return loading->Saindo(); }), 1.8f);
  EXPECT_EQ(loading->Alpha(), 0.0f);
  // The menu is not there yet: leaving for it is logged once and the screen stays.
  RunUntil([] { return false; }, 1);
  EXPECT_EQ(log.Count("Unknown screen ident: 2"), 1);
  EXPECT_EQ(Manager().GetActive(), loading);
}

}  // namespace
