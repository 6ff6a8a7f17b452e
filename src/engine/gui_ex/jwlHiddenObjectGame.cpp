// The context object: folders, translations and the sparkle effects loaded at creation.
#include "engine/gui_ex/jwlHiddenObjectGame.h"

#include "engine/gui_ex/jwlGuiEngineEX.h"

namespace {

std::string WithSeparator(std::string folder) {
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder;
}

std::string FolderAbove(const std::string& folder) {
  if (folder.size() < 2) return {};
  // Searching from size - 2 skips the trailing separator: "game/data/" gives "game/", and "data/"
  // gives an empty string.
  const size_t cut = folder.find_last_of("/\\", folder.size() - 2);
  return cut == std::string::npos ? std::string() : folder.substr(0, cut + 1);
}

}  // namespace

// Members are initialised in declaration order, so FOwnEngine exists before FEngine and FDataPath
// before FParentPath; saves and Hog give the save folder saves/Hog/.
TJWLHiddenObjectGame::TJWLHiddenObjectGame(TJWLGuiEngineEX* engine, std::string gameName, std::string dataPath,
                                           const std::string& appDataFolder)
    : FOwnEngine(engine ? nullptr : std::make_unique<TJWLGuiEngineEX>()),
      FEngine(engine ? engine : FOwnEngine.get()),
      FGameName(std::move(gameName)),
      FDataPath(WithSeparator(std::move(dataPath))),
      FSaveGamePath(WithSeparator(WithSeparator(appDataFolder) + FGameName)),
      FParentPath(FolderAbove(FDataPath)),
      FTranslations(std::make_unique<jwlTagTable::TJWLGuiTranslations>()) {
  // Loads sparkle1, sparkle2 and sparkle3 from FDataPath plus the name plus .jwlpar.
  for (const char* sparkle : {"sparkle1", "sparkle2", "sparkle3"})
    FEngine->LoadParticleEffectFile(sparkle, FDataPath + sparkle + ".jwlpar");
}

TJWLHiddenObjectGame::~TJWLHiddenObjectGame() {
  // Only clears the engine's game when it is this one; an owned engine is destroyed after this
  // body runs, so FEngine is still valid here.
  if (FEngine->HOGame() == this) FEngine->SetHOGame(nullptr);
}

void TJWLHiddenObjectGame::SetTranslations(std::unique_ptr<jwlTagTable::TJWLGuiTranslations> translations) {
  // A null table is ignored and the current translations are kept.
  if (translations) FTranslations = std::move(translations);
}
