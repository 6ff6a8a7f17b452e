// The project set of translations and its "JWLLANG" records, inside a GUI file or as files of their own.
#include "engine/gui/jwlGuiLocalization.h"

#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlText.h"

#include <algorithm>
#include <iterator>

namespace jwlGuiLocalization {

namespace {

// "JWLLANG" and a zero character, in UTF-16LE.
constexpr std::string_view kLangIdent{"J\0W\0L\0L\0A\0N\0G\0\0\0", 16};
constexpr uint32_t kLangVersion = 1;
// Every JWLSTR string takes at least its ident, size byte and length.
constexpr size_t kMinString = 9;
// The least size of one language record: 16 + 4 + 2 × 9 + 4 = 42, passed to ReadCount as the least
// size of each language.
constexpr size_t kMinLanguage = kLangIdent.size() + 4 + 2 * kMinString + 4;

// The version is written but not checked: every version read so far has the same layout.
void ReadHeader(TJWLReader& reader, const char* message) {
  reader.ExpectIdent(kLangIdent, message);
  reader.ReadCardinal();
}

void WriteHeader(TJWLWriter& writer) {
  writer.WriteIdent(kLangIdent);
  writer.WriteCardinal(kLangVersion);
}

template <class T>
void LoadWhole(T& into, const std::string& fileName) {
  // The whole file is read into memory before parsing starts.
  const std::vector<uint8_t> bytes = JWLLoadFile(fileName);
  TJWLReader reader(bytes);
  into.LoadFromStream(reader);
}

template <class T>
void SaveWhole(const T& from, const std::string& fileName) {
  TJWLWriter writer;
  from.SaveToStream(writer);
  // The file is written only after the whole stream has been built, so a throw in SaveToStream
  // writes nothing.
  JWLSaveFile(fileName, writer.Bytes());
}

}  // namespace

// [SECTION] Language

void TJWLGuiLanguage::Delete(int index) {
  // Any index outside 0 to Count() - 1 throws, and the list is left as it was.
  if (index < 0 || index >= Count()) throw EJWLError("List index out of bounds");
  FItems.erase(FItems.begin() + index);
}

int TJWLGuiLanguage::IndexOf(std::string_view tag) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (JWLSameText(FItems[i].Tag, tag)) return static_cast<int>(i);
  return -1;
}

std::string TJWLGuiLanguage::Translate(std::string_view tag) const {
  const int index = IndexOf(tag);
  // A missing item or an empty text falls back to the tag itself; e.g. Translate("Start") with no
  // such item gives "Start".
  if (index < 0 || FItems[index].Text.empty()) return std::string(tag);
  return FItems[index].Text;
}

void TJWLGuiLanguage::LoadFromStream(TJWLReader& reader) {
  ReadHeader(reader, "Not a valid Jewel Gui File.");
  // The language is read into a local and moved in at the end, so a throw partway leaves this
  // language as it was.
  TJWLGuiLanguage read;
  read.Name = reader.ReadString();
  read.Locale = reader.ReadString();
  // Each item is at least two strings, so that is the least size given for each count entry.
  read.FItems.resize(reader.ReadCount(2 * kMinString, "translation item"));
  for (TJWLTranslationItem& item : read.FItems) {
    item.Tag = reader.ReadString();
    item.Text = reader.ReadString();
  }
  *this = std::move(read);
}

void TJWLGuiLanguage::SaveToStream(TJWLWriter& writer) const {
  WriteHeader(writer);
  writer.WriteString(Name);
  writer.WriteString(Locale);
  writer.WriteCount(FItems.size());
  for (const TJWLTranslationItem& item : FItems) {
    // The tag is written with csAnsi, while the name, locale and text use the default form.
    writer.WriteString(item.Tag, csAnsi);
    writer.WriteString(item.Text);
  }
}

void TJWLGuiLanguage::LoadFromFile(const std::string& fileName) { LoadWhole(*this, fileName); }

void TJWLGuiLanguage::SaveToFile(const std::string& fileName) const { SaveWhole(*this, fileName); }

// [SECTION] Project set

TJWLGuiLanguage& TJWLGuiTranslations::Add() { return *FLanguages.emplace_back(std::make_unique<TJWLGuiLanguage>()); }

TJWLGuiLanguage& TJWLGuiTranslations::Add(std::string name, std::string locale) {
  return *FLanguages.emplace_back(std::make_unique<TJWLGuiLanguage>(std::move(name), std::move(locale)));
}

void TJWLGuiTranslations::Append(TJWLGuiTranslations&& other) {
  // Only the owning pointers move, so the languages keep their addresses; other is left empty.
  std::move(other.FLanguages.begin(), other.FLanguages.end(), std::back_inserter(FLanguages));
  other.FLanguages.clear();
}

int TJWLGuiTranslations::IndexOf(std::string_view locale) const {
  for (size_t i = 0; i < FLanguages.size(); ++i)
    if (JWLSameText(FLanguages[i]->Locale, locale)) return static_cast<int>(i);
  return -1;
}

int TJWLGuiTranslations::IndexOf(const TJWLGuiLanguage& language) const {
  for (size_t i = 0; i < FLanguages.size(); ++i)
    if (FLanguages[i].get() == &language) return static_cast<int>(i);
  return -1;
}

std::string TJWLGuiTranslations::Translate(std::string_view locale, std::string_view tag) const {
  const int index = IndexOf(locale);
  // An unknown locale gives the tag back unchanged.
  return index < 0 ? std::string(tag) : FLanguages[index]->Translate(tag);
}

void TJWLGuiTranslations::LoadFromStream(TJWLReader& reader) {
  ReadHeader(reader, "Not a valid Jewel Translation.");
  TJWLGuiTranslations read;
  const size_t count = reader.ReadCount(kMinLanguage, "language");
  // Each language reads its own "JWLLANG" header and version before its fields.
  for (size_t i = 0; i < count; ++i) read.Add().LoadFromStream(reader);
  *this = std::move(read);
}

void TJWLGuiTranslations::SaveToStream(TJWLWriter& writer) const {
  WriteHeader(writer);
  writer.WriteCount(FLanguages.size());
  for (const auto& language : FLanguages) language->SaveToStream(writer);
}

void TJWLGuiTranslations::LoadFromFile(const std::string& fileName) { LoadWhole(*this, fileName); }

void TJWLGuiTranslations::SaveToFile(const std::string& fileName) const { SaveWhole(*this, fileName); }

bool TJWLGuiTranslations::operator==(const TJWLGuiTranslations& other) const {
  // The sets are equal when the pointed-to languages compare equal pair by pair, in order; sets of
  // different sizes are never equal.
  return std::ranges::equal(FLanguages, other.FLanguages, [](const auto& a, const auto& b) { return *a == *b; });
}

}  // namespace jwlGuiLocalization
