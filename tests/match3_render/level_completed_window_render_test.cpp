// The completion window as the build ships it (gui/levelcompleted with the game's skin, fonts and tags), drawn
// with real OpenGL while its gold is counted: the captions follow the counters, and the gold line on screen
// grows from "0" to the whole bonus.
#include "engine/graphics/jwlFontList.h"
#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlPng.h"
#include "engine/gui/jwlGuiLabel.h"
#include "engine/gui/jwlGuiPictureControl.h"
#include "engine/gui/jwlGuiSkin.h"
#include "engine/gui/jwlGuiTagTable.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "game/match3/LevelCompletedWindow.h"
#include "platform/bsl_window.h"
#include "support/render_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bsl::test {
namespace {

const std::string kData = ARDENTINE_DATA_DIR "/";
constexpr float kFrame = 0.05f;
// The "lbGold" label on screen: the window's corner plus the label's place in it.
constexpr int kGoldLeft = 252 + 290, kGoldTop = 104 + 410, kGoldWidth = 190, kGoldHeight = 30;

class TLevelCompletedWindowRenderTest : public TRenderFixture {
 protected:
  void SetUp() override {
    TRenderFixture::SetUp();
    OpenWindowOfSize(1024, 768);
    Engine = std::make_unique<TJWLGuiEngineEX>();
    Engine->SetImages(&Images);
    Engine->SetFonts(&Fonts);
    Skin = JWLLoadGameSkin(kData);
    Engine->SetSkin(Skin.get());
    Tags.LoadFromFile(kData + "en.lng");
    Engine->SetDataFolder(kData);
    Engine->SetProgramFolder(kData);
    ASSERT_TRUE(Engine->LoadFromFile(kData + "gui/levelcompleted.jwlgui"));
    Engine->Project().DiretorioBase = kData;
    Tags.TranslateEngine(Engine->GetRoot());
    Engine->Init(true);
    Window = std::make_unique<TLevelCompletedWindow>(*Engine, &Tags);
  }
  void TearDown() override {
    Window.reset();
    Engine.reset();
    Skin.reset();
    Fonts.Clear();
    Images.Clear();
    TRenderFixture::TearDown();
  }

  void Advance(float seconds) {
    for (float t = 0; t < seconds - kFrame / 2; t += kFrame) {
      Engine->Update(kFrame);
      Window->Update();
    }
  }
  std::string Caption(const char* name) const {
    auto* label = dynamic_cast<TJWLLabel*>(Engine->ComponentByName(name));
    return label != nullptr ? label->CaptionLocalized() : "(none)";
  }
  TJWLPicture& Picture(const char* name) const { return dynamic_cast<TJWLPicture&>(*Engine->ComponentByName(name)); }
  // The gold line's box as drawn now.
  std::vector<uint32_t> GoldLine() {
    scr_Clear();
    Engine->Render();
    const std::vector<uint32_t>& frame = ReadFrame();
    std::vector<uint32_t> box;
    for (int y = kGoldTop; y < kGoldTop + kGoldHeight; ++y)
      for (int x = kGoldLeft; x < kGoldLeft + kGoldWidth; ++x) box.push_back(frame[static_cast<size_t>(y * Width + x)]);
    return box;
  }
  // Pixels of the box bright enough to be text.
  static int Lit(const std::vector<uint32_t>& box) {
    return static_cast<int>(std::count_if(box.begin(), box.end(), [](uint32_t p) {
      return (p & 0xFF) + (p >> 8 & 0xFF) + (p >> 16 & 0xFF) > 3 * 170;
    }));
  }
  void SavePicture(const std::string& name) {
    scr_Clear();
    Engine->Render();
    const std::vector<uint8_t> png = JWLEncodePng(Width, Height, ReadFrame());
    JWLSaveFile(::testing::TempDir() + name, png);
  }

