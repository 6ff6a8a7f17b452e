// The tag table's lookups and the translation of texts and control trees.
#include "engine/gui/jwlGuiTagTable.h"

#include "engine/graphics/jwlText.h"
#include "engine/gui/jwlGuiCaption.h"
#include "engine/gui/jwlGuiContainer.h"

namespace jwlTagTable {

// A fresh "<" discards the tag begun so far, so "<a<b>" yields only "b". A ">" with no open tag,
// an empty "<>", and a tag left open at the end all add nothing.
std::vector<std::string> FoundTags(std::string_view text) {
  std::vector<std::string> tags;
  std::string tag;
  bool inTag = false;
  for (const char c : text) {
    if (c == '<') {
      inTag = true;
      tag.clear();
    } else if (c == '>') {
      if (inTag && !tag.empty()) tags.push_back(tag);
      inTag = false;
    } else if (inTag) {
      tag += c;
    }
  }
  return tags;
}

namespace {

// Replaces every occurrence of what, matched without regard to case; replaced text is not searched again.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (size_t at = 0; at + what.size() <= text.size();) {
    // Matching ignores case, so "<Tag>" in the text is replaced by the translation found for
    // "tag".
    if (JWLSameText(std::string_view(text).substr(at, what.size()), what)) {
      text.replace(at, what.size(), with);
      // Skipping past the inserted text stops a translation that contains the searched tag from
      // being replaced again and again.
      at += with.size();
    } else {
      ++at;
    }
  }
}

}  // namespace

void TJWLGuiTranslations::Add(std::string_view tag, std::string_view translation) {
  // An existing entry keeps its first spelling of the tag; only the text changes.
  const int index = getTranslationIndex(tag);
  if (index >= 0)
    FItems[index].Translation = translation;
  else
    FItems.push_back({std::string(tag), std::string(translation)});
}

int TJWLGuiTranslations::getTranslationIndex(std::string_view tag) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (JWLSameText(FItems[i].Tag, tag)) return static_cast<int>(i);
  return -1;
}

std::string TJWLGuiTranslations::TranslateTag(std::string_view tag) {
  const int index = getTranslationIndex(tag);
  if (index < 0) FItems.push_back({std::string(tag), ""});
  // Because index is tested first, an entry appended just above is never read; it and an empty
  // translation both return the tag as asked.
  if (index < 0 || FItems[index].Translation.empty()) return std::string(tag);
  return FItems[index].Translation;
}

std::string TranslateTag(TJWLGuiTranslations* table, std::string_view tag) {
  return table ? table->TranslateTag(tag) : std::string(tag);
}

std::string TJWLGuiTranslations::TranslateText(std::string_view text) {
  std::string result(text);
  // Later tags are also searched for in translations already inserted, so a translation containing
  // "<tag>" of a later found tag is translated too.
  for (const std::string& tag : FoundTags(text)) ReplaceAll(result, "<" + tag + ">", TranslateTag(tag));
  return result;
}

void TJWLGuiTranslations::TranslateEngine(TJWLContainer& container) {
  for (const auto& child : container.Controls()) {
    // The container test does not return, so a control that is both a container and captioned gets
    // its children and its own caption translated.
    if (auto* inner = dynamic_cast<TJWLContainer*>(child.get())) TranslateEngine(*inner);
    if (auto* captioned = dynamic_cast<TJWLCaptioned*>(child.get()))
      captioned->SetCaptionLocalized(TranslateText(captioned->Caption()));
  }
}

}  // namespace jwlTagTable
