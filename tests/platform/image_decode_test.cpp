// Picture decoders without a device: PNG, JPEG and TGA written by the test, bad data, colour key, alpha fill.
#include "picture_writers.h"
#include "platform/bsl_types.h"
#include "platform/formats/bsl_image_decode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

using bsl::DecodeImage;

// Returns byte c of the pixel as it lies in memory. Byte 3 is the alpha the JPEG test checks.
uint8_t Channel(uint32_t pixel, int c) {
  uint8_t bytes[4];
  std::memcpy(bytes, &pixel, 4);
  return bytes[c];
}

TEST(ImageDecode, PngAndTgaDecodeToTheExactPixels) {
  const TTestPicture picture = GradientPicture(5, 3);
  struct Case {
    std::string Name;
    std::vector<uint8_t> Bytes;
    std::string Extension;
  };
  // The extension matches regardless of case, with or without a leading dot. Bottom-up and
  // top-down TGA files must both decode to the same top-down pixels as the PNG.
  const std::vector<Case> cases = {{"png", EncodePng(picture), "png"},
                                   {"png, upper-case extension with dot", EncodePng(picture), ".PNG"},
                                   {"tga bottom-up", EncodeTga(picture, true), "tga"},
                                   {"tga top-down", EncodeTga(picture, false), ".Tga"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto image = DecodeImage(c.Bytes, c.Extension);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width, 5);
    EXPECT_EQ(image->Height, 3);
    EXPECT_EQ(image->Pixels, picture.Pixels);
  }
}

TEST(ImageDecode, JpegDecodesCloseToTheOriginalAndOpaque) {
  TTestPicture picture{8, 8, {}};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) picture.Pixels.push_back(Rgba(x < 4 ? 220 : 30, y < 4 ? 200 : 40, 90, 255));
  for (const std::string extension : {"jpg", "JPEG"}) {
    const auto image = DecodeImage(EncodeJpeg(picture), extension);
    ASSERT_TRUE(image) << extension;
    ASSERT_EQ(image->Width, 8);
    ASSERT_EQ(image->Height, 8);
    for (size_t i = 0; i < picture.Pixels.size(); ++i) {
      for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(Channel(image->Pixels[i], c), Channel(picture.Pixels[i], c), 24) << "pixel " << i;
      EXPECT_EQ(Channel(image->Pixels[i], 3), 255);
    }
  }
}

TEST(ImageDecode, ExtensionChoosesTheDecoder) {
  const std::vector<uint8_t> png = EncodePng(GradientPicture(2, 2));
  // The decoder follows the extension alone. PNG bytes offered as a JPEG, an unsupported type or
  // no extension at all give no image.
  EXPECT_FALSE(DecodeImage(png, "jpg"));
  EXPECT_FALSE(DecodeImage(png, "bmp"));
  EXPECT_FALSE(DecodeImage(png, ""));
}

TEST(ImageDecode, DamagedOrTruncatedDataGivesNothing) {
  const TTestPicture picture = GradientPicture(16, 16);
  const std::vector<std::pair<std::string, std::vector<uint8_t>>> files = {
      {"png", EncodePng(picture)}, {"jpg", EncodeJpeg(picture)}, {"tga", EncodeTga(picture, true)}};
  for (const auto& [extension, bytes] : files) {
    SCOPED_TRACE(extension);
    EXPECT_FALSE(DecodeImage({}, extension));
    // The first 10 bytes stop inside the header, and the plain text has no valid header, so every
    // format must reject both.
    EXPECT_FALSE(DecodeImage(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 10), extension));
    const std::vector<uint8_t> text = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    EXPECT_FALSE(DecodeImage(text, extension));
  }
  // Cut short inside the pixel data (the headers are whole).
  for (const auto& [extension, bytes] : files)
    EXPECT_FALSE(DecodeImage(std::vector<uint8_t>(bytes.begin(), bytes.end() - 40), extension)) << extension;
  // A PNG whose data checksum is wrong.
  std::vector<uint8_t> png = EncodePng(picture);
  // Flipping a byte near the end, in the checksummed part, must fail the PNG check rather than
  // decode altered pixels.
  png[png.size() - 20] ^= 0xFF;
  EXPECT_FALSE(DecodeImage(png, "png"));
}

