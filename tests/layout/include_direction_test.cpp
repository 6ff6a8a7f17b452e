// Every quoted include in the tree points the way the architecture allows:
// platform <- engine <- audio <- game <- program, and tools, benchmarks and fuzz targets use only the
// platform's public headers; benchmarks and fuzz targets may also use the tools' libraries (the bot, the writers).
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder of the tree and the layers its files may include. Longer prefixes are matched first.
struct TLayer {
  std::string Name;    // also the folder, relative to the repository root
  std::vector<std::string> MayInclude;  // besides itself
};

const std::vector<std::string> kPlatform = {"src/platform"};
const std::vector<std::string> kEngineBase = {"src/platform", "src/engine/core", "src/engine/graphics"};
const std::vector<std::string> kEngine = {"src/platform",      "src/engine/core", "src/engine/graphics",
                                          "src/engine/script", "src/engine/gui",  "src/engine/gui_ex"};
const std::vector<std::string> kPublic = {"src/platform/public", "src/engine", "src/audio", "src/game"};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<TLayer>& Layers() {
  static const std::vector<TLayer> layers = {
      // The platform's back ends and internals are its own business.
      {"src/platform/internal", {"src/platform"}},
      {"src/platform/backend", {"src/platform"}},
      {"src/platform", kPlatform},
      {"src/engine/core", {"src/platform"}},
      {"src/engine/graphics", {"src/platform"}},
      {"src/engine/script", kEngineBase},
      {"src/engine/gui", Join(kEngineBase, {"src/engine/script"})},
      {"src/engine/gui_ex", Join(kEngineBase, {"src/engine/script", "src/engine/gui"})},
      {"src/audio", kEngine},
      {"src/game/globals", Join(kEngine, {"src/audio"})},
      {"src/game/progress", Join(kEngine, {"src/audio", "src/game/globals"})},
      {"src/game/match3", Join(kEngine, {"src/audio", "src/game/globals", "src/game/progress"})},
      {"src/game/app", Join(kEngine, {"src/audio", "src/game/globals", "src/game/progress", "src/game/match3"})},
      {"src/main.cpp", {"src/game"}},
      {"tools", kPublic},
      {"bench", Join(kPublic, {"tools"})},
      {"fuzz", Join(kPublic, {"tools"})},
  };
  return layers;
}

bool StartsWithFolder(const std::string& path, const std::string& folder) {
  return path == folder || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                            path[folder.size()] == '/');
}

// The most specific layer holding the path, if any.
const TLayer* LayerOf(const std::string& path) {
  const TLayer* best = nullptr;
  for (const TLayer& layer : Layers())
    if (StartsWithFolder(path, layer.Name) && (!best || layer.Name.size() > best->Name.size())) best = &layer;
  return best;
}

// Private platform folders are reachable only from the platform itself, but for what the headless back end
// shows of its recorded draws and scripted input.
bool IsPlatformPrivate(const std::string& path) {
  if (path == "src/platform/backend/headless/headless_record.h") return false;
  return StartsWithFolder(path, "src/platform/internal") || StartsWithFolder(path, "src/platform/backend");
}

bool MayInclude(const TLayer& from, const std::string& target) {
  if (StartsWithFolder(target, from.Name)) return true;
  for (const std::string& allowed : from.MayInclude) {
    if (allowed == "src/platform/public") {
      if (StartsWithFolder(target, "src/platform") && !IsPlatformPrivate(target)) return true;
    } else if (StartsWithFolder(target, allowed)) {
      return true;
    }
  }
  return false;
}

std::string Relative(const fs::path& path, const fs::path& root) {
  return fs::relative(path, root).generic_string();
}

// Where a quoted include resolves: beside the file, then under src/, then under tools/ (the tools' libraries),
// then under the file's top folder.
std::optional<std::string> Resolve(const fs::path& root, const fs::path& file, const std::string& include) {
  const std::string top = Relative(file, root).substr(0, Relative(file, root).find('/'));
  for (const fs::path& base : {file.parent_path(), root / "src", root / "tools", root / top}) {
    const fs::path candidate = (base / include).lexically_normal();
    if (fs::exists(candidate)) return Relative(candidate, root);
  }
  return std::nullopt;
}

// The name in a line of the form #include "name".
std::optional<std::string> QuotedInclude(const std::string& line) {
  size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return std::nullopt;
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
  const size_t open = line.find_first_not_of(" \t", at + 7);
  if (open == std::string::npos || line[open] != '"') return std::nullopt;
  const size_t close = line.find('"', open + 1);
  if (close == std::string::npos) return std::nullopt;
  return line.substr(open + 1, close - open - 1);
}

std::vector<std::string> Violations(const fs::path& root) {
  std::vector<std::string> found;
  for (const char* top : {"src", "tools", "bench", "fuzz"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h" && extension != ".c")) continue;
      const std::string file = Relative(entry.path(), root);
      const TLayer* layer = LayerOf(file);
      if (!layer) {
        found.push_back(file + " lies in no known layer");
        continue;
      }
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        const std::optional<std::string> include = QuotedInclude(line);
        if (!include) continue;
        const std::string where = file + ":" + std::to_string(number) + " includes \"" + *include + "\"";
        const std::optional<std::string> target = Resolve(root, entry.path(), *include);
        if (!target)
          found.push_back(where + ", which does not exist");
        else if (!MayInclude(*layer, *target))
          found.push_back(where + " (" + *target + "), against the direction of " + layer->Name);
      }
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

TEST(IncludeDirection, EveryIncludePointsDownTheLayers) {
  for (const std::string& violation : Violations(ARDENTINE_SOURCE_DIR)) ADD_FAILURE() << violation;
}

// The checker itself, on a small tree of its own: it must see what it is there to see.
TEST(IncludeDirection, FindsUpwardPrivateAndDanglingIncludes) {
  const TTempDir temp;
  const fs::path root = temp.Root();
  const auto write = [&](const std::string& name, const std::string& text) {
    fs::create_directories((root / name).parent_path());
    std::ofstream(root / name) << text;
  };
  write("src/platform/bsl_log.h", "#pragma once\n");
  write("src/platform/internal/bsl_core.h", "#include \"platform/bsl_log.h\"\n");
  write("src/engine/graphics/jwlImage.h", "#include \"platform/bsl_log.h\"\n#include \"game/app/Game.h\"\n");
  write("src/game/app/Game.h", "#include \"engine/graphics/jwlImage.h\"\n#include \"game/app/Gone.h\"\n");
  write("src/game/match3/Board.h", "#include \"game/app/Game.h\"\n");
  write("src/oddity/thing.h", "\n");
  write("tools/viewer/main.cpp", "#include \"platform/internal/bsl_core.h\"\n#include \"viewer.h\"\n");
  write("tools/viewer/viewer.h", "#include \"platform/bsl_log.h\"\n");
  write("bench/x.cpp", "\n");
  write("fuzz/y.cpp", "\n");

  const std::vector<std::string> expected = {
      "src/engine/graphics/jwlImage.h:2 includes \"game/app/Game.h\" (src/game/app/Game.h), against the direction "
      "of src/engine/graphics",
      "src/game/app/Game.h:2 includes \"game/app/Gone.h\", which does not exist",
      "src/game/match3/Board.h:1 includes \"game/app/Game.h\" (src/game/app/Game.h), against the direction of "
      "src/game/match3",
      "src/oddity/thing.h lies in no known layer",
      "tools/viewer/main.cpp:1 includes \"platform/internal/bsl_core.h\" (src/platform/internal/bsl_core.h), "
      "against the direction of tools",
  };
  EXPECT_EQ(Violations(root), expected);
}

}  // namespace