  TJWLImageList Images;
  TJWLFontList Fonts;
  std::unique_ptr<TJWLSkin> Skin;
  jwlTagTable::TJWLGuiTranslations Tags;
  std::unique_ptr<TJWLGuiEngineEX> Engine;
  std::unique_ptr<TLevelCompletedWindow> Window;
};

TLevelResults DoisChestsE37Tokens() {
  TLevelResults r;
  r.PlayedTime = 75.4f;
  r.LevelTime = 600;
  r.Timed = false;
  r.Score = 1234;
  r.Chests = 2;
  r.GoldKinds = {3, 5};
  r.GoldTokens = 37;
  r.Bonus = 3074;
  r.PlayerGold = 500;
  r.Progress = 7;
  r.WindowDelay = 2.5f;
  return r;
}

TEST_F(TLevelCompletedWindowRenderTest, TheGoldIsCountedUpAfterTheDelayAndEndsOnTheBonus) {
  Window->Show(DoisChestsE37Tokens());
  EXPECT_EQ(Caption("lbYourTime"), "01:15");
  EXPECT_EQ(Caption("lbRemainTime"), "Relaxed");
  EXPECT_EQ(Caption("lbScore"), "1234");
  EXPECT_EQ(Caption("lbProgress"), "7%");
  EXPECT_EQ(Picture("imgGold").Icon().Pattern, "chest_open");
  EXPECT_FLOAT_EQ(Picture("imgGold").Scale(), 0.4f);
  EXPECT_EQ(Picture("cpToken1").Icon().Pattern, "token3");
  EXPECT_EQ(Picture("cpToken2").Icon().Pattern, "token5");
  for (const char* hidden : {"cpToken3", "cpToken4", "cpToken5"}) EXPECT_FALSE(Picture(hidden).Visible()) << hidden;

  // During the delay the window is still transparent and nothing has been counted.
  Advance(2.4f);
  EXPECT_EQ(Engine->ComponentByName("formLevelCompleted")->Alpha(), 0);
  EXPECT_EQ(Caption("lbGold"), "0");
  EXPECT_EQ(Window->HudGold(), 500);

  // Faded in, gold counting, tokens not yet.
  Advance(1.2f);
  EXPECT_FLOAT_EQ(Engine->ComponentByName("formLevelCompleted")->Alpha(), 1);
  EXPECT_EQ(Caption("lbTokenBonus"), "+0");
  EXPECT_EQ(Caption("lbGold"), Caption("lbGoldBonus").substr(1));  // the chests counted so far
  EXPECT_EQ(Window->HudGold(), 500 + std::stoll(Caption("lbGold")));
  const std::vector<uint32_t> contando = GoldLine();
  SavePicture("level_completed_counting.png");

  // Everything counted: 2 x 1500 for the chests and 2 x 37 for the tokens.
  Advance(5);
  EXPECT_EQ(Caption("lbGoldBonus"), "+3000");
  EXPECT_EQ(Caption("lbTokenBonus"), "+74");
  EXPECT_EQ(Caption("lbGold"), "3074");
  EXPECT_EQ(Window->HudGold(), 3574);
  const std::vector<uint32_t> contado = GoldLine();
  SavePicture("level_completed_counted.png");
  // The line on screen is text both times, and the counting changed it.
  EXPECT_GT(Lit(contando), 0);
  EXPECT_GT(Lit(contado), 0);
  EXPECT_NE(contando, contado);
}

TEST_F(TLevelCompletedWindowRenderTest, SpecialTilesWinThePictureAndTheGoldLineStillEndsOnTheWholeBonus) {
  TLevelResults r = DoisChestsE37Tokens();
  r.SpecialTiles = 5;
  r.GoldKinds.clear();
  r.GoldTokens = 0;
  r.Timed = true;
  r.Bonus = 3000 + 100;
  Window->Show(r);
  EXPECT_EQ(Picture("imgGold").Icon().Pattern, "token_special_1");
  EXPECT_FLOAT_EQ(Picture("imgGold").Top(), 226);
  EXPECT_EQ(Caption("lbRemainTime"), "08:44");
  for (const char* hidden : {"cpToken1", "cpToken5"}) EXPECT_FALSE(Picture(hidden).Visible()) << hidden;
  Advance(10);
  EXPECT_EQ(Caption("lbGold"), "3100");
  EXPECT_EQ(Window->HudGold(), 500 + 3100);
}

TEST(TLevelCompletedWindowTime, TimesShowMinutesAndSecondsAndHoursFromAnHourOn) {
  const std::pair<float, const char*> cases[] = {
      {0, "00:00"}, {59.9f, "00:59"}, {75.4f, "01:15"}, {3599, "59:59"}, {3600, "01:00:00"}, {-3, "00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TLevelCompletedWindow::FormatTime(seconds), text) << seconds;
}

}  // namespace
}  // namespace bsl::test
