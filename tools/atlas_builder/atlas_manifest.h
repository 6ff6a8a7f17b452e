// The atlas manifest: which source pictures become which patterns, or which picture becomes a frame sheet.
#pragma once

#include "common/picture_raster.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One pattern: a source picture (or a region of it) rasterised at a size, with a pivot.
struct TAtlasEntry : TPictureRequest {
  std::optional<int> PivotX, PivotY;  // the pattern's centre when absent
};

enum class TManifestKind { Atlas, Sheet };

struct TAtlasManifest {
  TManifestKind Kind = TManifestKind::Atlas;
  std::string Name;  // the name stored in the atlas, or the sheet's name
  std::vector<TAtlasEntry> Entries;  // atlas: the patterns in file order; sheet: exactly one picture
  int FrameWidth = 0;                // sheet only
  int FrameHeight = 0;
};

// Reads the manifest; source paths are resolved against the manifest's folder. Throws ESourceError at the
// first fault (file:line:column), std::runtime_error when the file cannot be read.
TAtlasManifest LoadAtlasManifest(const std::filesystem::path& fileName);
