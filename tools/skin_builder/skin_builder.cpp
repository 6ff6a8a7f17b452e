// Compiles a skin source into one texture ("NAME.png") and the skin file beside it ("NAME.jwlskn"), written
// by the engine's own skin writer. The same source and pictures always give the same bytes.
#include "skin_source.h"

#include "common/picture_packer.h"
#include "common/picture_raster.h"
#include "common/source_reader.h"
#include "common/tool_args.h"

#include "engine/graphics/jwlPng.h"
#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiSkin.h"

#include <filesystem>
#include <string>

namespace {

// Renders one picture per entry and packs them all onto one page. Entries, pictures and placements
// are then walked by the same index, so Placements[i] is taken to belong to pictures[i]. Elements
// are added in source order.
void BuildSkin(const TSkinSource& source, const std::filesystem::path& output) {
  TRasteriser rasteriser;
  std::vector<TPicture> pictures;
  for (const TSkinEntry& entry : source.Entries) pictures.push_back(rasteriser.Render(entry));
  const TPackedPage packed = PackPictures(pictures);

  TJWLSkin skin;
  skin.Name = source.Name;
  skin.Width = packed.Page.Width;
  skin.Height = packed.Page.Height;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const TSkinEntry& entry = source.Entries[i];
    const TPlacement& at = packed.Placements[i];
    TJWLSkinElement& element =
        skin.Elements().Add(entry.Name, TRecti{at.X, at.X + pictures[i].Width, at.Y, at.Y + pictures[i].Height});
    element.Color = entry.Color;
    element.FixedMargins = entry.FixedMargins;
    element.OuterMargins = entry.OuterMargins;
    element.ContentMargins = entry.ContentMargins;
    element.ContentColor = entry.ContentColor;
  }
  // A copy is taken because replace_extension changes the path in place, and output must keep its
  // own name for the skin file below.
  std::filesystem::path picture = output;
  JWLSaveFile(picture.replace_extension(".png").string(),
              JWLEncodePng(packed.Page.Width, packed.Page.Height, packed.Page.Pixels));
  skin.SaveToFile(output.string());
}

constexpr const char* kUsage =
    "usage: skin_builder SOURCE OUTPUT\n"
    "  draws the skin source's pictures onto one texture, written as OUTPUT with the extension .png,\n"
    "  and writes the skin file OUTPUT (.jwlskn)\n";

}  // namespace

// Takes exactly two plain arguments: the source and the output. The build runs inside RunCompiler,
// which is given the source path.
int main(int argc, char** argv) {
  TToolArgs args("skin_builder", kUsage, {}, 2, 2);
  if (const auto status = args.Parse(argc, argv)) return *status;
  const std::vector<std::string>& arguments = args.Plain();
  return RunCompiler("skin_builder", arguments[0],
                     [&] { BuildSkin(LoadSkinSource(arguments[0]), arguments[1]); });
}
