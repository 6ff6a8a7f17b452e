// Parsing the skin source (through the tools' source reader). One directive per line:
//   skin NAME                                    first line: the skin's name
//   ELEMENT SOURCE [options]                     one element drawn from SOURCE (.svg or .png)
// Options: from=X,Y,W,H (region of the source), size=WxH (pixels in the texture), fixed=, outer=,
// content= (margins: one number for all sides, "H,V", or "LEFT,TOP,RIGHT,BOTTOM"), color=, content-color=
// (RRGGBB or RRGGBBAA, hexadecimal).
#include "skin_source.h"

#include "common/source_options.h"
#include "common/source_reader.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {

TRecti Margins(const std::string& text, const TSourceLine& at) {
  const size_t count = static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1;
  if (count != 1 && count != 2 && count != 4) at.Fail("margins are 1, 2 or 4 numbers: \"" + text + "\"");
  const std::vector<int> m = ListedNumbers<int>(text, ',', count, at);
  if (std::any_of(m.begin(), m.end(), [](int value) { return value < 0 || value > 4096; }))
    at.Fail("margins out of range 0 to 4096: " + text);
  if (count == 1) return {m[0], m[0], m[0], m[0]};
  if (count == 2) return {m[0], m[0], m[1], m[1]};
  return {m[0], m[2], m[1], m[3]};
}

TColor4f Colour(const std::string& text, const TSourceLine& at) {
  const bool hex = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
  if (!hex || (text.size() != 6 && text.size() != 8)) at.Fail("colours are RRGGBB or RRGGBBAA: \"" + text + "\"");
  const auto channel = [&](size_t index) {
    return index * 2 < text.size() ? std::stoi(text.substr(index * 2, 2), nullptr, 16) / 255.0f : 1.0f;
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

void ApplyOptions(TSourceLine& line, TSkinEntry& entry) {
  while (!line.AtEnd()) {
    const auto [key, value] = ReadOption(line);
    if (key == "from") {
      const std::vector<double> r = ListedNumbers<double>(value, ',', 4, line);
      if (r[2] <= 0 || r[3] <= 0) line.Fail("empty source region: " + value);
      entry.From = TSourceRegion{r[0], r[1], r[2], r[3]};
    } else if (key == "size") {
      std::tie(entry.Width, entry.Height) = PositiveSize(value, line);
    } else if (key == "fixed") {
      entry.FixedMargins = Margins(value, line);
    } else if (key == "outer") {
      entry.OuterMargins = Margins(value, line);
    } else if (key == "content") {
      entry.ContentMargins = Margins(value, line);
    } else if (key == "color") {
      entry.Color = Colour(value, line);
    } else if (key == "content-color") {
      entry.ContentColor = Colour(value, line);
    } else {
      line.Fail("unknown option \"" + key + "\"");
    }
  }
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

TSkinSource LoadSkinSource(const std::filesystem::path& fileName) {
  TSourceText source(fileName.string(), ReadSourceFile(fileName.string()));
  const std::filesystem::path folder = fileName.parent_path();
  TSkinSource skin;
  if (source.Lines().empty()) FailAt(source.FileName(), {}, "empty skin source");
  TSourceLine& first = source.Lines().front();
  if (first.Words().front().Text != "skin" || first.Count() != 2)
    first.FailAtWord(0, "the first line must be \"skin NAME\"");
  first.Skip();
  skin.Name = first.Next("skin name").Text;  // a bare word or a quoted text

  std::set<std::string> names;  // the engine finds elements without regard to case
  for (TSourceLine& line : source.Lines()) {
    if (&line == &first) continue;
    if (line.Count() < 2) line.FailAtWord(1, "expected ELEMENT SOURCE [options]");
    TSkinEntry entry;
    entry.Name = line.Word("element name");
    if (!names.insert(Lower(entry.Name)).second) line.Fail("element \"" + entry.Name + "\" appears twice");
    entry.Source = folder / line.Word("source picture");
    entry.Line = line.Number();
    ApplyOptions(line, entry);
    skin.Entries.push_back(entry);
  }
  if (skin.Entries.empty()) FailAt(source.FileName(), {}, "no elements");
  return skin;
}
