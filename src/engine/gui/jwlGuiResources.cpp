// Where a GUI's images and fonts come from: the data root, the folders searched, and the lists of what
// was loaded.
#include "engine/graphics/jwlFontList.h"
#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlText.h"
#include "engine/gui/jwlGuiEngine.h"
#include "platform/bsl_log.h"

#include <algorithm>
#include <filesystem>

namespace {

// Both separator kinds count, so paths written either way are split alike.
bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::string WithSeparator(std::string path) {
  // An empty path stays empty instead of becoming "/".
  if (!path.empty() && !IsSeparator(path.back())) path += '/';
  return path;
}

// The folder levels above the file's own folder ("a/b/c/f" with 1 gives "a/b/"), separators kept.
std::string FolderAbove(const std::string& fileName, int levels) {
  std::string path = fileName;
  // Levels 0 gives the file's own folder; trailing separators are dropped each round, and a name
  // with no separator gives "".
  for (int i = 0; i <= levels; ++i) {
    while (!path.empty() && IsSeparator(path.back())) path.pop_back();
    const size_t at = path.find_last_of("/\\");
    path = at == std::string::npos ? std::string() : path.substr(0, at + 1);
  }
  return path;
}

void AddOnce(std::vector<std::string>& list, const std::string& name) {
  // Linear search that keeps the first position of a name.
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

}  // namespace

// Stored with a trailing separator so file names can be appended directly.
void TJWLGuiEngine::SetDataFolder(const std::string& path) { FDataFolder = WithSeparator(path); }

std::string TJWLGuiEngine::GetDataFolder() const {
  // With no data folder set, it is one level above the project file's folder.
  return FDataFolder.empty() ? FolderAbove(ResolvingProject().FileName, 1) : FDataFolder;
}

std::string TJWLGuiEngine::GetParentDirectory() const {
  const TJWLGuiProject& project = ResolvingProject();
  // A base folder on the project takes precedence over both paths.
  if (!project.DiretorioBase.empty()) return WithSeparator(project.DiretorioBase);
  const std::string& from = project.GuiDefaultPath.empty() ? project.FileName : project.GuiDefaultPath;
  std::string root = FolderAbove(from, 1);
  // Any occurrence of "data" counts: "game/gui/main.jwlgui" gives "game/", which becomes
  // "game/data/", while "metadata/" is kept as it is.
  if (root.find("data") == std::string::npos) root += "data/";
  return root;
}

TJWLImage* TJWLGuiEngine::LoadImageIfExists(const std::string& folder, std::string_view name) {
  if (!FImages) return nullptr;
  // Names ignore case but this file system does not: the name as written, then in lower case.
  const std::string spellings[] = {std::string(name), JWLLowerCase(name)};
  // The extension loop is outer, so a .png in either spelling wins over a .jpg.
  for (const char* extension : {".png", ".jpg", ".jwlimg"}) {
    for (const std::string& spelling : spellings) {
      const std::string fileName = folder + spelling + extension;
      std::error_code error;
      if (!std::filesystem::is_regular_file(fileName, error)) continue;
      try {
        // A file that fails to load is logged and the search goes on with the next name.
        return &FImages->LoadImage(fileName, name);
      } catch (const std::exception& e) {
        log_Add("Could not load image " + fileName + ": " + e.what());
      }
    }
  }
  return nullptr;
}

TJWLImage* TJWLGuiEngine::SelectOrLoadImage(std::string_view name, bool force) {
  if (!FImages) return nullptr;
  TJWLImage* image = FImages->Find(name);
  if (!image) {
    const std::string lower = JWLLowerCase(name);
    TJWLAutoLoadImages& loadList = ResolvingProject().ImagesControlLoading;
    const TJWLAutoLoadImage* listed = loadList.Find(lower);
    // Without force an image not yet loaded is loaded only when auto-loading is on and its list
    // entry has load behaviour 1.
    if (!force && !(FAutoLoadImages && listed && listed->DefaultLoadBehavior == 1)) return nullptr;
    const std::string root = GetParentDirectory();
    const std::string language = LanguageCode();
    std::vector<std::string> folders = {"", "images/", "images/backgrounds/", "images/Intros/", "images/story/"};
    // The language folder is searched right after the root folder.
    if (!language.empty()) folders.insert(folders.begin() + 1, "images/" + language + "/");
    for (const std::string& folder : folders) {
      image = LoadImageIfExists(root + folder, name);
      if (image) break;
    }
    if (!image) {
      log_Add("Could not load image " + std::string(name));
      return nullptr;
    }
    AddOnce(FAutoLoadedImages, image->Name());
    // An image loaded but not listed is added to the project's load list, so a later save carries
    // it.
    if (!listed) loadList.Items().push_back({0, image->FileName, lower, 1});
  }
  // Found and newly loaded images alike are recorded for the level.
  AddOnce(FLevelImages, image->Name());
  return image;
}

TJWLFont* TJWLGuiEngine::SelectOrLoadFont(const std::string& name) {
  // An unnamed style has no file to look for.
  return FFonts && !name.empty() ? ::SelectOrLoadFont(*FFonts, GetParentDirectory(), name) : nullptr;
}
