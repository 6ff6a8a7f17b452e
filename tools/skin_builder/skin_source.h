// The skin source: which picture becomes which skin element, with its margins and colours.
#pragma once

#include "common/picture_raster.h"

#include "engine/graphics/jwlTypes.h"

#include <filesystem>
#include <string>
#include <vector>

struct TSkinEntry : TPictureRequest {
  TColor4f Color{1, 1, 1, 1};
  TRecti FixedMargins, OuterMargins, ContentMargins;
  TColor4f ContentColor{1, 1, 1, 1};
};

struct TSkinSource {
  std::string Name = "Skin";
  std::vector<TSkinEntry> Entries;  // in file order, which is the skin's element order
};

// Reads the source; picture paths are resolved against its folder. Throws ESourceError at the first fault
// (file:line:column), std::runtime_error when the file cannot be read.
TSkinSource LoadSkinSource(const std::filesystem::path& fileName);
