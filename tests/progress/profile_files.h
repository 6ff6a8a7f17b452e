// Helpers of the profile tests: bytes on disk and the save folder pointed at a temporary folder.
#pragma once

#include "game/globals/Game_Global.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using TBytes = std::vector<uint8_t>;

inline TBytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return TBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const TBytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Every test starts with an empty save folder of its own and no corruption reported.
class TSaveFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FOldFolder = SaveGameFolder;
    SaveGameFolder = folder.Root();
    SaveGameCorrupted = false;
  }
  void TearDown() override {
    SaveGameFolder = FOldFolder;
    SaveGameCorrupted = false;
  }

  TTempDir folder;

 private:
  std::string FOldFolder;
};
