// Sounds of the extended engine through the game's sound manager: at once, after a delay, and streams
// that fade out.
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlHiddenObjectGame.h"
#include "gui_ex_sound_double.h"
#include "platform/bsl_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Strings = std::vector<std::string>;

// Effects volume 80 and music volume 50 reach the manager as 0.8 and 0.5.
class GuiExSound : public ::testing::Test {
 protected:
  GuiExSound() : Game(&Engine, "Ardentine", Folder.Path("data"), Folder.Root()) {
    Engine.SetHOGame(&Game);
    Engine.SetSoundEngine(&Sound);
    Engine.SetSFXVolume(80);
    Engine.SetMusicVolume(50);
  }
  // Creates each parent directory in turn, starting at the first '/' after the root.
  // data/musicsfx/sfx/door.ogg makes data, data/musicsfx and data/musicsfx/sfx, then writes the
  // file.
  void MakeFile(const std::string& name) {
    const std::string path = Folder.Path("data/" + name);
    for (size_t at = path.find('/', Folder.Root().size()); at != std::string::npos; at = path.find('/', at + 1))
      file_MakeDir(path.substr(0, at));
    std::ofstream(path) << "ogg";
  }
  // Frames of 0.1 s until the manager hears something, at most n; the number of frames run.
  int FramesUntilHeard(int n) {
    // Gives -1 if nothing is heard within n frames. Otherwise the frame number times 0.1 s is the
    // first moment past the delay.
    for (int frame = 1; frame <= n; ++frame) {
      Engine.Update(0.1f);
      if (!Sound.Calls.empty()) return frame;
    }
    return -1;
  }

  TTempDir Folder;
  TJWLGuiEngineEX Engine;
  TJWLHiddenObjectGame Game;
  TRecordingSound Sound;
};

TEST_F(GuiExSound, EffectsPlayAtTheEffectsVolumeOrNotAtAll) {
  // With no delay the effect plays at once, at 0.5 x 0.8 = 0.4.
  Engine.PlaySfx("click", false, 0, 0.5f);
  EXPECT_EQ(Sound.Take(), (Strings{"PlaySfx click once 0.4"}));
  // At effects volume 0 nothing plays, neither now nor after the delay, and the stop reaches the
  // manager neither.
  Engine.SetSFXVolume(0);
  Engine.PlaySfx("click", true, 0.5f, 1);
  Engine.StopSfx("click");
  Engine.Update(1);
  EXPECT_EQ(Sound.Take(), Strings{});
  Engine.SetSFXVolume(80);
  Engine.SetSoundEngine(nullptr);
  Engine.PlaySfx("click");  // silent without a manager
  // No call is left waiting in the queue either.
  EXPECT_EQ(Engine.PendingCount(), 0u);
}

TEST_F(GuiExSound, ADelayedEffectWaitsItsTimeAndPlaysAtTheFullEffectsVolume) {
  // The 0.45 s delay is passed at frame 5 (0.5 s) but not at frame 4 (0.4 s). The given 0.25 is
  // not used; the played volume is the effects volume 0.8.
  Engine.PlaySfx("click", true, 0.45f, 0.25f);
  EXPECT_EQ(Sound.Take(), Strings{});
  EXPECT_EQ(FramesUntilHeard(10), 5);
  EXPECT_EQ(Sound.Take(), (Strings{"PlaySfx click looped 0.8"}));
  EXPECT_EQ(Engine.PendingCount(), 0u);
}

TEST_F(GuiExSound, EffectsLoadFromTheSfxFolderOnceAndOnlyWhenTheFileExists) {
  MakeFile("musicsfx/sfx/door.ogg");
  // No LoadSfx for a missing file. The second load of door is skipped because SfxLoaded now
  // answers true.
  Engine.LoadSfx("missing");
  Engine.LoadSfx("door");
  Engine.LoadSfx("door");
  EXPECT_EQ(Sound.Take(), (Strings{"LoadSfx door " + Folder.Path("data/musicsfx/sfx/door.ogg")}));
  // Even with the loaded list cleared, design mode loads nothing.
  Engine.DesignMode = true;
  Sound.Loaded.clear();
  Engine.LoadSfx("door");
  EXPECT_EQ(Sound.Take(), Strings{});
}

