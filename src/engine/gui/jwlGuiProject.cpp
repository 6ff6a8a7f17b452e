// The project object and its image load list.
#include "engine/gui/jwlGuiProject.h"

#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiEngine.h"

#include <filesystem>

TJWLGuiProject::TJWLGuiProject(TJWLGuiEngine& engine)
    : Actions(engine), FEngine(engine), FRoot(std::make_unique<TJWLContainer>(engine)) {
  Cursor.SetEngine(&engine);
  FRoot->SetName(FRoot->GetDefaultName());  // a control without a parent is named after its class alone
  // The root starts at the default 800 by 600.
  FRoot->SetWidth(static_cast<float>(FWidth));
  FRoot->SetHeight(static_cast<float>(FHeight));
}

TJWLGuiProject::~TJWLGuiProject() { AutoUnloadImages(); }

void TJWLGuiProject::SetWidth(int32_t width) {
  FWidth = width;
  FRoot->SetWidth(static_cast<float>(width));
}

void TJWLGuiProject::SetHeight(int32_t height) {
  FHeight = height;
  FRoot->SetHeight(static_cast<float>(height));
}

// Returns the first item whose name matches exactly, including case.
const TJWLAutoLoadImage* TJWLAutoLoadImages::Find(std::string_view name) const {
  for (const TJWLAutoLoadImage& item : FItems)
    if (item.Name == name) return &item;
  return nullptr;
}

// replace_extension changes companion in place, so the second call swaps ".load_img" for
// ".load_sfx". The error_code overload makes remove report failure there instead of throwing, e.g.
// when there is no file. Every sound name, the last too, ends with CRLF; no sounds gives an empty
// file.
void TJWLGuiProject::SaveToFile(const std::string& fileName, bool asLoaded) const {
  JWLSaveFile(fileName, SaveToBytes(asLoaded));
  std::filesystem::path companion(fileName);
  std::error_code error;
  std::filesystem::remove(companion.replace_extension(".load_img"), error);
  std::string sounds;
  for (const std::string& name : FEngine.SfxList()) sounds += name + "\r\n";
  JWLSaveFile(companion.replace_extension(".load_sfx").string(),
              {reinterpret_cast<const uint8_t*>(sounds.data()), sounds.size()});
}

// Items are skipped unless DefaultUnloadBehavior is 1, and also when their name contains
// "particle" (case-sensitive). For each remaining item, only the first image with that name is
// deleted.
void TJWLGuiProject::AutoUnloadImages() const {
  TJWLImageList* images = FEngine.Images();
  if (!images) return;
  for (const TJWLAutoLoadImage& item : ImagesControlLoading.Items()) {
    if (item.DefaultUnloadBehavior != 1 || item.Name.find("particle") != std::string::npos) continue;
    const int index = images->IndexOf(item.Name);
    if (index >= 0) images->Delete(index);
  }
}
