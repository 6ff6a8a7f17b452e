// The one-time message flags and the cutscene list through a real profile file: each flag has its own
// byte and comes back alone, so no two flags are swapped or merged on the way.
#include "game/progress/game_player.h"
#include "profile_files.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <type_traits>
#include <vector>

namespace {

constexpr size_t kMessageCount = 49;
constexpr size_t kIntroOffset = 104;  // for the name "Ann"; the messages follow it
static_assert(sizeof(TMessages) == kMessageCount && std::is_trivially_copyable_v<TMessages>);

using TFlags = std::array<bool, kMessageCount>;

TFlags Flags(const TMessages& messages) {
  TFlags flags;
  std::memcpy(flags.data(), &messages, kMessageCount);
  return flags;
}

class MessagesFile : public TSaveFolderTest {
 protected:
  std::vector<char> FileBytes(const TPlayer& p) {
    std::ifstream in(SaveGameFolder + p.FileName(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(MessagesFile, EachMessageFlagComesBackAloneFromItsOwnByte) {
  for (size_t i = 0; i < kMessageCount; ++i) {
    SCOPED_TRACE(i);
    TPlayer ann("Ann");
    TFlags set{};
    set[i] = true;
    std::memcpy(&ann.Messages(), set.data(), kMessageCount);
    ASSERT_TRUE(ann.Save());
    const std::vector<char> bytes = FileBytes(ann);
    ASSERT_GT(bytes.size(), kIntroOffset + kMessageCount);
    for (size_t j = 0; j < kMessageCount; ++j) EXPECT_EQ(bytes[kIntroOffset + 1 + j], j == i ? 1 : 0) << j;

    TPlayer read("");
    ASSERT_TRUE(read.Load(ann.FileName()));
    EXPECT_EQ(Flags(read.Messages()), set);
    EXPECT_FALSE(read.Cutscenes().Intro);
  }
}

TEST_F(MessagesFile, IntroCutsceneSeenSurvivesReloadWithoutTouchingTheMessages) {
  TPlayer ann("Ann");
  ann.Cutscenes().Intro = true;
  ASSERT_TRUE(ann.Save());
  EXPECT_EQ(FileBytes(ann)[kIntroOffset], 1);

  TPlayer read("");
  ASSERT_TRUE(read.Load(ann.FileName()));
  EXPECT_TRUE(read.Cutscenes().Intro);
  EXPECT_EQ(Flags(read.Messages()), TFlags{});
}

}  // namespace