TEST_F(GuiExSound, MusicFallsBackToTheLowerCaseFileAndPlaysAtTheMusicVolume) {
  MakeFile("musicsfx/music/theme.ogg");
  // The name is lower-cased before it is registered. The call carries fade values 2 2 and volume
  // 0.5 from the music volume 50.
  Engine.PlayMusic("Theme", true);
  const Strings calls = Sound.Take();
  ASSERT_EQ(calls.size(), 2u);
  // The platform may find the file under either spelling; the music is registered lower-cased.
  EXPECT_EQ(file_ResolveName(calls[0].substr(std::string("LoadMusic theme ").size())),
            Folder.Path("data/musicsfx/music/theme.ogg"));
  EXPECT_EQ(calls[1], "PlayMusic theme 1 2 2 looped 0.5");
  // Already loaded, so only PlayMusic is called; looped false shows as once.
  Engine.PlayMusic("theme", false);
  EXPECT_EQ(Sound.Take(), (Strings{"PlayMusic theme 1 2 2 once 0.5"}));
}

TEST_F(GuiExSound, StreamsComeFromTheFirstFolderThatHasTheFile) {
  MakeFile("videos/intro.ogg");
  // Both folders hold intro.ogg, and the voice over one is chosen over videos.
  MakeFile("musicsfx/voice over/intro.ogg");
  EXPECT_EQ(Engine.PlayStream("intro", 0), 7);
  EXPECT_EQ(Sound.Take(), (Strings{"PlayStream " + Folder.Path("data/musicsfx/voice over/intro.ogg") + " 0.8"}));
  EXPECT_EQ(Engine.PlayStream("nothing", 0), 0);
  Sound.NextStream = 9;
  // With a delay the call returns 0 at once. The stream starts after 3 frames (0.3 s passes 0.25
  // s), and only then is id 9 known.
  EXPECT_EQ(Engine.PlayStream("intro", 0.25f), 0);
  EXPECT_EQ(FramesUntilHeard(10), 3);
  Sound.Take();
  EXPECT_EQ(Engine.LastStream(), 9);
  // Id 0 stands for the last stream, 9.
  Engine.StopStream(0);
  EXPECT_EQ(Sound.Take(), (Strings{"StopStream 9"}));
}

// From the music volume down to silence in half a second, a straight line.
TEST_F(GuiExSound, AFadeOutLowersTheStreamLinearlyToSilenceInHalfASecond) {
  // Stream 4 falls 0.1 per 0.1 s frame from 0.5 to 0 in five steps. The sixth frame sends nothing,
  // and the fade leaves the queue.
  Engine.FadeOutStream(4);
  for (int frame = 0; frame < 6; ++frame) Engine.Update(0.1f);
  EXPECT_EQ(Sound.Take(), (Strings{"Volume 4 0.4", "Volume 4 0.3", "Volume 4 0.2", "Volume 4 0.1", "Volume 4 0"}));
  EXPECT_EQ(Engine.PendingCount(), 0u);
}

TEST_F(GuiExSound, TheHintBarShowsAfterItsDelay) {
  std::vector<std::string> shown;
  Engine.OnBlackBar = [&](const std::string& hint) { shown.push_back(hint); };
  Engine.ShowBlackBar("Look up", 0.25f);
  // 0.2 s is short of the 0.25 s delay; the next 0.1 s (0.3 s in total) passes it.
  Engine.Update(0.2f);
  EXPECT_TRUE(shown.empty());
  Engine.Update(0.1f);
  EXPECT_EQ(shown, (Strings{"Look up"}));
  EXPECT_EQ(Engine.PendingCount(), 0u);
}

TEST_F(GuiExSound, ButtonsReachTheManagerThroughTheCoreEngineHooks) {
  // Through a reference to the base engine, the call still reaches the manager at the effects
  // volume 0.8.
  TJWLGuiEngine& core = Engine;
  core.PlaySfx("click");
  EXPECT_EQ(Sound.Take(), (Strings{"PlaySfx click once 0.8"}));
}

}  // namespace
