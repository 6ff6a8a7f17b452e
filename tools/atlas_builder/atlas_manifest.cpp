// Parsing the atlas manifest (through the tools' source reader). One directive per line:
//   atlas NAME                                   the file makes an atlas stored under NAME
//   SOURCE PATTERN [from=X,Y,W,H] [size=WxH] [pivot=X,Y]
//   sheet NAME SOURCE size=WxH frame=WxH        the file makes one frame sheet picture
#include "atlas_manifest.h"

#include "common/source_options.h"
#include "common/source_reader.h"

#include <set>

namespace {

// Applies the "key=value" options left on the line to the entry; frame is filled only where a sheet allows it.
void ApplyOptions(TSourceLine& line, TAtlasEntry& entry, std::pair<int, int>* frame) {
  while (!line.AtEnd()) {
    const auto [key, value] = ReadOption(line);
    if (key == "size") {
      std::tie(entry.Width, entry.Height) = PositiveSize(value, line);
    } else if (key == "from" && !frame) {
      const std::vector<double> r = ListedNumbers<double>(value, ',', 4, line);
      if (r[2] <= 0 || r[3] <= 0) line.Fail("empty source region: " + value);
      entry.From = TSourceRegion{r[0], r[1], r[2], r[3]};
    } else if (key == "pivot" && !frame) {
      const std::vector<int> p = ListedNumbers<int>(value, ',', 2, line);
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
