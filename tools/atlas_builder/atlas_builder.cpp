// Compiles an atlas manifest into a ".jwlimg" atlas (written by the engine's own image writer) or a frame
// sheet ".png". The same manifest and sources always give the same bytes.
#include "atlas_manifest.h"

#include "common/picture_packer.h"
#include "common/picture_raster.h"
#include "common/source_reader.h"
#include "common/tool_args.h"

#include "engine/graphics/jwlImage.h"
#include "engine/graphics/jwlPng.h"
#include "platform/bsl_textures.h"

#include <string>

namespace {

void WriteAtlas(const TAtlasManifest& manifest, TRasteriser& rasteriser, const std::string& output,
                TJWLTextureStore store) {
  std::vector<TPicture> pictures;
  for (const TAtlasEntry& entry : manifest.Entries) pictures.push_back(rasteriser.Render(entry));
  const TPackedPage packed = PackPictures(pictures);

  // The page lives in a texture record kept in memory (no device is open), which the writer encodes.
  bslTTexture* texture = tex_CreateZero(packed.Page.Width, packed.Page.Height, 0, TEX_CLAMP);
  if (!texture) throw std::runtime_error("cannot make a " + std::to_string(packed.Page.Width) + " page");
  tex_SetData(texture, packed.Page.Pixels);
  TJWLImage image;
  image.SetTexture(texture);  // takes the texture and its size
  image.SetName(manifest.Name);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const TAtlasEntry& entry = manifest.Entries[i];
    const TPicture& picture = pictures[i];
    image.Patterns.Add(entry.Name, packed.Placements[i].X, packed.Placements[i].Y, picture.Width, picture.Height,
                       entry.PivotX.value_or(picture.Width / 2), entry.PivotY.value_or(picture.Height / 2));
  }
  image.SaveToFile(output, store);
}

void WriteSheet(const TAtlasManifest& manifest, TRasteriser& rasteriser, const std::string& output) {
  const TPicture sheet = rasteriser.Render(manifest.Entries.front());
  JWLSaveFile(output, JWLEncodePng(sheet.Width, sheet.Height, sheet.Pixels));
}

constexpr const char* kUsage =
    "usage: atlas_builder [--embed] MANIFEST OUTPUT\n"
    "  an atlas manifest writes OUTPUT (.jwlimg) and its page beside it (.png),\n"
    "  or with --embed the page inside the atlas; a sheet manifest writes OUTPUT (.png)\n";

}  // namespace

int main(int argc, char** argv) {
  TToolArgs args("atlas_builder", kUsage, {{"--embed"}}, 2, 2);
  if (const auto status = args.Parse(argc, argv)) return *status;
  const std::vector<std::string>& arguments = args.Plain();
  const bool embed = args.Has("--embed");
  return RunCompiler("atlas_builder", arguments[0], [&] {
    const TAtlasManifest manifest = LoadAtlasManifest(arguments[0]);
    TRasteriser rasteriser;
    if (manifest.Kind == TManifestKind::Sheet)
      WriteSheet(manifest, rasteriser, arguments[1]);
    else
      WriteAtlas(manifest, rasteriser, arguments[1], embed ? tsEmbedded : tsExternal);
  });
}
