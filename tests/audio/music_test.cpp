// Music tracks: starting, fade speeds, cross-fades, looping and exact names, driven in fixed steps.
#include "audio/audio_fixture.h"
#include "platform/bsl_sound.h"

#include <gtest/gtest.h>

namespace audio_test {
namespace {

// A stream is addressed with a null sound and its id.
bool StreamPlaying(int id) { return snd_Get(nullptr, id, SND_INFO_PLAYING) == 1; }

class Music : public TEngineTest {
 protected:
  void SetUp() override {
    TEngineTest::SetUp();
    // LoadMusic returns the track it registered, so the tests can check its state directly. Both
    // tones last 1 second.
    FMenu = FEngine->LoadMusic("menu", Tone("menu.ogg"));
    FKingdom = FEngine->LoadMusic("kingdom", Tone("kingdom.ogg"));
  }
  TGameMusic* FMenu = nullptr;
  TGameMusic* FKingdom = nullptr;
};

TEST_F(Music, PlayWithoutFadeStreamsAtOnceAtTheGivenVolume) {
  // MusicIndex is -1 until a stream has been opened for the track.
  EXPECT_EQ(FMenu->MusicIndex, -1);
  EXPECT_EQ(FEngine->PlayMusic("menu", false, 1, 1, true, 0.6f), FMenu);
  EXPECT_EQ(FMenu->FStatus, msPlay);
  EXPECT_FLOAT_EQ(FMenu->FVolumeMusica, 0.6f);
  EXPECT_FLOAT_EQ(FMenu->FVolumeFinal, 0.6f);
  ASSERT_GE(FMenu->MusicIndex, 1);
  EXPECT_TRUE(StreamPlaying(FMenu->MusicIndex));
  EXPECT_EQ(snd_Get(nullptr, FMenu->MusicIndex, SND_INFO_LOOPED), 1);
  EXPECT_TRUE(FEngine->PlayingMusic());

  // The tone is 1 second long and looped, so the track is still playing after 0.5 s.
  Advance(*FEngine, 0.5f);
  EXPECT_EQ(FMenu->FStatus, msPlay) << "a looped track keeps playing";
}

// Music names are matched exactly, unlike effect names, which ignore case.
TEST_F(Music, NamesAreExact) {
  EXPECT_TRUE(FEngine->MusicLoaded("menu"));
  EXPECT_FALSE(FEngine->MusicLoaded("Menu"));
  EXPECT_EQ(FEngine->PlayMusic("MENU", false, 1, 1, true, 1), nullptr);
  EXPECT_EQ(FMenu->FStatus, msStop);
  // getTocando counts the active tracks.
  EXPECT_EQ(FEngine->getTocando(), 0);
}

TEST_F(Music, FinalVolumeTakesPercentsAboveOne) {
  // Values above 1 are read as percents and divided by 100, and values up to 1 are kept as they
  // are: 70 becomes 0.7, 100 becomes 1, 1 stays 1 and 0.5 stays 0.5.
  for (const auto& [stored, expected] : {std::pair{70.0f, 0.7f}, {100.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}}) {
    FMenu->SetVolumeFinal(stored);
    EXPECT_FLOAT_EQ(FMenu->FVolumeFinal, expected) << stored;
  }
  // The volume argument of PlayMusic goes through the same rule, so 80 becomes 0.8.
  FEngine->PlayMusic("menu", true, 1, 1, true, 80);
  EXPECT_FLOAT_EQ(FMenu->FVolumeFinal, 0.8f);
}

// From full volume a fade-out stops at 0.1, after 0.9 * 4 / speed seconds.
TEST_F(Music, FadeOutReachesSilenceAtItsSpeed) {
  for (const float speed : {1.0f, 2.0f, 0.5f}) {
    SCOPED_TRACE(speed);
    // Each round ends with the track stopped, so this call starts it again at full volume.
    FEngine->PlayMusic("menu", false, 1, 1, true, 1.0f);
    const int stream = FMenu->MusicIndex;
    FMenu->FadeOut(speed);
    // The volume falls by 0.25 * speed per second from 1 to 0.1. That takes 3.6 s at speed 1, 1.8
    // s at speed 2 and 7.2 s at speed 0.5.
    const float duration = 3.6f / speed;

    Advance(*FEngine, duration - 0.1f);
    EXPECT_EQ(FMenu->FStatus, msFadingOut);
    // 0.1 s before the end, the volume is still 0.1 + 0.1 * 0.25 * speed above zero, for example
    // 0.125 at speed 1.
    EXPECT_NEAR(FMenu->FVolumeMusica, 0.1f + 0.025f * speed, 1e-3f);
    EXPECT_TRUE(StreamPlaying(stream));

    // Advancing 0.12 s instead of 0.1 s leaves a margin for the float error that builds up over
    // the fixed steps.
    Advance(*FEngine, 0.12f);
    EXPECT_EQ(FMenu->FStatus, msStop);
    EXPECT_FALSE(StreamPlaying(stream)) << "the stream is stopped with the track";
    // After the stop, FadeOutSpeed goes back to 1.
    EXPECT_FLOAT_EQ(FMenu->FadeOutSpeed, 1.0f);
    EXPECT_EQ(FMenu->MusicIndex, stream) << "the id is kept after the stop";
  }
}

// A fade-in first starts the stream silent, then rises by speed / 2 per second to the final volume.
TEST_F(Music, FadeInStartsSilentAndReachesItsFinalVolumeAtItsSpeed) {
  for (const float speed : {1.0f, 2.0f}) {
    SCOPED_TRACE(speed);
    // Stopping first makes each round's PlayMusic start a fresh fade-in instead of meeting an
    // active track.
    FMenu->Stop();
    EXPECT_EQ(FEngine->PlayMusic("menu", true, 1, speed, true, 1.0f), FMenu);
    EXPECT_EQ(FMenu->FStatus, msFadingIn);
    // The stream is opened on the first Update, not in PlayMusic.
    EXPECT_FALSE(FMenu->JaCarregou);

    FEngine->Update(kStep);
    EXPECT_TRUE(FMenu->JaCarregou);
    ASSERT_GE(FMenu->MusicIndex, 1);
    EXPECT_TRUE(StreamPlaying(FMenu->MusicIndex));
    EXPECT_FLOAT_EQ(FMenu->FVolumeMusica, 0);

    // The volume rises by speed / 2 per second, and the fade ends 0.05 short of the final volume.
    // At speed 1 it takes 0.95 / 0.5 = 1.9 s.
    const float duration = 1.9f / speed;  // until 0.05 below the final volume
    Advance(*FEngine, duration - 0.1f);
    EXPECT_EQ(FMenu->FStatus, msFadingIn);
    // At speed 1 this is 1.8 * 0.5 = 0.9.
    EXPECT_NEAR(FMenu->FVolumeMusica, (duration - 0.1f) * speed / 2, 1e-3f);

    Advance(*FEngine, 0.12f);
    EXPECT_EQ(FMenu->FStatus, msPlay);
    EXPECT_FLOAT_EQ(FMenu->FVolumeMusica, 1.0f);
    EXPECT_FLOAT_EQ(FMenu->FadeInSpeed, 1.0f);
  }
}

TEST_F(Music, CrossFadeWaitsForTheOldTrackToFadeOutCompletely) {
  FEngine->PlayMusic("menu", false, 1, 1, true, 1.0f);
  const int menuStream = FMenu->MusicIndex;
  // The third argument is used as the fade-out speed of the old track and the fourth as the
  // fade-in speed of the new one. Both tracks count as active while the cross-fade runs.
  EXPECT_EQ(FEngine->PlayMusic("kingdom", true, 2.0f, 1.0f, true, 0.8f), FKingdom);
  EXPECT_EQ(FMenu->FStatus, msFadingOut);
  EXPECT_FLOAT_EQ(FMenu->FadeOutSpeed, 2.0f);
  EXPECT_EQ(FKingdom->FStatus, msFadingIn);
  EXPECT_EQ(FEngine->getTocando(), 2);

  Advance(*FEngine, 1.7f);  // menu needs 1.8 s at speed 2
  EXPECT_EQ(FMenu->FStatus, msFadingOut);
  EXPECT_FALSE(FKingdom->JaCarregou) << "the new track has not started while the old one is heard";
  EXPECT_EQ(FKingdom->MusicIndex, -1);

  Advance(*FEngine, 0.12f);
  EXPECT_EQ(FMenu->FStatus, msStop);
  EXPECT_FALSE(StreamPlaying(menuStream));
  // The new track opens its stream on the step after the old one has stopped.
  Advance(*FEngine, kStep);
  EXPECT_TRUE(FKingdom->JaCarregou);
  EXPECT_TRUE(StreamPlaying(FKingdom->MusicIndex));

  // At speed 1 the volume rises by 0.5 per second, so reaching 0.75 takes 1.5 s. The volume then
  // jumps to 0.8.
  Advance(*FEngine, 1.56f);  // past 0.75: within 0.05 of 0.8
  EXPECT_EQ(FKingdom->FStatus, msPlay);
  EXPECT_FLOAT_EQ(FKingdom->FVolumeMusica, 0.8f);
  EXPECT_EQ(FEngine->getTocando(), 1);
}

TEST_F(Music, PlayingAnActiveTrackAgainChangesNothing) {
  FEngine->PlayMusic("menu", false, 1, 1, true, 1.0f);
  const int stream = FMenu->MusicIndex;
  EXPECT_EQ(FEngine->PlayMusic("menu", true, 1, 1, true, 0.3f), FMenu);
  EXPECT_EQ(FMenu->FStatus, msPlay);
  EXPECT_FLOAT_EQ(FMenu->FVolumeMusica, 1.0f);
  EXPECT_EQ(FMenu->MusicIndex, stream);

  // After 1 s at speed 1, the volume has fallen from 1 to 0.75.
  FMenu->FadeOut(1);
  Advance(*FEngine, 1);
  const float volume = FMenu->FVolumeMusica;
  EXPECT_EQ(FEngine->PlayMusic("menu", false, 1, 1, true, 1.0f), FMenu);
  EXPECT_EQ(FMenu->FStatus, msFadingOut) << "a fading track keeps fading out";
  EXPECT_FLOAT_EQ(FMenu->FVolumeMusica, volume);
  EXPECT_TRUE(StreamPlaying(stream));
}

TEST_F(Music, AStoppedTrackIsStartedAgain) {
  FEngine->PlayMusic("menu", false, 1, 1, true, 1.0f);
  FMenu->Stop();
  EXPECT_FALSE(FEngine->PlayingMusic());
  EXPECT_EQ(FEngine->PlayMusic("menu", false, 1, 1, true, 0.5f), FMenu);
  EXPECT_EQ(FMenu->FStatus, msPlay);
  EXPECT_TRUE(StreamPlaying(FMenu->MusicIndex));
}

TEST_F(Music, ATrackThatIsNotLoopedStopsAtItsEnd) {
  TGameMusic* jingle = FEngine->LoadMusic("jingle", Tone("jingle.ogg", 0.2));
  FEngine->PlayMusic("jingle", false, 1, 1, false, 1.0f);
  const int stream = jingle->MusicIndex;
  // The 0.2 s jingle is not looped, so its stream ends by itself.
  ASSERT_TRUE(sound_test::WaitFor([&] { return !StreamPlaying(stream); }, 5));
  // The track status is only updated on the next engine Update.
  EXPECT_EQ(jingle->FStatus, msPlay);
  FEngine->Update(kStep);
  EXPECT_EQ(jingle->FStatus, msStop);
}

TEST_F(Music, StopAllFadesOrStopsEveryPlayingTrack) {
  FEngine->PlayMusic("menu", false, 1, 1, true, 1.0f);
  FEngine->StopAll(true);
  EXPECT_EQ(FMenu->FStatus, msFadingOut);
  EXPECT_FLOAT_EQ(FMenu->FadeOutSpeed, 1.0f);

  // A play without fade stops nothing that is already fading out.
  FEngine->PlayMusic("kingdom", false, 3, 1, true, 1.0f);
  EXPECT_EQ(FMenu->FStatus, msFadingOut);
  // StopAll(false) stops the playing track at once but leaves a track that is fading out to finish
  // its fade.
  FEngine->StopAll(false);
  EXPECT_EQ(FKingdom->FStatus, msStop);
  EXPECT_EQ(FMenu->FStatus, msFadingOut) << "a track already fading out is left to fade";
}

TEST_F(Music, MusicVolumeIsAPercentOfEveryTrack) {
  FEngine->PlayMusic("menu", false, 1, 1, true, 1.0f);
  // The percent is applied to every loaded track, including one that is not playing.
  FEngine->SetMusicVolume(40);
  EXPECT_FLOAT_EQ(FMenu->FVolumeMusica, 0.4f);
  EXPECT_FLOAT_EQ(FKingdom->FVolumeMusica, 0.4f);
}

// Stream slots are handed out again once released: a track must not reach into a slot it gave up.
TEST_F(Music, ATrackLeavesAloneTheSlotItUsedBefore) {
  FEngine->PlayMusic("menu", false, 1, 1, true, 1.0f);
  const int slot = FMenu->MusicIndex;
  FMenu->Stop();
  // The freed stream slot is expected to be handed out again, so this stream takes the menu's old
  // id.
  const int other = FEngine->PlayStream(Tone("voice.ogg"), true, 1.0f);
  ASSERT_EQ(other, slot);

  // The second Stop is made on a track that is already stopped. After it, the fade-in and the
  // volume change must not reach the reused slot.
  FMenu->Stop();
  FEngine->PlayMusic("menu", true, 1, 1, true, 1.0f);
  FMenu->SetVolumeMusica(0.2f);
  Advance(*FEngine, 0.5f);
  EXPECT_TRUE(StreamPlaying(other));
  EXPECT_NE(FMenu->MusicIndex, other);
}

// Volume id -1 addresses every effect instance: a track without a stream must not send it.
TEST_F(Music, ATrackWithoutAStreamLeavesTheEffectVolumeAlone) {
  // The effect is loaded straight through snd_LoadFromFile with eight instances, outside the
  // engine's effect list.
  bslTSound* effect = snd_LoadFromFile(Tone("effect.ogg", 0.1), 8);
  ASSERT_NE(effect, nullptr);
  FEngine->PlayMusic("menu", false, 1, 1, true, 1.0f);
  FEngine->PlayMusic("kingdom", true, 1, 1, true, 1.0f);  // waits, with no stream yet
  FEngine->SetMusicVolume(30);
  // Advancing 4 s covers the whole 3.6 s fade-out at speed 1.
  FEngine->StopAll(true);  // kingdom fades out without ever streaming
  Advance(*FEngine, 4);
  EXPECT_EQ(FKingdom->MusicIndex, -1);
  // Only the first and the last of the eight instances are checked.
  for (int instance : {0, 7}) EXPECT_FLOAT_EQ(InstanceGain(effect, instance), 1.0f);
}

TEST_F(Music, FreeingTheEngineStopsItsStreams) {
  FEngine->PlayMusic("menu", false, 1, 1, true, 1.0f);
  const int stream = FMenu->MusicIndex;
  FEngine.reset();
  EXPECT_FALSE(StreamPlaying(stream));
}

}  // namespace
}  // namespace audio_test