TEST(ImageDecode, HeadersClaimingHugeSizesAreRefusedBeforeAllocating) {
  std::vector<uint8_t> tga = EncodeTga(GradientPicture(1, 1), true);
  // In a TGA header, bytes 12 to 15 hold width and height as little-endian 16-bit values, so four
  // 0xFF bytes claim 65535 x 65535.
  tga[12] = tga[13] = tga[14] = tga[15] = 0xFF;  // 65535 x 65535
  EXPECT_FALSE(DecodeImage(tga, "tga"));
  EXPECT_FALSE(bsl::ImageSizeAllowed(bsl::kMaxImageSide + 1, 1));
  EXPECT_FALSE(bsl::ImageSizeAllowed(8192, 8192));
  EXPECT_TRUE(bsl::ImageSizeAllowed(4096, 4096));
  // A zero side is refused as well. 8192 x 8192 is refused while 4096 x 4096 passes.
  EXPECT_FALSE(bsl::ImageSizeAllowed(0, 10));
}

TEST(ImageDecode, ColorKeyMakesOnlyThatColourTransparent) {
  bsl::TImage image{3, 1, {Rgba(255, 0, 255, 255), Rgba(255, 0, 254, 255), Rgba(0, 0, 0, 255)}};
  bsl::ApplyColorKey(image, TEX_NO_COLORKEY);
  EXPECT_EQ(Channel(image.Pixels[0], 3), 255);
  // Only an exact match becomes transparent. The pixel whose blue is 254 instead of 255 keeps
  // alpha 255.
  bsl::ApplyColorKey(image, 0xFF00FF);
  EXPECT_EQ(image.Pixels[0], Rgba(255, 0, 255, 0));
  EXPECT_EQ(image.Pixels[1], Rgba(255, 0, 254, 255));
  // A key of 0x000000 is an ordinary colour, unlike TEX_NO_COLORKEY, so the black pixel loses its
  // alpha.
  bsl::ApplyColorKey(image, 0x000000);
  EXPECT_EQ(image.Pixels[2], Rgba(0, 0, 0, 0));
}

TEST(ImageDecode, TransparentPixelsTakeTheirVisibleNeighboursColour) {
  bsl::TImage image{3, 2,
                    {Rgba(100, 0, 0, 255), Rgba(9, 9, 9, 0), Rgba(0, 0, 200, 128),  //
                     Rgba(7, 7, 7, 0), Rgba(5, 5, 5, 0), Rgba(5, 5, 5, 0)}};
  bsl::FillTransparentColors(image);
  // Pixel 1 sits between pixel 0 (100, 0, 0) and pixel 2 (0, 0, 200). Pixel 2 has alpha 128, so it
  // counts as visible. Averaging the two gives (50, 0, 100).
  EXPECT_EQ(image.Pixels[1], Rgba(50, 0, 100, 0));  // average of the two visible neighbours, alpha kept
  EXPECT_EQ(image.Pixels[3], Rgba(100, 0, 0, 0));
  EXPECT_EQ(image.Pixels[5], Rgba(0, 0, 200, 0));
  EXPECT_EQ(image.Pixels[0], Rgba(100, 0, 0, 255));  // visible pixels untouched
  bsl::TImage empty{2, 1, {Rgba(1, 2, 3, 0), Rgba(4, 5, 6, 0)}};
  bsl::FillTransparentColors(empty);
  EXPECT_EQ(empty.Pixels[0], Rgba(1, 2, 3, 0));  // no visible neighbour: unchanged
}

}  // namespace
