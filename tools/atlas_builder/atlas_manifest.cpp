// Parsing the atlas manifest. One directive per line, words separated by blanks, "#" starts a comment:
//   atlas NAME                                   the file makes an atlas stored under NAME
//   SOURCE PATTERN [from=X,Y,W,H] [size=WxH] [pivot=X,Y]
//   sheet NAME SOURCE size=WxH frame=WxH        the file makes one frame sheet picture
#include "atlas_manifest.h"

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

class TLineError {
 public:
  TLineError(const std::filesystem::path& file, int line) : FFile(file.string()), FLine(line) {}
  [[noreturn]] void Fail(const std::string& message) const {
    throw std::runtime_error(FFile + ":" + std::to_string(FLine) + ": " + message);
  }

 private:
  std::string FFile;
  int FLine;
};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream stream(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

template <typename T>
std::vector<T> Numbers(const std::string& text, char separator, size_t count, const TLineError& at) {
  std::vector<T> values;
  std::istringstream parts(text);
  for (std::string part; std::getline(parts, part, separator);) {
    T value{};
    const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || rest != part.data() + part.size())
      at.Fail("bad number \"" + part + "\" in \"" + text + "\"");
    values.push_back(value);
  }
  if (values.size() != count || text.back() == separator)
    at.Fail("expected " + std::to_string(count) + " numbers in \"" + text + "\"");
  return values;
}

std::pair<int, int> PositiveSize(const std::string& text, const TLineError& at) {
  const std::vector<int> size = Numbers<int>(text, 'x', 2, at);
  if (size[0] <= 0 || size[1] <= 0 || size[0] > 4096 || size[1] > 4096) at.Fail("size out of range: " + text);
  return {size[0], size[1]};
}

// Applies "key=value" options to the entry; frame is filled only where a sheet allows it.
void ApplyOptions(const std::vector<std::string>& options, TAtlasEntry& entry, std::pair<int, int>* frame,
                  const TLineError& at) {
  for (const std::string& option : options) {
    const size_t equals = option.find('=');
    if (equals == std::string::npos) at.Fail("expected key=value, found \"" + option + "\"");
    const std::string key = option.substr(0, equals), value = option.substr(equals + 1);
    if (key == "size") {
      std::tie(entry.Width, entry.Height) = PositiveSize(value, at);
    } else if (key == "from" && !frame) {
      const std::vector<double> r = Numbers<double>(value, ',', 4, at);
      if (r[2] <= 0 || r[3] <= 0) at.Fail("empty source region: " + value);
      entry.From = TSourceRegion{r[0], r[1], r[2], r[3]};
    } else if (key == "pivot" && !frame) {
      const std::vector<int> p = Numbers<int>(value, ',', 2, at);
      entry.PivotX = p[0];
      entry.PivotY = p[1];
    } else if (key == "frame" && frame) {
      *frame = PositiveSize(value, at);
    } else {
      at.Fail("unknown option \"" + key + "\"");
    }
  }
}

}  // namespace

TAtlasManifest LoadAtlasManifest(const std::filesystem::path& fileName) {
  std::ifstream file(fileName);
  if (!file) throw std::runtime_error("cannot read " + fileName.string());
  const std::filesystem::path folder = fileName.parent_path();
  TAtlasManifest manifest;
  bool headerSeen = false;
  std::set<std::string> names;
  int lineNumber = 0;
  for (std::string line; std::getline(file, line);) {
    ++lineNumber;
    const TLineError at(fileName, lineNumber);
    const std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    if (!headerSeen) {
      headerSeen = true;
      if (words[0] == "atlas" && words.size() == 2) {
        manifest.Name = words[1];
        continue;
      }
      if (words[0] == "sheet" && words.size() >= 3) {
        manifest.Kind = TManifestKind::Sheet;
        manifest.Name = words[1];
        TAtlasEntry entry;
        entry.Name = words[1];
        entry.Source = folder / words[2];
        entry.Line = lineNumber;
        std::pair<int, int> frame{0, 0};
        ApplyOptions({words.begin() + 3, words.end()}, entry, &frame, at);
        if (entry.Width == 0 || frame.first == 0) at.Fail("a sheet needs size= and frame=");
        if (entry.Width % frame.first != 0 || entry.Height % frame.second != 0)
          at.Fail("the sheet size is not a whole number of frames");
        std::tie(manifest.FrameWidth, manifest.FrameHeight) = frame;
        manifest.Entries.push_back(entry);
        continue;
      }
      at.Fail("the first line must be \"atlas NAME\" or \"sheet NAME SOURCE size=WxH frame=WxH\"");
    }
    if (manifest.Kind == TManifestKind::Sheet) at.Fail("a sheet manifest holds one line");
    if (words.size() < 2) at.Fail("expected SOURCE PATTERN [options]");
    TAtlasEntry entry;
    entry.Name = words[1];
    entry.Source = folder / words[0];
    entry.Line = lineNumber;
    if (entry.Name.size() > 128) at.Fail("pattern names hold at most 128 characters");
    if (!names.insert(entry.Name).second) at.Fail("pattern \"" + entry.Name + "\" appears twice");
    ApplyOptions({words.begin() + 2, words.end()}, entry, nullptr, at);
    manifest.Entries.push_back(entry);
  }
  if (!headerSeen) throw std::runtime_error(fileName.string() + ": empty manifest");
  if (manifest.Entries.empty()) throw std::runtime_error(fileName.string() + ": no patterns");
  return manifest;
}
