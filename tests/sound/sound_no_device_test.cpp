// Without a sound device every operation does nothing and returns its neutral value.
#include "platform/bsl_sound.h"
#include "platform/internal/bsl_frame_hooks.h"
#include "sound/media_fixtures.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

extern char** environ;

namespace sound_test {
namespace {

// OpenAL reads its driver list once per process, so the check runs in a child process of this
// test binary whose list names a driver that does not exist.
constexpr const char* kMissingDriver = "ALSOFT_DRIVERS=no_such_driver";

bool InChild() {
  const char* drivers = std::getenv("ALSOFT_DRIVERS");
  return drivers && std::string("ALSOFT_DRIVERS=") + drivers == kMissingDriver;
}

void CheckEverythingIsNeutral() {
  TTempFolder temp;
  const std::string tone = temp.Write("tone.ogg", EncodeSineOgg(TSine{.Seconds = 0.1}));

  EXPECT_FALSE(snd_Init());
  bslTSound* sound = snd_LoadFromFile(tone, 8);
  EXPECT_EQ(sound, nullptr);
  EXPECT_EQ(snd_Play(sound, true, 0.1f, 0, 0, -1), -1);
  EXPECT_EQ(snd_PlayFile(tone, true), -1);
  for (int id : {1, 8, -1}) EXPECT_EQ(snd_Get(nullptr, id, SND_INFO_PLAYING), 0);
  EXPECT_EQ(snd_Get(nullptr, 1, SND_INFO_LENGTH), 0);
  for (int id : {1, SND_ALL_SOURCES, SND_PLAYING_SOURCES, SND_STREAMS, SND_PLAYING_STREAMS})
    snd_SetVolume(nullptr, id, 0.5f);
  snd_Stop(sound, SND_ALL_INSTANCES);
  snd_SetPos(sound, 0, 1, 0, 0);
  snd_StopStream(1);
  bsl::SoundHousekeeping();
  snd_Del(sound);
  snd_Free();
}

TEST(SoundNoDevice, EverythingIsNeutralAndNothingCrashes) {
  if (InChild()) {
    CheckEverythingIsNeutral();
    return;
  }
  std::string self = "/proc/self/exe";
  std::string filter = "--gtest_filter=SoundNoDevice.EverythingIsNeutralAndNothingCrashes";
  char* arguments[] = {self.data(), filter.data(), nullptr};
  std::vector<char*> environment;
  for (char** each = environ; *each; ++each)
    if (std::string(*each).rfind("ALSOFT_DRIVERS=", 0) != 0) environment.push_back(*each);
  std::string drivers = kMissingDriver;
  environment.push_back(drivers.data());
  environment.push_back(nullptr);

  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments, environment.data()), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child crashed";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's checks failed (its output is above)";
}

}  // namespace
}  // namespace sound_test
