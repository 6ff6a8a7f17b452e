// TJWLImageList: the game's one ordered list of owned images, found by name.
#pragma once

#include "engine/graphics/jwlImage.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TJWLImageList {
 public:
  int Count() const { return static_cast<int>(FItems.size()); }
  // Throws std::out_of_range("List index out of bounds").
  TJWLImage& Items(int index) const;

  TJWLImage& Add();
  TJWLImage& Add(std::string_view name);
  // A new image loaded from the file; when loading throws, the image is not kept.
  TJWLImage& LoadImage(const std::string& fileName);
  TJWLImage& LoadImage(const std::string& fileName, std::string_view name);

  // Compares names ignoring case; -1 when missing.
  int IndexOf(std::string_view name) const;
  // Compares name hashes; null when missing.
  TJWLImage* Find(std::string_view name) const;

  // Frees the image; throws std::out_of_range("List index out of bounds").
  void Delete(int index);
  void Remove(const TJWLImage* image);
  void Clear() { FItems.clear(); }
  // After a queued load: every image takes its texture's size.
  void AdjustImageSizeAfterThreadLoading();

 private:
  void CheckIndex(int index) const;

  std::vector<std::unique_ptr<TJWLImage>> FItems;
};
