// The project object and its image load list.
#include "engine/gui/jwlGuiProject.h"

TJWLGuiProject::TJWLGuiProject(TJWLGuiEngine& engine)
    : FEngine(engine), FRoot(std::make_unique<TJWLContainer>(engine)) {
  FRoot->SetWidth(static_cast<float>(FWidth));
  FRoot->SetHeight(static_cast<float>(FHeight));
}

void TJWLGuiProject::SetWidth(int32_t width) {
  FWidth = width;
  FRoot->SetWidth(static_cast<float>(width));
}

void TJWLGuiProject::SetHeight(int32_t height) {
  FHeight = height;
  FRoot->SetHeight(static_cast<float>(height));
}

const TJWLAutoLoadImage* TJWLAutoLoadImages::Find(std::string_view name) const {
  for (const TJWLAutoLoadImage& item : FItems)
    if (item.Name == name) return &item;
  return nullptr;
}
