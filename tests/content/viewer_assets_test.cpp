// What the board viewer loads from the built data folder reaches the match-3 engine: every particle effect
// with the sheet it is drawn from, and the sound effects by the names the board plays them by.
#include "content_paths.h"
#include "viewer_assets.h"

#include "engine/graphics/jwlParticle.h"
#include "game/match3/Match3Engine.h"
#include "platform/bsl_sound.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ViewerAssets : public ::testing::Test {
 protected:
  void TearDown() override { snd_Free(); }
};

TEST_F(ViewerAssets, EffectsStartWithTheirSheetsAndSoundsPlayByTheBoardsNames) {
  TViewerAssets assets(kDataFolder);
  TMatch3Engine engine(&assets.Images());
  assets.Attach(engine);

  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kDataFolder + "particles"))
    files += entry.path().extension() == ".jwlpar";
  EXPECT_EQ(engine.Particles().Effects().Count(), files);
  EXPECT_GT(files, 0);
  for (const auto& [effect, sheet] : {std::pair{"match", "particles"}, std::pair{"ice", "particlesexplode"}}) {
    SCOPED_TRACE(effect);
    TJWLParticleSystem* system = nullptr;
    AdicionaParticulas(effect, system, sheet, &engine.ParticlesFront(), 100, 100);
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->Texture, nullptr);
    EXPECT_EQ(system->Texture, assets.Images().Find(sheet));
  }

  ASSERT_NE(assets.Sounds(), nullptr) << "OpenAL's null device is there in tests";
  // Names that differ from their files, and effects past the first 32 files (the device holds 256 sources).
  for (const char* name : {"sfx_match", "sfx_box_breaking", "sfx_chain_breaking", "sfx-wrong-move", "sfx-token-move"}) {
    SCOPED_TRACE(name);
    EXPECT_GE(assets.PlaySfx(name, 300, 200), 0);
  }
  EXPECT_EQ(assets.PlaySfx("no-such-effect", 0, 0), -1);
  // The board's own requests go the same way.
  engine.PlaySfx("sfx-token-click", 512, 384);
  EXPECT_EQ(assets.Sounds()->LastSoundPlayed, "sfx-token-click");
}

}  // namespace
