// Option bits and engine values: version, folders, desktop, memory blocks.
#include "platform/bsl_app.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// Sets an environment variable for one scope and puts the old value back.
class TScopedEnv {
 public:
  // The old value is copied before the change so the destructor can put it back, and a null value
  // unsets the variable for the scope. Only the name pointer is kept, so the string it points to
  // must outlive the object; the tests pass string literals.
  TScopedEnv(const char* name, const char* value) : FName(name) {
    if (const char* old = std::getenv(name)) FOld = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // A variable that existed is restored to its old text, and one that was absent is removed again.
  ~TScopedEnv() { FOld ? setenv(FName, FOld->c_str(), 1) : unsetenv(FName); }

 private:
  const char* FName;
  std::optional<std::string> FOld;
};

TEST(AppValues, OptionBitsStartAsDocumentedAndCorrectionBringsBothAxes) {
  for (uint32_t bit : {COLOR_BUFFER_CLEAR, APP_USE_AUTOPAUSE, APP_USE_LOG, APP_USE_DT_CORRECTION, WND_USE_AUTOCENTER,
                       CLIP_INVISIBLE}) {
    EXPECT_TRUE(bsl_IsEnabled(bit)) << bit;
  }
  for (uint32_t bit : {CORRECT_RESOLUTION, CORRECT_WIDTH, CORRECT_HEIGHT, APP_USE_ENGLISH_INPUT}) {
    EXPECT_FALSE(bsl_IsEnabled(bit)) << bit;
  }
  bsl_Enable(CORRECT_RESOLUTION);
  // Enabling CORRECT_RESOLUTION alone also sets the width and height bits. A mask of several bits
  // reads as enabled only when all of them are set.
  EXPECT_TRUE(bsl_IsEnabled(CORRECT_RESOLUTION | CORRECT_WIDTH | CORRECT_HEIGHT));
  bsl_Disable(CORRECT_WIDTH);
  EXPECT_FALSE(bsl_IsEnabled(CORRECT_WIDTH));
  EXPECT_TRUE(bsl_IsEnabled(CORRECT_HEIGHT));
  EXPECT_FALSE(bsl_IsEnabled(CORRECT_WIDTH | CORRECT_HEIGHT));  // all of the asked bits
  // The option bits are process-wide, so the bits this test set are cleared again for the tests
  // that follow.
  bsl_Disable(CORRECT_RESOLUTION | CORRECT_HEIGHT);
}

TEST(AppValues, VersionValues) {
  EXPECT_EQ(bsl_Get(SYS_VERSION), 0x307);
  EXPECT_EQ(bsl_GetStr(SYS_VERSION_STR), "1.0.0");
  EXPECT_EQ(bsl_GetStr(SYS_VERSION_DATE), "2026.12.01");
  // An unknown identifier yields 0 or an empty string rather than an error.
  EXPECT_EQ(bsl_Get(12345), 0);
  EXPECT_EQ(bsl_GetStr(12345), "");
}

TEST(AppValues, FoldersEndWithASeparator) {
  const std::string app = bsl_GetStr(DIRECTORY_APPLICATION);
  ASSERT_FALSE(app.empty());
  EXPECT_EQ(app.back(), '/');
  {
    // An absolute XDG_DATA_HOME is taken as it is, with a trailing '/' added.
    TScopedEnv data("XDG_DATA_HOME", "/tmp/xdg-data");
    EXPECT_EQ(bsl_GetStr(DIRECTORY_HOME), "/tmp/xdg-data/");
  }
  {
    // A relative XDG_DATA_HOME is ignored, and the path falls back to HOME plus ".local/share/".
    // The two guards are destroyed in reverse order, so HOME is restored before XDG_DATA_HOME.
    TScopedEnv data("XDG_DATA_HOME", "relative/ignored");
    TScopedEnv home("HOME", "/home/someone");
    EXPECT_EQ(bsl_GetStr(DIRECTORY_HOME), "/home/someone/.local/share/");
  }
  {
    TScopedEnv data("XDG_DATA_HOME", nullptr);
    TScopedEnv home("HOME", "/home/other");
    EXPECT_EQ(bsl_GetStr(DIRECTORY_HOME), "/home/other/.local/share/");
  }
}

TEST(AppValues, DesktopSizeIsKnownBeforeTheWindowOpens) {
  TScopedEnv backend("BSL_BACKEND", "headless");
  // The headless back end reads the desktop size as "WIDTHxHEIGHT" from this variable, so no
  // window is needed.
  TScopedEnv desktop("BSL_HEADLESS_DESKTOP", "1366x768");
  EXPECT_EQ(bsl_Get(DESKTOP_WIDTH), 1366);
  EXPECT_EQ(bsl_Get(DESKTOP_HEIGHT), 768);
}

TEST(AppValues, LogFileNameIsChosenBeforeStart) {
  bsl_SetLogFileName("/tmp/somewhere/log.txt");
  EXPECT_EQ(bsl_GetStr(LOG_FILENAME), "/tmp/somewhere/log.txt");
  // The default name is put back so later tests log where they expect.
  bsl_SetLogFileName("log.txt");
}

TEST(AppValues, MemoryBlocksAreZeroedAndTheFreedPointerCleared) {
  void* block = bsl_GetMem(64);
  ASSERT_NE(block, nullptr);
  const auto* bytes = static_cast<const unsigned char*>(block);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(bytes[i], 0);
  bsl_FreeMem(block);
  // bsl_FreeMem clears the caller's pointer, so the second call below receives null.
  EXPECT_EQ(block, nullptr);
  bsl_FreeMem(block);  // freeing twice is harmless
}

}  // namespace
