// TJWLFontList: an ordered list of owned fonts, found by name. The game keeps one; a GUI engine is
// handed a list (its own or the game's) and finds its forms' fonts there before loading any file.
#pragma once

#include "engine/graphics/jwlFont.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TJWLFontList {
 public:
  int Count() const { return static_cast<int>(FItems.size()); }
  // Throws std::out_of_range("List index out of bounds").
  TJWLFont& Items(int index) const;

  // Takes the font; returns it.
  TJWLFont& Add(std::unique_ptr<TJWLFont> font);
  // A new font loaded from the file; a missing file leaves an empty font in the list, a malformed
  // one throws and keeps nothing.
  TJWLFont& LoadFont(const std::string& fileName);
  TJWLFont& LoadFont(const std::string& fileName, std::string_view name);

  // Names compare ignoring case; null or -1 when missing.
  TJWLFont* Find(std::string_view name) const;
  TJWLFont* Find(std::string_view name, int size) const;
  int IndexOf(std::string_view name) const;

  void Clear() { FItems.clear(); }

 private:
  std::vector<std::unique_ptr<TJWLFont>> FItems;
};

// The default font name of GUI forms: it stands for the GUI's built-in font and loads nothing.
inline constexpr std::string_view kJWLGuiDefaultFont = "arial8px";

// The font a GUI form names, found in the list or loaded into it from dataRoot + "fonts\" + name with
// ".jwlfnt", else ".bfi" (the first that exists and loads). Null for the default font name and, after
// logging, when no file loads.
TJWLFont* SelectOrLoadFont(TJWLFontList& fonts, const std::string& dataRoot, const std::string& name);
