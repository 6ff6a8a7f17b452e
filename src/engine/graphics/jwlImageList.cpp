// The image list: ownership, loading, lookup by name or hash.
#include "engine/graphics/jwlImageList.h"

#include "engine/graphics/jwlText.h"

#include <algorithm>
#include <stdexcept>

void TJWLImageList::CheckIndex(int index) const {
  // Used by Items and Delete, so both throw the same error on a bad index.
  if (index < 0 || index >= Count()) throw std::out_of_range("List index out of bounds");
}

TJWLImage& TJWLImageList::Items(int index) const {
  CheckIndex(index);
  return *FItems[static_cast<size_t>(index)];
}

// Each image lives on the heap, so references returned here stay valid when the vector grows,
// until Delete, Remove or Clear frees them.
TJWLImage& TJWLImageList::Add() { return *FItems.emplace_back(std::make_unique<TJWLImage>()); }

TJWLImage& TJWLImageList::Add(std::string_view name) {
  TJWLImage& image = Add();
  image.SetName(name);
  return image;
}

TJWLImage& TJWLImageList::LoadImage(const std::string& fileName) {
  auto image = std::make_unique<TJWLImage>();
  image->LoadImage(fileName);
  // The image joins the list only after LoadImage returns, so a throw leaves the list unchanged.
  return *FItems.emplace_back(std::move(image));
}

TJWLImage& TJWLImageList::LoadImage(const std::string& fileName, std::string_view name) {
  TJWLImage& image = LoadImage(fileName);
  image.SetName(name);
  return image;
}

int TJWLImageList::IndexOf(std::string_view name) const {
  // Stored names are already lower-case, so lowering the query makes the match ignore case.
  const std::string lower = JWLLowerCase(name);
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i]->Name() == lower) return static_cast<int>(i);
  return -1;
}

TJWLImage* TJWLImageList::Find(std::string_view name) const {
  // The query is hashed as given, and the first image with an equal hash is returned.
  const uint32_t hash = JWLNameHash(name);
  for (const auto& image : FItems)
    if (image->HashValue() == hash) return image.get();
  return nullptr;
}

void TJWLImageList::Delete(int index) {
  CheckIndex(index);
  // The image is destroyed; references obtained earlier dangle.
  FItems.erase(FItems.begin() + index);
}

void TJWLImageList::Remove(const TJWLImage* image) {
  // A pointer that is not in the list changes nothing.
  const auto it = std::find_if(FItems.begin(), FItems.end(), [&](const auto& item) { return item.get() == image; });
  if (it != FItems.end()) FItems.erase(it);
}

void TJWLImageList::AdjustImageSizeAfterThreadLoading() {
  for (const auto& image : FItems) image->AdjustSizeFromTexture();
}
