// The font list: ownership, loading and lookup by name.
#include "engine/graphics/jwlFontList.h"

#include "engine/graphics/jwlText.h"

#include <stdexcept>

TJWLFont& TJWLFontList::Items(int index) const {
  // Bounds are checked against the current count.
  if (index < 0 || index >= Count()) throw std::out_of_range("List index out of bounds");
  return *FItems[static_cast<size_t>(index)];
}

// Fonts are held by unique_ptr, so a returned reference stays valid when the vector grows.
TJWLFont& TJWLFontList::Add(std::unique_ptr<TJWLFont> font) { return *FItems.emplace_back(std::move(font)); }

TJWLFont& TJWLFontList::LoadFont(const std::string& fileName) {
  auto font = std::make_unique<TJWLFont>();
  // The font is loaded before it is added, so a load that throws adds nothing.
  font->LoadFromFile(fileName);
  return Add(std::move(font));
}

TJWLFont& TJWLFontList::LoadFont(const std::string& fileName, std::string_view name) {
  TJWLFont& font = LoadFont(fileName);
  font.Name = name;
  return font;
}

TJWLFont* TJWLFontList::Find(std::string_view name) const {
  const int index = IndexOf(name);
  return index >= 0 ? FItems[static_cast<size_t>(index)].get() : nullptr;
}

TJWLFont* TJWLFontList::Find(std::string_view name, int size) const {
  // The first font in list order that matches both size and name wins.
  for (const auto& font : FItems)
    if (font->Size == size && JWLSameText(font->Name, name)) return font.get();
  return nullptr;
}

int TJWLFontList::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (JWLSameText(FItems[i]->Name, name)) return static_cast<int>(i);
  return -1;
}
