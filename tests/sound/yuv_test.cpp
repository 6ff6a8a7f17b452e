// Y'CbCr to RGBA: chroma sampling of each layout, picture offsets and bottom-up planes.
#include "platform/internal/bsl_yuv.h"
#include "sound/media_fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace sound_test {
namespace {

// A 4 x 4 luma picture whose chroma sample at (cx, cy) holds colour Colours[cx + 2 * cy] (4:2:0
// reading), so a wrong subsampling shows as a wrong colour.
const TRGB kColours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};

int ColourAt(bsl::TChromaLayout layout, int x, int y) {
  switch (layout) {
    case bsl::TChromaLayout::Yuv420: return (x / 2) + 2 * (y / 2);
    case bsl::TChromaLayout::Yuv422: return (x / 2) + 2 * (y % 2);
    case bsl::TChromaLayout::Yuv444: return (x % 2) + 2 * (y % 2);
  }
  return 0;
}

struct TPlanes {
  uint8_t Luma[16], Cb[16], Cr[16];
};

// Fills the planes so that every pixel should come out in ColourAt's colour.
TPlanes Build(bsl::TChromaLayout layout) {
  TPlanes planes{};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      uint8_t luma, cb, cr;
      RGBToYCbCr(kColours[ColourAt(layout, x, y)], luma, cb, cr);
      planes.Luma[y * 4 + x] = luma;
      const int cx = layout == bsl::TChromaLayout::Yuv444 ? x : x / 2;
      const int cy = layout == bsl::TChromaLayout::Yuv420 ? y / 2 : y;
      planes.Cb[cy * 4 + cx] = cb;
      planes.Cr[cy * 4 + cx] = cr;
    }
  return planes;
}

void ExpectNear(uint32_t pixel, const TRGB& colour, const std::string& where) {
  EXPECT_NEAR(static_cast<int>(pixel & 0xff), colour.R, 3) << where;
  EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xff), colour.G, 3) << where;
  EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xff), colour.B, 3) << where;
  EXPECT_EQ(pixel >> 24, 0xffu) << where;
}

TEST(YCbCrToRGBA, EachLayoutReadsItsOwnChromaSample) {
  for (auto layout : {bsl::TChromaLayout::Yuv420, bsl::TChromaLayout::Yuv422, bsl::TChromaLayout::Yuv444}) {
    const TPlanes planes = Build(layout);
    const bsl::TYCbCrPlane view[3] = {{planes.Luma, 4}, {planes.Cb, 4}, {planes.Cr, 4}};
    uint32_t out[16];
    bsl::YCbCrToRGBA(view, layout, 0, 0, 4, 4, out);
    for (int i = 0; i < 16; ++i)
      ExpectNear(out[i], kColours[ColourAt(layout, i % 4, i / 4)],
                 "layout " + std::to_string(static_cast<int>(layout)) + " pixel " + std::to_string(i));
  }
}

TEST(YCbCrToRGBA, PictureOffsetSelectsTheChromaOfTheFramePosition) {
  const auto layout = bsl::TChromaLayout::Yuv420;
  const TPlanes planes = Build(layout);
  const bsl::TYCbCrPlane view[3] = {{planes.Luma, 4}, {planes.Cb, 4}, {planes.Cr, 4}};
  uint32_t out[4];
  bsl::YCbCrToRGBA(view, layout, 1, 1, 2, 2, out);  // the centre 2 x 2 straddles all four samples
  ExpectNear(out[0], kColours[0], "top left");
  ExpectNear(out[1], kColours[1], "top right");
  ExpectNear(out[2], kColours[2], "bottom left");
  ExpectNear(out[3], kColours[3], "bottom right");
}

TEST(YCbCrToRGBA, BottomUpPlanesWithNegativeStrides) {
  const auto layout = bsl::TChromaLayout::Yuv444;
  const TPlanes planes = Build(layout);
  // The same picture stored last row first: data points at the top row, stride walks backwards.
  TPlanes flipped{};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      flipped.Luma[(3 - y) * 4 + x] = planes.Luma[y * 4 + x];
      flipped.Cb[(3 - y) * 4 + x] = planes.Cb[y * 4 + x];
      flipped.Cr[(3 - y) * 4 + x] = planes.Cr[y * 4 + x];
    }
  const bsl::TYCbCrPlane view[3] = {{flipped.Luma + 12, -4}, {flipped.Cb + 12, -4}, {flipped.Cr + 12, -4}};
  uint32_t out[16];
  bsl::YCbCrToRGBA(view, layout, 0, 0, 4, 4, out);
  for (int i = 0; i < 16; ++i) ExpectNear(out[i], kColours[ColourAt(layout, i % 4, i / 4)], std::to_string(i));
}

}  // namespace
}  // namespace sound_test
