// Draws an SVG logo over the 1024 x 768 design screen and writes it as a JPEG (the splash pictures have no
// transparency: what the SVG leaves uncovered is black).
#include "common/jpeg_file.h"
#include "common/picture_raster.h"
#include "common/tool_args.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  TToolArgs args("logo_painter", "usage: logo_painter SOURCE.svg OUTPUT.jpg\n  draws the logo at 1024 x 768\n", {},
                 2, 2);
  if (const auto status = args.Parse(argc, argv)) return *status;
  constexpr int kWidth = 1024;
  constexpr int kHeight = 768;
  try {
    TRasteriser rasteriser;
    const TPicture picture = rasteriser.Render({args.Plain()[0], args.Plain()[0], std::nullopt, kWidth, kHeight, 0});
    std::vector<unsigned char> rgb(static_cast<size_t>(kWidth) * kHeight * 3);
    for (size_t i = 0; i < picture.Pixels.size(); ++i) {
      const uint32_t p = picture.Pixels[i];
      const uint32_t alpha = p >> 24;
      for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = static_cast<unsigned char>(((p >> (8 * c)) & 0xFF) * alpha / 255);
    }
    return WriteJpeg("logo_painter", args.Plain()[1], rgb, kWidth, kHeight) ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "logo_painter: %s\n", error.what());
    return 1;
  }
}
