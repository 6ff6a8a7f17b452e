// The start-up load of the shared assets and the background load of a screen's extra pictures and
// effects, on a real game with real files.
#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlParticle.h"
#include "game/app/Game.h"
#include "game/app/screens/gamescreen_ex.h"
#include "game/app/screens/gamescreen_loading.h"
#include "game/globals/Game_Global.h"
#include "platform/bsl_file.h"
#include "platform/bsl_resources.h"
#include "support/log_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kBuiltData = ARDENTINE_DATA_DIR "/";

class AssetLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_DATA_HOME", home.Root().c_str(), 1);
    game = std::make_unique<TGame>();
    game->Init();
    // One level down, so that a path leaving the data folder can still point at a file of the test's.
    DataFolder = data.Path("data/");
    game->FImages = std::make_unique<TJWLImageList>();
    game->FFonts = std::make_unique<TJWLFontList>();
    game->FScreenManager = std::make_unique<TJWLScreenManager>();
    LoadingPos = 0;
    LoadingThread = false;
  }
  void TearDown() override {
    game.reset();
    LoadingThread = false;
  }

  // A file the build made, copied into the test's data folder under another name.
  void CopyBuilt(const std::string& built, const std::string& as) {
    fs::create_directories(fs::path(DataFolder + as).parent_path());
    fs::copy_file(kBuiltData + built, DataFolder + as);
  }
  void WriteLines(const std::string& file, const std::string& text) { std::ofstream(DataFolder + file) << text; }
  // Frames as the platform runs them (hand-overs, update, draw) until the condition holds or time runs out.
  bool RunFramesUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      res_Proc();
      game->Update(0.05f);
      game->Render();
      std::this_thread::yield();
    }
    return true;
  }
  std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    std::istringstream text(log.Text());
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }
  // The first log line holding the text, or -1.
  int LineOf(const std::string& text) {
    const std::vector<std::string> lines = LogLines();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  }

  TLogFile log;
  TTempDir home;
  TTempDir data;
  std::unique_ptr<TGame> game;
};

TEST_F(AssetLoadingTest, TheFirstUpdateLoadsEachKindInTurnSkipsWhatIsMissingAndFillsTheBar) {
  CopyBuilt("particles/ice.jwlpar", "particles/ice.jwlpar");
  CopyBuilt("images/particles.png", "images/particles.png");
  CopyBuilt("fonts/impact20.bfi", "fonts/impact20.bfi");
  CopyBuilt("fonts/impact20-page0.png", "fonts/impact20-page0.png");
  CopyBuilt("musicsfx/sfx/sfx-click.ogg", "musicsfx/sfx/sfx-click.ogg");
  game->Update(0.05f);

  EXPECT_FALSE(game->FPrecisaLoading);
  EXPECT_FALSE(game->FLoading);
  // Each kind after the one before: pictures, effects, music, particle effects, fonts, particle sheets.
  const std::vector<std::string> order = {
      DataFolder + "images/hud.png does not exists...",
      DataFolder + "images/game_objects.png does not exists...",
      DataFolder + "musicsfx/sfx/sfx-token-move.ogg does not exists...",
      DataFolder + "musicsfx/sfx/sfx-unlocked-awards.ogg does not exists...",
      DataFolder + "musicsfx/music/kingdom.ogg does not exists...",
      DataFolder + "musicsfx/music/ingame_6.ogg does not exists...",
      "Loading Particle  : particles/powerup.jwlpar",
      "particles/powerup.jwlpar does not exists",
      "Loading Particle  : particles/unlock.jwlpar",
      DataFolder + "fonts/impact10.bfi",
      "Imagem Carregada : images/particles.png",
      DataFolder + "images/particlesexplode.png does not exists...",
  };
  int previous = -1;
  for (const std::string& line : order) {
    const int at = LineOf(line);
    EXPECT_GT(at, previous) << line;
    previous = at;
  }
  // What exists is loaded; nothing missing stopped the load.
  ASSERT_NE(GameParticles, nullptr);
  EXPECT_EQ(GameParticles->Effects().Count(), 1);
  EXPECT_EQ(GameParticles->Quota(), 2000);
  EXPECT_EQ(log.Count("particles/ice.jwlpar does not exists"), 0);
  ASSERT_NE(game->FImages->Find("particles"), nullptr);
  EXPECT_TRUE(game->MusicSfxEngine->SfxLoaded("click"));
  EXPECT_FALSE(game->MusicSfxEngine->MusicLoaded("kingdom"));
  ASSERT_GE(game->FFonts->Count(), 1);
  EXPECT_EQ(game->FFonts->Items(0).Name, "impact20");
  // One step per effect of the table, present or not: the loading bar is full.
  EXPECT_EQ(LoadingPos, 34);
  EXPECT_EQ(TScreen_Loading::BarWidth(), TScreen_Loading::kBarWidth);

  // The load runs once.
  game->Update(0.05f);
  EXPECT_EQ(log.Count("Loading Particle  : particles/ice.jwlpar"), 1);
}

