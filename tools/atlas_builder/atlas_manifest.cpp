// Parsing the atlas manifest (through the tools' source reader). One directive per line:
//   atlas NAME                                   the file makes an atlas stored under NAME
//   SOURCE PATTERN [from=X,Y,W,H] [size=WxH] [pivot=X,Y]
//   sheet NAME SOURCE size=WxH frame=WxH        the file makes one frame sheet picture
#include "atlas_manifest.h"

#include "common/source_reader.h"

#include <charconv>
#include <set>
#include <sstream>

namespace {

template <typename T>
std::vector<T> Numbers(const std::string& text, char separator, size_t count, const TSourceLine& at) {
  std::vector<T> values;
  std::istringstream parts(text);
  for (std::string part; std::getline(parts, part, separator);) {
    T value{};
    const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || rest != part.data() + part.size())
      at.Fail("bad number \"" + part + "\" in \"" + text + "\"");
    values.push_back(value);
  }
  if (values.size() != count || text.empty() || text.back() == separator)
    at.Fail("expected " + std::to_string(count) + " numbers in \"" + text + "\"");
  return values;
}

std::pair<int, int> PositiveSize(const std::string& text, const TSourceLine& at) {
  const std::vector<int> size = Numbers<int>(text, 'x', 2, at);
  if (size[0] <= 0 || size[1] <= 0 || size[0] > 4096 || size[1] > 4096) at.Fail("size out of range: " + text);
  return {size[0], size[1]};
}

// Applies the "key=value" options left on the line to the entry; frame is filled only where a sheet allows it.
void ApplyOptions(TSourceLine& line, TAtlasEntry& entry, std::pair<int, int>* frame) {
  while (!line.AtEnd()) {
    const std::string& option = line.Word("option");
    const size_t equals = option.find('=');
    if (equals == std::string::npos) line.Fail("expected key=value, found \"" + option + "\"");
    const std::string key = option.substr(0, equals), value = option.substr(equals + 1);
    if (key == "size") {
      std::tie(entry.Width, entry.Height) = PositiveSize(value, line);
    } else if (key == "from" && !frame) {
      const std::vector<double> r = Numbers<double>(value, ',', 4, line);
      if (r[2] <= 0 || r[3] <= 0) line.Fail("empty source region: " + value);
      entry.From = TSourceRegion{r[0], r[1], r[2], r[3]};
    } else if (key == "pivot" && !frame) {
      const std::vector<int> p = Numbers<int>(value, ',', 2, line);
      entry.PivotX = p[0];
      entry.PivotY = p[1];
    } else if (key == "frame" && frame) {
      *frame = PositiveSize(value, line);
    } else {
      line.Fail("unknown option \"" + key + "\"");
    }
  }
}

// "sheet NAME SOURCE size=WxH frame=WxH", the reading point after "sheet".
void ReadSheet(TSourceLine& line, const std::filesystem::path& folder, TAtlasManifest& manifest) {
  manifest.Kind = TManifestKind::Sheet;
  manifest.Name = line.Word("sheet name");
  TAtlasEntry entry;
  entry.Name = manifest.Name;
  entry.Source = folder / line.Word("source picture");
  entry.Line = line.Number();
  std::pair<int, int> frame{0, 0};
  ApplyOptions(line, entry, &frame);
  if (entry.Width == 0 || frame.first == 0) line.FailAtWord(0, "a sheet needs size= and frame=");
  if (entry.Width % frame.first != 0 || entry.Height % frame.second != 0)
    line.FailAtWord(0, "the sheet size is not a whole number of frames");
  std::tie(manifest.FrameWidth, manifest.FrameHeight) = frame;
  manifest.Entries.push_back(entry);
}

}  // namespace

TAtlasManifest LoadAtlasManifest(const std::filesystem::path& fileName) {
  TSourceText source(fileName.string(), ReadSourceFile(fileName.string()));
  const std::filesystem::path folder = fileName.parent_path();
  TAtlasManifest manifest;
  std::set<std::string> names;
  if (source.Lines().empty()) FailAt(source.FileName(), {}, "empty manifest");
  for (TSourceLine& line : source.Lines()) {
    if (&line == &source.Lines().front()) {
      const std::string& first = line.Words().front().Text;
      if (first == "atlas" && line.Count() == 2) {
        line.Skip();
        manifest.Name = line.Word("atlas name");
        continue;
      }
      if (first == "sheet" && line.Count() >= 3) {
        line.Skip();
        ReadSheet(line, folder, manifest);
        continue;
      }
      line.FailAtWord(0, "the first line must be \"atlas NAME\" or \"sheet NAME SOURCE size=WxH frame=WxH\"");
    }
    if (manifest.Kind == TManifestKind::Sheet) line.FailAtWord(0, "a sheet manifest holds one line");
    if (line.Count() < 2) line.FailAtWord(1, "expected SOURCE PATTERN [options]");
    TAtlasEntry entry;
    entry.Source = folder / line.Word("source picture");
    entry.Name = line.Word("pattern name");
    entry.Line = line.Number();
    if (entry.Name.size() > 128) line.Fail("pattern names hold at most 128 characters");
    if (!names.insert(entry.Name).second) line.Fail("pattern \"" + entry.Name + "\" appears twice");
    ApplyOptions(line, entry, nullptr);
    manifest.Entries.push_back(entry);
  }
  if (manifest.Entries.empty()) FailAt(source.FileName(), {}, "no patterns");
  return manifest;
}
