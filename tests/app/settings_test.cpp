// The settings file: exact bytes written, defaults for a missing file or key, reading rules.
#include "game/app/GameSettings.h"

#include "platform/bsl_log.h"
#include "platform/internal/bsl_log_internal.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Reads the whole file as raw bytes, so CR LF endings are compared exactly. A missing file gives
// an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// Writes in binary mode, so line endings reach the file exactly as given.
void WriteAll(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(Settings, WritesEveryKeyInOrder) {
  TTempDir dir;
  TGameSave settings;
  settings.DeviceWidth = 1024;
  settings.DeviceHeight = 768;
  settings.FullScreen = false;
  settings.SfxVolume = 35;
  settings.MusicaTocando = 6;
  settings.JaAvaliou = true;
  // The third argument becomes the Player line. Fields not set here are written with the object's
  // initial values, for example MusicVolume 70.
  ASSERT_TRUE(SaveSettings(dir.Path("config.dat"), settings, "20261213003600.sav"));
  EXPECT_EQ(ReadAll(dir.Path("config.dat")),
            "[ Config ]\r\n"
            "DeviceWidth = 1024\r\n"
            "DeviceHeight = 768\r\n"
            "FullScreen = FALSE\r\n"
            "CustomCursom = TRUE\r\n"
            "MandouNewsLetter = FALSE\r\n"
            "LeftHanded = FALSE\r\n"
            "SFXVolume = 35\r\n"
            "MusicVolume = 70\r\n"
            "MusicPlaying = 6\r\n"
            "Player = 20261213003600.sav\r\n"
            "AdsUpdated = FALSE\r\n"
            "JaAvaliou = TRUE\r\n");
}

TEST(Settings, SaveOntoAFullDiskFailsAndKeepsThePreviousFile) {
  TTempDir dir;
  const std::string path = dir.Path("config.dat");
  ASSERT_TRUE(SaveSettings(path, TGameSave{}, "old.sav"));
  const std::string before = ReadAll(path);
  {
    // Under this size limit the save fails. The test then checks that the earlier file is
    // unchanged and that no .tmp file is left beside it.
    TFileSizeLimit limit(20);
    EXPECT_FALSE(SaveSettings(path, TGameSave{}, "new.sav"));
  }
  EXPECT_EQ(ReadAll(path), before);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(Settings, PlayerMustBeABareFileName) {
  struct TCase {
    std::string Value;
    std::string Read;
  };
  // Only a bare name reads back. Parent references, dot names, either slash and control bytes all
  // read as empty.
  const TCase cases[] = {
      {"20261213003600123.sav", "20261213003600123.sav"},
      {"../../x", ""},
      {"..", ""},
      {".", ""},
      {"/etc/passwd", ""},
      {"saves/p.sav", ""},
      {"..\\p.sav", ""},
      {"p\\q.sav", ""},
      {std::string("p\x01.sav"), ""},
      {"p.sav\x7f", ""},
  };
  for (const TCase& c : cases) {
    TTempDir dir;
    WriteAll(dir.Path("config.dat"), "[ Config ]\r\nPlayer = " + c.Value + "\r\n");
    bsl::DropPendingLogLines();
    // Each case has its own folder and its own log file, so the message is searched for only in
    // this case's log.
    log_Init(dir.Path("log.txt"));
    TGameSave settings;
    EXPECT_EQ(LoadSettings(dir.Path("config.dat"), settings), c.Read) << c.Value;
    log_Close();
    const bool logged = ReadAll(dir.Path("log.txt")).find("not a file name of the save folder") != std::string::npos;
    // The rejection is logged exactly when the value reads back empty.
    EXPECT_EQ(logged, c.Read.empty()) << c.Value;
  }
}

TEST(Settings, AByteOrderMarkBeforeTheSectionIsSkipped) {
  TTempDir dir;
  // The UTF-8 byte order mark sits before the section header, and the keys after it still load.
  WriteAll(dir.Path("config.dat"), "\xEF\xBB\xBF[ Config ]\r\nSFXVolume = 12\r\nPlayer = p.sav\r\n");
  TGameSave settings;
  EXPECT_EQ(LoadSettings(dir.Path("config.dat"), settings), "p.sav");
  EXPECT_EQ(settings.SfxVolume, 12);
}

TEST(Settings, RoundTrip) {
  TTempDir dir;
  TGameSave written;
  written.FullScreen = false;
  written.CustomCursor = false;
  written.MandouNewsLetter = true;
  written.SfxVolume = 12;
  written.MusicVolume = 99;
  written.MusicaTocando = 3;
  written.DeviceWidth = 800;
  written.DeviceHeight = 600;
  written.AdsUpdated = true;
  ASSERT_TRUE(SaveSettings(dir.Path("config.dat"), written, "p.sav"));
  TGameSave read;
  // Every field written comes back, and JaAvaliou, never set, reads as false.
  EXPECT_EQ(LoadSettings(dir.Path("config.dat"), read), "p.sav");
  EXPECT_EQ(read.FullScreen, false);
  EXPECT_EQ(read.CustomCursor, false);
  EXPECT_EQ(read.MandouNewsLetter, true);
  EXPECT_EQ(read.LeftHanded, false);
  EXPECT_EQ(read.SfxVolume, 12);
  EXPECT_EQ(read.MusicVolume, 99);
  EXPECT_EQ(read.MusicaTocando, 3);
  EXPECT_EQ(read.DeviceWidth, 800);
  EXPECT_EQ(read.DeviceHeight, 600);
  EXPECT_EQ(read.AdsUpdated, true);
  EXPECT_EQ(read.JaAvaliou, false);
}

TEST(Settings, MissingFileKeepsTheFreshInstallValues) {
  TTempDir dir;
  TGameSave settings;
  // With no file, the loader returns an empty player name and leaves the object's own initial
  // values.
  EXPECT_EQ(LoadSettings(dir.Path("config.dat"), settings), "");
  EXPECT_FALSE(settings.MandouNewsLetter);
  EXPECT_FALSE(settings.LeftHanded);
  EXPECT_EQ(settings.MusicaTocando, 0);
}

TEST(Settings, MissingKeysTakeTheFileDefaultsAndValuesParseLoosely) {
  TTempDir dir;
  // A header without spaces and LF-only line endings are both accepted.
  WriteAll(dir.Path("config.dat"),
           "[Config]\n"
           "FullScreen = 1\n"
           "CustomCursom = yes\n"
           "SFXVolume = loud\n"
           "JaAvaliou = true\n");
  TGameSave settings;
  settings.AdsUpdated = true;  // a missing AdsUpdated leaves the value as it was
  EXPECT_EQ(LoadSettings(dir.Path("config.dat"), settings), "");
  EXPECT_TRUE(settings.FullScreen);
  EXPECT_FALSE(settings.CustomCursor);   // only "1" or "TRUE" read as true
  EXPECT_EQ(settings.SfxVolume, 0);      // not a number
  // Keys missing from an existing file take the loader's defaults, which differ from a fresh
  // object: MusicVolume 70, LeftHanded true, MusicaTocando 1, DeviceWidth 0.
  EXPECT_EQ(settings.MusicVolume, 70);
  EXPECT_TRUE(settings.MandouNewsLetter);  // missing from an existing file: true
  EXPECT_TRUE(settings.LeftHanded);
  EXPECT_EQ(settings.MusicaTocando, 1);
  EXPECT_EQ(settings.DeviceWidth, 0);
  EXPECT_TRUE(settings.AdsUpdated);
  EXPECT_TRUE(settings.JaAvaliou);
}

}  // namespace
