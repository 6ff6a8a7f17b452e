// Key-file text: parsing and writing.
#include "platform/formats/bsl_ini_document.h"

#include <algorithm>

namespace bsl {

namespace {

// Only spaces and tabs are trimmed; a blank line becomes an empty view.
std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

}  // namespace

void TIniDocument::Parse(std::string_view text) {
  FSections.clear();
  // Editors on some systems start a UTF-8 file with a byte-order mark; it is not part of the first line.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // When the last line has no '\n', start becomes size + 1, which ends the loop. A final '\n'
    // adds no empty line.
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    line = Trim(line);
    // A comment must start the trimmed line; a ';' later on stays part of the value.
    if (line.empty() || line.front() == ';') continue;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      // "[]" gives a section with an empty name. A repeated section name adds a second section,
      // and Find and Write only ever use the first one.
      FSections.push_back({std::string(Trim(line.substr(1, line.size() - 2))), {}});
      continue;
    }
    if (FSections.empty()) continue;  // keys before the first section belong nowhere
    // The split is at the first '=', so "a = b = c" gives key "a" and value "b = c". A line
    // without '=' becomes a key with an empty value.
    const size_t equals = line.find('=');
    std::string_view key = line.substr(0, equals);
    std::string_view value = equals == std::string_view::npos ? std::string_view{} : line.substr(equals + 1);
    FSections.back().Keys.push_back({std::string(Trim(key)), std::string(Trim(value))});
  }
}

std::string TIniDocument::Serialize() const {
  std::string text;
  for (size_t i = 0; i < FSections.size(); ++i) {
    // The empty line between sections is dropped again by Parse, as are the spaces around names
    // and values.
    if (i > 0) text += "\r\n";
    text += "[ " + FSections[i].Name + " ]\r\n";
    for (const TKey& key : FSections[i].Keys) text += key.Name + " = " + key.Value + "\r\n";
  }
  return text;
}

bool TIniDocument::HasSection(const std::string& section) const {
  return std::any_of(FSections.begin(), FSections.end(), [&](const TSection& s) { return s.Name == section; });
}

const std::string* TIniDocument::Find(const std::string& section, const std::string& key) const {
  for (const TSection& s : FSections) {
    if (s.Name != section) continue;
    for (const TKey& k : s.Keys)
      if (k.Name == key) return &k.Value;
    // The search stops at the first section with this name, even if a later one of the same name
    // holds the key.
    return nullptr;
  }
  return nullptr;
}

bool TIniDocument::Write(const std::string& section, const std::string& key, const std::string& value) {
  // An '=' in the value is allowed because Parse splits at the first '='.
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) || key.find('=') != std::string::npos)
    return false;
  auto s = std::find_if(FSections.begin(), FSections.end(), [&](const TSection& x) { return x.Name == section; });
  if (s == FSections.end()) {
    FSections.push_back({section, {}});
    // push_back can reallocate and invalidate any earlier iterator, so s is taken again from the
    // new end.
    s = FSections.end() - 1;
  }
  auto k = std::find_if(s->Keys.begin(), s->Keys.end(), [&](const TKey& x) { return x.Name == key; });
  if (k == s->Keys.end())
    s->Keys.push_back({key, value});
  else
    k->Value = value;
  return true;
}

}  // namespace bsl
