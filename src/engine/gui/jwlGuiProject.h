// TJWLGuiProject: one loaded GUI file (its root container, script, image load list, actions,
// translations and cursor) and the records it keeps for the subsystems that read them.
#pragma once

#include "engine/gui/jwlGuiAction.h"
#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiLocalization.h"
#include "engine/gui/jwlGuiPicture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TJWLAutoLoadImage {
  int32_t DefaultUnloadBehavior = 0;
  std::string FileName;
  std::string Name;
  int32_t DefaultLoadBehavior = 1;  // 1: loaded with the project
  bool operator==(const TJWLAutoLoadImage&) const = default;
};

// Names compare exactly.
class TJWLAutoLoadImages {
 public:
  std::vector<TJWLAutoLoadImage>& Items() { return FItems; }
  const std::vector<TJWLAutoLoadImage>& Items() const { return FItems; }
  const TJWLAutoLoadImage* Find(std::string_view name) const;
  bool TemImagem(std::string_view name) const { return Find(name) != nullptr; }

 private:
  std::vector<TJWLAutoLoadImage> FItems;
};

class TJWLGuiProject {
 public:
  // The writer's version; the reader takes 1 to this.
  static constexpr uint32_t FileVersion = 5;

  explicit TJWLGuiProject(TJWLGuiEngine& engine);
  // Unloads the images the load list marks for it.
  ~TJWLGuiProject();
  TJWLGuiProject(const TJWLGuiProject&) = delete;
  TJWLGuiProject& operator=(const TJWLGuiProject&) = delete;

  TJWLGuiEngine& Engine() const { return FEngine; }
  TJWLContainer& Root() const { return *FRoot; }

  std::string Name = "Project";
  std::string Author;
  std::string Version;
  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  // Store and resize the root.
  void SetWidth(int32_t width);
  void SetHeight(int32_t height);
  std::string Script;
  std::string OriginalScript;
  TJWLActionList Actions;
  jwlGuiLocalization::TJWLGuiTranslations Translations;
  TJWLGuiPicture Cursor;
  std::string DiretorioBase;
  std::string FileName;
  std::string GuiDefaultPath;
  TJWLAutoLoadImages ImagesControlLoading;

  // The whole project; with asLoaded the script as it was loaded (before merged parts).
  std::vector<uint8_t> SaveToBytes(bool asLoaded = false) const;
  // Reads a whole file into this (fresh) project; throws EJWLError. With onlyLoadingInfo it stops after
  // the image load list.
  void ReadFrom(TJWLReader& reader, bool onlyLoadingInfo = false);
  // Saves beside the old file (throws EJWLError), deletes the companion ".load_img" and writes the
  // engine's sound names, one a line, to the companion ".load_sfx".
  void SaveToFile(const std::string& fileName, bool asLoaded = false) const;
  // Deletes from the engine's image list every listed image marked for unloading, particles excepted.
  void AutoUnloadImages() const;

 private:
  TJWLGuiEngine& FEngine;
  std::unique_ptr<TJWLContainer> FRoot;
  int32_t FWidth = 800;
  int32_t FHeight = 600;
};

// The image load list of a GUI file, read without its controls (what the loading thread preloads);
// throws EJWLError.
TJWLAutoLoadImages JWLReadGuiLoadingInfo(std::span<const uint8_t> bytes);

// A control list: the count of saveable controls, then each one's class name and record.
void JWLWriteControlList(TJWLWriter& writer, const TJWLContainer& parent);
// Creates the listed controls at the end of parent's children.
void JWLReadControlList(TJWLReader& reader, TJWLContainer& parent);