// Every "does not exists" of a start on the data folder the build makes names a file the build does
// not make, under any of the names the loaders would take.
TEST_F(AssetLoadingTest, AStartOnTheBuiltDataFolderMissesOnlyWhatTheBuildDoesNotMake) {
  DataFolder = kBuiltData;
  game->Update(0.05f);
  ASSERT_FALSE(game->FLoading);
  const std::regex missing(R"((\S.*?) does not exists)");
  int reported = 0;
  for (const std::string& line : LogLines()) {
    std::smatch match;
    if (!std::regex_search(line, match, missing)) continue;
    ++reported;
    std::string path = match[1].str();
    if (path.rfind(kBuiltData, 0) != 0) path = kBuiltData + path;
    for (const char* extension : {"", ".jwlimg", ".png", ".zip"}) {
      const std::string candidate = *extension ? fs::path(path).replace_extension(extension).string() : path;
      EXPECT_FALSE(fs::exists(candidate)) << line;
    }
  }
  EXPECT_GT(reported, 0);  // the build makes no music yet
  EXPECT_EQ(GameParticles->Effects().Count(), 16);
  EXPECT_EQ(game->FFonts->Count(), 5);
  EXPECT_EQ(LoadingPos, 34);
  for (const char* name : {"interface", "game_objects", "particles", "particlesexplode"})
    EXPECT_NE(game->FImages->Find(name), nullptr) << name;
}

TEST_F(AssetLoadingTest, ABackgroundLoadFinishesWhileFramesRunAndHoldsOneSecondMore) {
  game->FPrecisaLoading = false;
  CopyBuilt("images/particles.png", "images/extra_a.png");
  CopyBuilt("images/particlesexplode.png", "images/extra_b.png");
  CopyBuilt("musicsfx/sfx/sfx-click.ogg", "musicsfx/sfx/extra_sound.ogg");
  CopyBuilt("images/particles.png", "../private.png");
  fs::create_directories(DataFolder + "gui");
  // Blank lines, missing files and names that would leave the folder are dropped without a word.
  WriteLines("gui/menu.load_img", "extra_a\n\nnot_there\n../../private\nextra_b\r\n");
  WriteLines("gui/menu.load_sfx", "extra_sound\nnot_there\n");

  game->ThreadLoadImagesandSfx(DataFolder + "gui/menu.jwlgui");
  ASSERT_TRUE(LoadingThread);
  ASSERT_TRUE(RunFramesUntil([] { return res_GetCompleted() >= 100; }));
  EXPECT_TRUE(LoadingThread);  // held one second after completion
  ASSERT_TRUE(RunFramesUntil([] { return !LoadingThread; }));

  for (const char* name : {"extra_a", "extra_b"}) {
    const TJWLImage* image = game->FImages->Find(name);
    ASSERT_NE(image, nullptr) << name;
    ASSERT_NE(image->Texture(), nullptr) << name;
    EXPECT_GT(image->Width, 0) << name;
  }
  EXPECT_EQ(game->FImages->Find("not_there"), nullptr);
  EXPECT_EQ(game->FImages->Find("private"), nullptr);
  EXPECT_TRUE(game->MusicSfxEngine->SfxLoaded("extra_sound"));
  EXPECT_EQ(log.Count("does not exists"), 0);
}

TEST_F(AssetLoadingTest, AScreenWaitsForItsBackgroundLoadAndResumesTheFrameAfter) {
  game->FPrecisaLoading = false;
  auto* screen = game->FScreenManager->Add<TJWLGameScreenEX>(5);
  game->FScreenManager->ShowScreen(5);
  CopyBuilt("images/particles.png", "images/extra_a.png");
  fs::create_directories(DataFolder + "gui");
  WriteLines("gui/menu.load_img", "extra_a\n");

  screen->ThreadLoad(DataFolder + "gui/menu.jwlgui");
  EXPECT_TRUE(screen->LoadingInThread());
  ASSERT_TRUE(RunFramesUntil([&] { return !screen->LoadingInThread(); }));
  EXPECT_FALSE(LoadingThread);
  EXPECT_FALSE(screen->ThreadLoadingFinishedNextFrame);
  EXPECT_GT(game->FImages->Find("extra_a")->Width, 0);

  // Nothing new to load: the screen does not wait at all.
  screen->ThreadLoad(DataFolder + "gui/menu.jwlgui");
  EXPECT_FALSE(screen->LoadingInThread());
}

TEST_F(AssetLoadingTest, ListsWithNothingNewStartNoBackgroundLoad) {
  game->FPrecisaLoading = false;
  CopyBuilt("images/particles.png", "images/extra_a.png");
  game->FImages->LoadImage(DataFolder + "images/extra_a.png", "extra_a");
  fs::create_directories(DataFolder + "gui");
  WriteLines("gui/menu.load_img", "extra_a\nnot_there\n");
  for (const std::string& gui : {"gui/menu.jwlgui", "gui/no_lists.jwlgui"}) {
    LoadingThread = true;
    game->ThreadLoadImagesandSfx(DataFolder + gui);
    EXPECT_FALSE(LoadingThread) << gui;
  }
}

}  // namespace
