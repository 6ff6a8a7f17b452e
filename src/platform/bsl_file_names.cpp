// File names: both separators, and the letter-case fallback Linux needs for names written on Windows.
#include "platform/bsl_file.h"
#include "platform/internal/bsl_file_names.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// ASCII letters only; bytes of multi-byte UTF-8 names must match exactly.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::path(path), error);
}

// The entry of folder whose name matches ignoring case; the first in name order when several do.
std::optional<std::string> FindIgnoringCase(const std::string& folder, const std::string& name) {
  std::error_code error;
  std::optional<std::string> found;
  // An empty folder means the current one; an unreadable folder yields nullopt. Keeping the
  // smallest name makes the choice repeatable: with "Data" and "DATA" both present, "data" picks
  // "DATA".
  for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
       it.increment(error)) {
    std::string entry = it->path().filename().string();
    if (EqualsIgnoringCase(entry, name) && (!found || entry < *found)) found = std::move(entry);
  }
  return found;
}

// Adds a separator only when the folder does not already end in one; an empty folder gives the
// bare name.
std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

namespace bsl {

// Turns backslashes into slashes and collapses runs of them: a\\b//c becomes a/b/c.
std::string NormalizeSeparators(const std::string& fileName) {
  std::string result;
  result.reserve(fileName.size());
  for (char c : fileName) {
    if (c == '\\') c = '/';
    if (c == '/' && !result.empty() && result.back() == '/') continue;
    result += c;
  }
  return result;
}

// Lowercased text after the last dot of the last path component: "Dir.v2/File.PNG" gives "png",
// "dir.v2/readme" gives "", and "a.tar.gz" gives "gz".
std::string LowerExtension(const std::string& fileName) {
  const std::string name = NormalizeSeparators(fileName);
  const size_t dot = name.rfind('.');
  const size_t slash = name.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string extension = name.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(), LowerAscii);
  return extension;
}

}  // namespace bsl

// A name that exists as written is returned at once. Otherwise each component is matched exactly,
// then ignoring case: "Data\\Maps\\Level1.MAP" with data/maps/level1.map on disk resolves to
// "data/maps/level1.map". A leading "/" stays absolute.
std::string file_ResolveName(const std::string& fileName) {
  const std::string name = bsl::NormalizeSeparators(fileName);
  if (name.empty() || Exists(name)) return name;

  std::string resolved = name.front() == '/' ? "/" : "";
  size_t start = resolved.size();
  while (start < name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    const std::string component = name.substr(start, end - start);
    const std::string exact = Join(resolved, component);
    if (Exists(exact)) {
      resolved = exact;
    } else if (auto match = FindIgnoringCase(resolved, component)) {
      resolved = Join(resolved, *match);
    } else {
      // Nothing on disk matches: keep the rest as written (a file about to be created).
      return Join(resolved, name.substr(start));
    }
    start = end + 1;
  }
  // A trailing separator in the request is kept in the result.
  if (name.back() == '/' && resolved.back() != '/') resolved += '/';
  return resolved;
}
