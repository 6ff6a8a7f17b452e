// TJWLHiddenObjectGame: the context an extended engine works in: the data and save folders, the player's
// name, the tag table of translations and the sparkle effects.
#pragma once

#include "engine/gui/jwlGuiTagTable.h"

#include <memory>
#include <string>

class TJWLGuiEngineEX;

class TJWLHiddenObjectGame {
 public:
  // Without an engine it makes one of its own. dataPath and appDataFolder get a trailing separator; the
  // save folder is appDataFolder + gameName + separator.
  TJWLHiddenObjectGame(TJWLGuiEngineEX* engine, std::string gameName, std::string dataPath,
                       const std::string& appDataFolder);
  ~TJWLHiddenObjectGame();
  TJWLHiddenObjectGame(const TJWLHiddenObjectGame&) = delete;
  TJWLHiddenObjectGame& operator=(const TJWLHiddenObjectGame&) = delete;

  TJWLGuiEngineEX& Engine() const { return *FEngine; }
  const std::string& GameName() const { return FGameName; }
  const std::string& DataPath() const { return FDataPath; }
  const std::string& SaveGamePath() const { return FSaveGamePath; }
  // The folder above the data folder, with its separator.
  const std::string& ParentPath() const { return FParentPath; }

  std::string PlayerName = "EditorLevelPlayer";
  // The global variable file, in the save folder; nothing is saved or read while it is empty.
  std::string FileName;
  std::string TranslationFileName;

  jwlTagTable::TJWLGuiTranslations& Translations() const { return *FTranslations; }
  void SetTranslations(std::unique_ptr<jwlTagTable::TJWLGuiTranslations> translations);

 private:
  std::unique_ptr<TJWLGuiEngineEX> FOwnEngine;
  TJWLGuiEngineEX* FEngine;
  std::string FGameName;
  std::string FDataPath;
  std::string FSaveGamePath;
  std::string FParentPath;
  std::unique_ptr<jwlTagTable::TJWLGuiTranslations> FTranslations;
};
