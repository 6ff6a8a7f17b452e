// The translations a GUI project carries: languages of (tag, text) pairs, chosen by the engine's locale to
// show the captions of buttons, labels and check boxes. Unrelated to the game's tag table (jwlGuiTagTable.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TJWLReader;
class TJWLWriter;

namespace jwlGuiLocalization {

// Text is UTF-8 here; the file stores the tag with 1-byte and the text with 2-byte characters.
struct TJWLTranslationItem {
  std::string Tag;
  std::string Text;
  bool operator==(const TJWLTranslationItem&) const = default;
};

class TJWLGuiLanguage {
 public:
  TJWLGuiLanguage() = default;
  TJWLGuiLanguage(std::string name, std::string locale, std::vector<TJWLTranslationItem> items = {})
      : Name(std::move(name)), Locale(std::move(locale)), FItems(std::move(items)) {}

  std::string Name;
  std::string Locale;

  int Count() const { return static_cast<int>(FItems.size()); }
  const TJWLTranslationItem& operator[](size_t index) const { return FItems[index]; }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

  void Add(std::string tag, std::string text) { FItems.push_back({std::move(tag), std::move(text)}); }
  // Throws EJWLError "List index out of bounds" outside 0 .. Count - 1.
  void Delete(int index);
  void Clear() { FItems.clear(); }
  // The first item whose tag matches without regard to case; -1 when none does.
  int IndexOf(std::string_view tag) const;
  // The item's text when found and not empty, else the tag itself.
  std::string Translate(std::string_view tag) const;

  // One language record; throws EJWLError ("Not a valid Jewel Gui File." without the ident) and leaves
  // this language as it was.
  void LoadFromStream(TJWLReader& reader);
  void SaveToStream(TJWLWriter& writer) const;
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;

  bool operator==(const TJWLGuiLanguage&) const = default;

 private:
  std::vector<TJWLTranslationItem> FItems;
};

// The project set: languages in order, owned.
class TJWLGuiTranslations {
 public:
  TJWLGuiTranslations() = default;
  TJWLGuiTranslations(const TJWLGuiTranslations&) = delete;
  TJWLGuiTranslations& operator=(const TJWLGuiTranslations&) = delete;
  TJWLGuiTranslations(TJWLGuiTranslations&&) = default;
  TJWLGuiTranslations& operator=(TJWLGuiTranslations&&) = default;

  int GetCount() const { return static_cast<int>(FLanguages.size()); }
  int Count() const { return GetCount(); }
  TJWLGuiLanguage& operator[](size_t index) const { return *FLanguages[index]; }
  auto begin() const { return FLanguages.begin(); }
  auto end() const { return FLanguages.end(); }

  // A new language appended.
  TJWLGuiLanguage& Add();
  TJWLGuiLanguage& Add(std::string name, std::string locale);
  // Moves every language of other to the end of this set (a merged GUI file adds its languages).
  void Append(TJWLGuiTranslations&& other);
  void Clear() { FLanguages.clear(); }
  // The first language whose locale matches without regard to case; -1 when none does.
  int IndexOf(std::string_view locale) const;
  int IndexOf(const TJWLGuiLanguage& language) const;
  // The tag when no language has the locale, else that language's translation of the tag.
  std::string Translate(std::string_view locale, std::string_view tag) const;

  // Throws EJWLError ("Not a valid Jewel Translation." without the ident) and leaves the set as it was.
  void LoadFromStream(TJWLReader& reader);
  void SaveToStream(TJWLWriter& writer) const;
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;

  bool operator==(const TJWLGuiTranslations& other) const;

 private:
  std::vector<std::unique_ptr<TJWLGuiLanguage>> FLanguages;
};

}  // namespace jwlGuiLocalization
