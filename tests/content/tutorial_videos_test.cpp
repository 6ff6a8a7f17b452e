// The level screen's help videos as the build records them: each one plays through the game's video stream at
// the help window's size with a quiet sound track; the recorder gives the same bytes twice and refuses scenes
// whose moves the game would not make.
#include "content_paths.h"
#include "tool_run.h"

#include "platform/bsl_video.h"
#include "platform/formats/bsl_sound_decoder.h"
#include "support/render_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

const std::string kRecorder = ARDENTINE_TUTORIAL_RECORDER;
const std::string kTutorials = ARDENTINE_TUTORIAL_CONTENT "/";

// Every video the help topics name, and the on-board power-up's, which the board raises itself.
const std::vector<std::string> kHelpVideos = {
    "Tutorial-SwapMode",         "Tutorial-PopMode",       "Tutorial-ChainMode",
    "Tutorial-GoldenTiles",      "Tutorial-Key_Padlock",   "Tutorial-Powerup-Axe",
    "Tutorial-Powerup-Bomb",     "Tutorial-Powerup-Bow_and_Arrow", "Tutorial-Powerup-Mega_Bomb",
    "Tutorial-Box",              "Tutorial-BoxBomb",       "Tutorial-Rock",
    "Tutorial-Ice",              "Tutorial-Chain",         "Tutorial-Chest",
    "Tutorial-MetalTiles",       "Tutorial-Onboard-Powerup"};

class TutorialVideos : public bsl::test::TRenderFixture {};

TEST_F(TutorialVideos, EveryHelpVideoPlaysAtTheHelpSizeWithAQuietSoundTrack) {
  for (const std::string& name : kHelpVideos) {
    SCOPED_TRACE(name);
    const std::string path = kDataFolder + "videos/" + name + ".ogv";
    ASSERT_TRUE(std::filesystem::exists(path));
    bslTVideoStream* stream = video_OpenFile(path);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->Info.Width, 512);
    EXPECT_EQ(stream->Info.Height, 384);
    EXPECT_GE(stream->Info.Duration, 5000);
    EXPECT_LE(stream->Info.Duration, 12000);
    const double duration = stream->Info.Duration;
    // The last frame decodes as well as the first.
    video_Seek(stream, duration);
    EXPECT_EQ(stream->Frame, stream->Info.Frames);
    video_Del(stream);

    const std::vector<uint8_t> bytes = ReadBytes(path);
    EXPECT_LT(bytes.size(), 1000000u) << "seventeen of them go with the game";
    const std::unique_ptr<bsl::TSoundDecoder> sound = bsl::OpenSoundDecoder(".ogg", bytes);
    ASSERT_NE(sound, nullptr) << "no Vorbis track";
    const std::vector<int16_t> pcm = bsl::DecodeAll(*sound);
    const double seconds = static_cast<double>(pcm.size()) / sound->Channels() / sound->SampleRate();
    EXPECT_NEAR(seconds, duration / 1000, 0.1);
    int peak = 0;
    for (const int16_t sample : pcm) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    EXPECT_GT(peak, 1000) << "the effects are heard";
    EXPECT_LT(peak, 30000) << "quietly, without clipping";
  }
}

// The shortest scene with what varies from run to run unless seeded: dropped-in tokens and match particles.
TEST(TutorialRecorder, RecordingASceneTwiceGivesTheSameBytes) {
  const TTempDir folder;
  std::ofstream(folder.Path("scene.scene")) << "seconds 5\nseed 9\nscript\n  1.6 swap 2 1 down\n"
                                               "level\nkinds 1 2 3 4\nboard\n  1 2 1 4\n  3 1 4 2\n  2 4 3 1\n";
  std::vector<uint8_t> recordings[2];
  for (int run = 0; run < 2; ++run) {
    const std::string output = folder.Path("run" + std::to_string(run) + ".ogv");
    const TToolResult result = RunTool(
        "env", {"ASAN_OPTIONS=detect_leaks=0", kRecorder, "--sounds", "--data", kDataFolder, folder.Path("scene.scene"),
                output});
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    ASSERT_NE(result.Output.find("sfx_match"), std::string::npos) << "the swap makes a line";
    recordings[run] = ReadBytes(output);
  }
  EXPECT_FALSE(recordings[0].empty());
  EXPECT_TRUE(recordings[0] == recordings[1]);
}

// A scene the game could not play as written is refused at its line, and no video is written.
TEST(TutorialRecorder, ScenesWithMovesTheGameWouldNotMakeAreRefusedAtTheirLine) {
  const std::string level = "level\nkinds 1 2 3\nboard\n  1 2 3\n  2 3 1\n  3 1 2\n";
  struct TCase {
    std::string Name, Script, Message;
  };
  const std::vector<TCase> cases = {
      {"unknown action", "script\n  2.0 jump 1 1\n", "scene.scene:2:"},
      {"cell off the grid", "script\n  2.0 pop 4 1\n", "scene.scene:2: cell 4 1 is outside the level's grid"},
      {"swap off the grid", "script\n  2.0 swap 3 1 right\n", "scene.scene:2: the swap leaves the level's grid"},
      {"chain jumping a cell", "script\n  2.0 chain 1 1 1 2 3 2\n", "scene.scene:2: a chain goes from a cell"},
      {"moves out of order", "script\n  3.0 pop 1 1\n  2.0 pop 2 2\n", "scene.scene:3:"},
      {"a move too soon after the last", "script\n  2.0 pop 1 1\n  2.3 pop 2 2\n",
       "scene.scene:3: the move comes before the pointer can reach it"},
      {"a move past the end", "seconds 5\nscript\n  4.9 chain 1 1 2 1 3 1\n",
       "scene.scene:3: the last move ends at"},
      {"no level", "script\n  2.0 pop 1 1\n", "the scene has no \"level\" section"},
      {"arming with an empty meter", "script\n  2.0 arm\n", "scene.scene:2: the meter arms no tool"},
      {"aiming with no tool taken", "charge 40\nscript\n  2.0 aim 1 1\n", "scene.scene:3: no tool is armed"},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    const TTempDir folder;
    const bool withLevel = test.Name != "no level";
    std::ofstream(folder.Path("scene.scene")) << test.Script << (withLevel ? level : "");
    const TToolResult result =
        RunTool("sh", {"-c", "cd \"$1\" && ASAN_OPTIONS=detect_leaks=0 exec \"$2\" --data \"$3\" scene.scene out.ogv",
                       "sh", folder.Path(""), kRecorder, kDataFolder});
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_NE(result.Output.find(test.Message), std::string::npos) << result.Output;
    EXPECT_FALSE(std::filesystem::exists(folder.Path("out.ogv")));
  }
}

}  // namespace
