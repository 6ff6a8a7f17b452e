// The game's tag table: tags mapped to texts, read from a ".lng" tag file, that fill in the "<tag>" parts
// of captions and the texts game code asks for. Unrelated to a project's translations (jwlGuiLocalization.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TJWLContainer;

namespace jwlTagTable {

// Both UTF-8.
struct TJWLTranslation {
  std::string Tag;
  std::string Translation;
  bool operator==(const TJWLTranslation&) const = default;
};

// Entries in the order they were added; tags unique without regard to case.
class TJWLGuiTranslations {
 public:
  int Count() const { return static_cast<int>(FItems.size()); }
  const TJWLTranslation& operator[](size_t index) const { return FItems[index]; }

  // Adds every tag the file defines; a missing or unreadable file is logged and changes nothing.
  void LoadFromFile(const std::string& fileName);
  // The ".lng" lines of text (see the definition); true when taken, false (nothing changed) when the
  // text is not UTF-8, with the reason in error.
  bool LoadFromText(std::string_view text, std::string& error);
  // One "<tag> translation" line per entry; throws EJWLError when the file cannot be written.
  void SaveToFile(const std::string& fileName) const;

  // Replaces the translation of a tag already present (keeping its spelling) or appends the entry.
  void Add(std::string_view tag, std::string_view translation);
  // -1 when absent.
  int getTranslationIndex(std::string_view tag) const;
  // The tag's text; the tag itself when the text is empty. A tag asked for and missing is added with an
  // empty text, so a saved table lists every tag in use.
  std::string TranslateTag(std::string_view tag);
  // Every "<tag>" of text replaced, without regard to case, by its translation.
  std::string TranslateText(std::string_view text);
  // The shown caption of every captioned control under container becomes its translated caption; the
  // stored captions keep their tags, so a tree can be translated again.
  void TranslateEngine(TJWLContainer& container);

 private:
  std::vector<TJWLTranslation> FItems;
};

// The tags written between "<" and ">" in text, in order, duplicates kept.
std::vector<std::string> FoundTags(std::string_view text);

// Without a table the tag stands for itself.
std::string TranslateTag(TJWLGuiTranslations* table, std::string_view tag);

}  // namespace jwlTagTable
