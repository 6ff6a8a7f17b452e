// Streams: playing to the end, looping, slot reuse, files that cannot play, and stream volumes.
#include "platform/bsl_sound.h"
#include "platform/internal/bsl_frame_hooks.h"
#include "sound/sound_test_support.h"

#include <gtest/gtest.h>

namespace sound_test {
namespace {

// A null sound makes snd_Get answer for the stream slot numbered id.
double Info(int id, int what) { return snd_Get(nullptr, id, what); }
bool Playing(int id) { return Info(id, SND_INFO_PLAYING) == 1; }

class SoundStreams : public TSoundTest {
 protected:
  void SetUp() override {
    TSoundTest::SetUp();
    FShort = WriteSine("short.ogg", TSine{.Seconds = 0.4});
  }
  std::string FShort;
};

TEST_F(SoundStreams, AStreamPlaysToItsEndAndItsSlotIsReused) {
  // Stream slots are numbered from 1, so the first stream takes slot 1.
  const int id = snd_PlayFile(FShort);
  ASSERT_EQ(id, 1);
  EXPECT_TRUE(Playing(id));
  EXPECT_EQ(Info(id, SND_INFO_LOOPED), 0);
  // 0.4 s × 22050 gives exactly 8820 frames, which is 400 ms.
  EXPECT_NEAR(Info(id, SND_INFO_LENGTH), 400, 1);
  // The position has to pass 50 ms while the stream plays, and until it ends it reports less than
  // 100 %.
  ASSERT_TRUE(WaitFor([&] { return Info(id, SND_INFO_TIME) > 50; }, 5)) << "time advances while playing";
  EXPECT_LT(Info(id, SND_INFO_PERCENT), 100);

  ASSERT_TRUE(WaitFor([&] { return !Playing(id); }, 10));
  // Once a stream ends it reports 100 % and its full length as the time.
  EXPECT_DOUBLE_EQ(Info(id, SND_INFO_PERCENT), 100);
  EXPECT_NEAR(Info(id, SND_INFO_TIME), 400, 1);

  bsl::SoundHousekeeping();  // releases the finished stream's objects, keeps its figures
  EXPECT_DOUBLE_EQ(Info(id, SND_INFO_PERCENT), 100);
  EXPECT_FALSE(Playing(id));
  // The finished slot is the first free one, so the new stream gets the same id.
  EXPECT_EQ(snd_PlayFile(FShort, true), id) << "a finished slot is free again";
  EXPECT_TRUE(Playing(id));
}

TEST_F(SoundStreams, ALoopedStreamKeepsPlayingPastItsLength) {
  const int id = snd_PlayFile(FShort, true);
  ASSERT_GE(id, 1);
  EXPECT_EQ(Info(id, SND_INFO_LOOPED), 1);
  double highest = 0;
  bool wrapped = false;
  // Watches for the position to come back to the start of the file.
  WaitFor([&] {
    const double time = Info(id, SND_INFO_TIME);
    wrapped = wrapped || (highest > 250 && time < highest - 100);
    highest = std::max(highest, time);
    return wrapped && highest > 0;
  }, 10);
  EXPECT_TRUE(wrapped);
  EXPECT_TRUE(Playing(id));
  EXPECT_LE(Info(id, SND_INFO_PERCENT), 100);
}

TEST_F(SoundStreams, EightSlotsThenNoneAndAStoppedSlotIsFreeAgain) {
  // Ids run from 1 to SND_MAX_STREAMS. One more stream finds no free slot and returns -1.
  for (int expected = 1; expected <= SND_MAX_STREAMS; ++expected) EXPECT_EQ(snd_PlayFile(FShort, true), expected);
  EXPECT_EQ(snd_PlayFile(FShort, true), -1);

  // Stopping slot 3 releases it, so its length reads 0 as well.
  snd_StopStream(3);
  EXPECT_FALSE(Playing(3));
  EXPECT_EQ(Info(3, SND_INFO_LENGTH), 0) << "a stopped slot is released";
  // Ids 0, -1 and 9 are outside the slots, and stopping them leaves every playing stream
  // untouched.
  for (int outside : {0, -1, 9}) snd_StopStream(outside);
  for (int id : {1, 2, 4, 8}) EXPECT_TRUE(Playing(id)) << id;
  EXPECT_EQ(Info(0, SND_INFO_PLAYING), 0);
  EXPECT_EQ(Info(9, SND_INFO_PLAYING), 0);

  // The lowest free slot, 3, is handed out again.
  EXPECT_EQ(snd_PlayFile(FShort, true), 3);
}

TEST_F(SoundStreams, FilesThatCannotPlayAreLogged) {
  struct TCase {
    std::string Name;
    std::vector<uint8_t> Bytes;
    bool Exists;
    std::string Message;
  };
  // Only the absent file fails to read. The others exist but cannot play: a valid Ogg named .wav,
  // garbage, an empty file and a valid Ogg with no extension. The extension therefore decides as
  // much as the content does.
  const std::vector<TCase> cases = {
      {"absent.ogg", {}, false, "Cannot read "},
      {"music.wav", EncodeSineOgg(TSine{.Seconds = 0.1}), true, "Cannot play: "},
      {"broken.ogg", std::vector<uint8_t>(500, 0x4f), true, "Cannot play: "},
      {"empty.ogg", {}, true, "Cannot play: "},
      {"no_extension", EncodeSineOgg(TSine{.Seconds = 0.1}), true, "Cannot play: "},
  };
  for (const auto& each : cases) {
    const std::string path = each.Exists ? FTemp.Write(each.Name, each.Bytes) : FTemp.Path(each.Name);
    EXPECT_EQ(snd_PlayFile(path), -1) << each.Name;
    EXPECT_NE(LogText().find(each.Message + "\"" + path + "\""), std::string::npos) << each.Name;
  }
  // None of the failed files took slot 1.
  EXPECT_FALSE(Playing(1));
}

TEST_F(SoundStreams, TheExtensionIsMatchedInAnyLetterCase) {
  // An upper-case .OGG extension is accepted and gets slot 1.
  const std::string upper = FTemp.Write("LOUD.OGG", EncodeSineOgg(TSine{.Seconds = 0.1}));
  EXPECT_EQ(snd_PlayFile(upper), 1);
}

// Stream volumes, heard through the loopback device.
class SoundStreamsHeard : public TLoopbackTest {
 protected:
  void SetUp() override {
    TLoopbackTest::SetUp();
    FTone = WriteSine("tone.ogg", TSine{.Seconds = 0.3, .Rate = kRate});
  }
  // Skips the moment the change fades in, then measures.
  float Peak() {
    // The first 0.04 s is rendered and thrown away.
    RenderPeaks(0.04, kRate);
    return RenderPeaks(0.2, kRate).Left;
  }
  std::string FTone;
};

TEST_F(SoundStreamsHeard, VolumeIdsAndTheDefaultStreamVolume) {
  const int first = snd_PlayFile(FTone, true);
  ASSERT_EQ(first, 1);
  const float full = Peak();
  ASSERT_GT(full, 0.1f);

  // A stream id with a null sound changes only that stream's volume.
  snd_SetVolume(nullptr, first, 0.5f);
  EXPECT_NEAR(Peak() / full, 0.5f, 0.05f);

  // SND_PLAYING_STREAMS changes only the streams that are playing, so a restarted stream comes
  // back at full volume.
  snd_SetVolume(nullptr, SND_PLAYING_STREAMS, 0.25f);
  EXPECT_NEAR(Peak() / full, 0.25f, 0.05f);
  snd_StopStream(first);
  ASSERT_EQ(snd_PlayFile(FTone, true), first);
  EXPECT_NEAR(Peak() / full, 1.0f, 0.05f) << "-4 leaves the default alone";

  // SND_STREAMS changes the playing stream and also becomes the default used by volume -1.
  snd_SetVolume(nullptr, SND_STREAMS, 0.5f);
  EXPECT_NEAR(Peak() / full, 0.5f, 0.05f);
  snd_StopStream(first);
  ASSERT_EQ(snd_PlayFile(FTone, true), first);
  EXPECT_NEAR(Peak() / full, 0.5f, 0.05f) << "volume -1 plays at the new default";
  snd_StopStream(first);
  // The third argument of snd_PlayFile is an explicit volume that overrides the default.
  ASSERT_EQ(snd_PlayFile(FTone, true, 0.8f), first);
  EXPECT_NEAR(Peak() / full, 0.8f, 0.05f);
}

}  // namespace
}  // namespace sound_test
