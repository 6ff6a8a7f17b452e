// Named images with their archive and extension fall-backs, and the file helpers.
#include "game/app/screens/game_assets.h"

#include "engine/graphics/jwlImageList.h"
#include "game/app/Game.h"
#include "game/globals/Game_Global.h"
#include "platform/bsl_file.h"
#include "platform/bsl_log.h"

#include <cctype>
#include <chrono>
#include <climits>
#include <cstdio>
#include <exception>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string WithExtension(const std::string& path, const char* extension) {
  // "images/a.jpg" with ".png" gives "images/a.png"; a path without an extension gets it appended.
  return fs::path(path).replace_extension(extension).string();
}

std::string BareName(const std::string& path) {
  // Either separator counts: "images\\wall.jpg" gives "wall.jpg", and a path with no separator is
  // returned whole.
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Closes the archive it opened however the load ends.
class TArchiveScope {
 public:
  // FOpen records whether the archive opened; the destructor closes it only then.
  explicit TArchiveScope(const std::string& zip) : FOpen(file_OpenArchive(zip)) {}
  ~TArchiveScope() {
    if (FOpen) file_CloseArchive();
  }
  TArchiveScope(const TArchiveScope&) = delete;
  TArchiveScope& operator=(const TArchiveScope&) = delete;
  bool Open() const { return FOpen; }

 private:
  bool FOpen;
};

// The first of the file, its ".jwlimg" and its ".png" that exists (inside the archive while one is open).
std::string FindImageFile(const std::string& candidate) {
  // The exact name is tried first, then the two other extensions in this order.
  for (const std::string& name : {candidate, WithExtension(candidate, ".jwlimg"), WithExtension(candidate, ".png")})
    if (file_Exists(name)) return name;
  return {};
}

bool LoadInto(TJWLImageList& images, const std::string& file, const std::string& name) {
  const std::string path = DataFolder + file;
  std::unique_ptr<TArchiveScope> archive;
  // "images/wall.jpg" is looked for as DataFolder + "images/wall.zip".
  const std::string zip = WithExtension(path, ".zip");
  if (file_Exists(zip)) archive = std::make_unique<TArchiveScope>(zip);
  // Inside an open archive only the bare name is searched. A zip that exists but fails to open
  // falls back to the full path on disk.
  const std::string found = FindImageFile(archive && archive->Open() ? BareName(path) : path);
  if (found.empty()) {
    log_Add(DataFolder + file + " does not exists...");
    return false;
  }
  try {
    // The archive stays open until the function returns, so LoadImage reads from it. Anything
    // LoadImage throws becomes a logged false.
    images.LoadImage(found, name);
  } catch (const std::exception& error) {
    log_Add(DataFolder + file + " not loaded: " + error.what());
    return false;
  }
  return true;
}

bool MatchesPattern(const char* pattern, const char* text) {
  if (*pattern == 0) return *text == 0;
  // A '*' either matches nothing or consumes one character and stays. Example: "*.png" matches
  // "A.PNG" because letters are compared in lower case.
  if (*pattern == '*') return MatchesPattern(pattern + 1, text) || (*text && MatchesPattern(pattern, text + 1));
  if (*text == 0) return false;
  const bool same = *pattern == '?' || std::tolower(static_cast<unsigned char>(*pattern)) ==
                                           std::tolower(static_cast<unsigned char>(*text));
  return same && MatchesPattern(pattern + 1, text + 1);
}

}  // namespace

bool StaysInDataFolder(const std::string& file) {
  // Rejects an empty name, a leading separator and any colon, such as "C:".
  if (file.empty() || file.front() == '/' || file.front() == '\\' || file.find(':') != std::string::npos) return false;
  size_t start = 0;
  // Splits on both separators. "a/../b" is rejected while "a/..b" passes. With "a/", the loop ends
  // on an empty last part.
  while (start <= file.size()) {
    const size_t end = file.find_first_of("/\\", start);
    const std::string part = file.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part == "..") return false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}

bool CarregaImagem(const std::string& file, const std::string& name) {
  const auto started = std::chrono::steady_clock::now();
  // Every outcome is a blocking step for the frame timer.
  NeedResetTimer = true;
  TJWLImageList* images = Game ? Game->FImages.get() : nullptr;
  if (!images) return false;
  // A name already present returns true without checking that it came from this file.
  if (images->Find(name)) {
    log_Add(file + " already loaded...");
    return true;
  }
  if (!StaysInDataFolder(file)) {
    log_Add(file + " is outside the data folder, not loaded");
    return false;
  }
  if (!LoadInto(*images, file, name)) return false;
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  char line[512];
  // The line is cut at 511 characters if the path is longer.
  std::snprintf(line, sizeof line, "Imagem Carregada : %s (%f msec)", file.c_str(), ms);
  log_Add(line);
  return true;
}

void DescarregaImagem(TJWLImage* image) {
  TJWLImageList* images = Game ? Game->FImages.get() : nullptr;
  if (!images || !image) return;
  // The name is copied before Remove, because the log message needs it afterwards.
  const std::string name = image->Name();
  images->Remove(image);
  // The unload is logged only when no image of that name remains.
  if (!images->Find(name)) log_Add("Imagem " + name + " descarregada...");
}

void DescarregaImagem(const std::string& name) {
  TJWLImageList* images = Game ? Game->FImages.get() : nullptr;
  if (images) DescarregaImagem(images->Find(name));
}

void SearchFile(const std::string& folder, const std::string& pattern, bool recurse, std::vector<std::string>& list) {
  std::string base = folder;
  // "data" becomes "data/", so joined sub-folders keep a separator.
  if (!base.empty() && base.back() != '/' && base.back() != '\\') base += '/';
  for (const std::string& file : file_Find(base, false))
    if (MatchesPattern(pattern.c_str(), file.c_str())) list.push_back(fs::path(file).stem().string());
  if (!recurse) return;
  for (const std::string& sub : file_Find(base, true))
    if (sub != "." && sub != "..") SearchFile(base + sub, pattern, true, list);
}

int OnlyNumbers(const std::string& text) {
  long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') continue;
    value = value * 10 + (c - '0');
    // The check runs after each digit, so the long long never grows past INT_MAX * 10 + 9. "a1b2"
    // gives 12, and "99999999999" gives INT_MAX.
    if (value > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(value);
}
