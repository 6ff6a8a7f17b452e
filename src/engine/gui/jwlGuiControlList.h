// TJWLControlList: a container's children in z-order (index 0 drawn first, hit-tested last); it owns them.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

class TJWLContainer;
class TJWLControl;

class TJWLControlList {
 public:
  explicit TJWLControlList(TJWLContainer& parent) : FParent(parent) {}
  TJWLControlList(const TJWLControlList&) = delete;
  TJWLControlList& operator=(const TJWLControlList&) = delete;
  ~TJWLControlList() { Clear(); }

  size_t Count() const { return FItems.size(); }
  TJWLControl& operator[](size_t index) const { return *FItems[index]; }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

  // Appends control, names it after its class with the first free number and gives it the parent's
  // camera flag.
  TJWLControl& Add(std::unique_ptr<TJWLControl> control);
  // Appends a control that comes from another parent: it keeps its name (and a caption made from it).
  TJWLControl& Adopt(std::unique_ptr<TJWLControl> control);
  // Takes the control out without freeing it.
  std::unique_ptr<TJWLControl> Remove(TJWLControl& control);
  std::unique_ptr<TJWLControl> Delete(size_t index);
  void Move(size_t from, size_t to);
  // Frees the children one by one from the front.
  void Clear();
  // Direct children only, names compared case-insensitively; -1 or null when none matches.
  int IndexOf(std::string_view name) const;
  int IndexOf(const TJWLControl& control) const;
  TJWLControl* Find(std::string_view name) const;

 private:
  TJWLContainer& FParent;
  std::vector<std::unique_ptr<TJWLControl>> FItems;
};
