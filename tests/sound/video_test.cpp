// Video streams: frame size, decoded colours, frame advance with time, seeking and looping.
#include "platform/bsl_log.h"
#include "platform/bsl_textures.h"
#include "platform/bsl_video.h"
#include "platform/internal/bsl_core.h"
#include "platform/internal/bsl_theora_decoder.h"
#include "sound/media_fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace sound_test {
namespace {

// Flat colours survive Theora's lossy coding within a few steps per channel.
constexpr int kColourTolerance = 10;

// Frame n of the test clip shows kColours[n - 1] across the whole picture.
const std::vector<TRGB> kColours = {{220, 30, 30}, {30, 200, 40}, {40, 50, 210}, {240, 240, 240},
                                    {20, 20, 20},  {200, 180, 40}};

::testing::AssertionResult NearColour(uint32_t pixel, const TRGB& expected) {
  // Pixels are packed with R in the low byte, then G and B, and alpha in the top byte, which must
  // be 0xff.
  const int channels[3] = {static_cast<int>(pixel & 0xff), static_cast<int>((pixel >> 8) & 0xff),
                           static_cast<int>((pixel >> 16) & 0xff)};
  const int wanted[3] = {expected.R, expected.G, expected.B};
  for (int c = 0; c < 3; ++c)
    if (std::abs(channels[c] - wanted[c]) > kColourTolerance || (pixel >> 24) != 0xff)
      return ::testing::AssertionFailure() << "pixel " << std::hex << pixel << " is not near " << std::dec
                                           << int(expected.R) << "," << int(expected.G) << "," << int(expected.B);
  return ::testing::AssertionSuccess();
}

class Video : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window opens first, then the log, then the stream; TearDown undoes them in reverse
    // order.
    ASSERT_TRUE(bsl::OpenWindow("headless", bsl::TWindowMode{64, 64}, "video", false));
    ASSERT_TRUE(log_Init(FTemp.Path("log.txt")));
    // The clip is 40 × 24 at the default 10 fps. Six frames give 600 ms.
    const auto bytes = EncodeColourVideo(TVideo{.Width = 40, .Height = 24, .Frames = kColours});
    ASSERT_FALSE(bytes.empty());
    FStream = video_OpenFile(FTemp.Write("colours.ogv", bytes));
    ASSERT_NE(FStream, nullptr);
  }
  void TearDown() override {
    video_Del(FStream);
    log_Close();
    bsl::CloseWindow();
  }
  // Frame number and colour of the texture's centre and corner.
  void ExpectShowing(int frame) {
    // Frame numbers start at 1.
    EXPECT_EQ(FStream->Frame, frame);
    const auto pixels = tex_GetData(FStream->Texture);
    ASSERT_EQ(pixels.size(), 40u * 24u);
    // The centre pixel is row 12, column 20, which is index 12 × 40 + 20 = 500. The last pixel is
    // the bottom-right corner.
    EXPECT_TRUE(NearColour(pixels[12 * 40 + 20], kColours[static_cast<size_t>(frame - 1)])) << "frame " << frame;
    EXPECT_TRUE(NearColour(pixels.back(), kColours[static_cast<size_t>(frame - 1)])) << "frame " << frame;
  }

  TTempFolder FTemp;
  bslTVideoStream* FStream = nullptr;
};

TEST_F(Video, OpensWithItsSizeRateLengthAndFirstFrame) {
  EXPECT_EQ(FStream->Info.Width, 40);
  EXPECT_EQ(FStream->Info.Height, 24);
  EXPECT_EQ(FStream->Info.FrameRate, 10);
  EXPECT_EQ(FStream->Info.Frames, 6);
  // Six frames at 10 fps last 600 ms.
  EXPECT_DOUBLE_EQ(FStream->Info.Duration, 600);
  ASSERT_NE(FStream->Texture, nullptr);
  EXPECT_EQ(FStream->Texture->Width, 40);
  EXPECT_EQ(FStream->Texture->Height, 24);
  ExpectShowing(1);
}

TEST_F(Video, FramesAdvanceWithTimeAndStopAtTheLastWithoutLoop) {
  // Frame n shows from (n - 1) × 100 ms onward. 99 ms is still frame 1, and one more millisecond
  // reaches frame 2.
  video_Update(FStream, 99, false);
  ExpectShowing(1);
  video_Update(FStream, 1, false);
  ExpectShowing(2);
  video_Update(FStream, 250, false);  // 350 ms: frame 4, skipping frame 3
  ExpectShowing(4);
  // Without looping, time stops at 600 ms on the last frame.
  video_Update(FStream, 1000, false);
  ExpectShowing(6);
  EXPECT_DOUBLE_EQ(FStream->Time, 600);
}

TEST_F(Video, LoopingWrapsToTheStart) {
  // 550 ms falls in the 500 to 600 ms window, which is frame 6.
  video_Update(FStream, 550, true);
  ExpectShowing(6);
  video_Update(FStream, 100, true);  // 650 ms is 50 ms into the second pass
  EXPECT_DOUBLE_EQ(FStream->Time, 50);
  ExpectShowing(1);
  // 50 + 210 = 260 ms, which is frame 3.
  video_Update(FStream, 210, true);
  ExpectShowing(3);
}

TEST_F(Video, SeekGoesBackAndForth) {
  // 480 ms is frame 5 and 120 ms is frame 2. A negative time shows frame 1.
  video_Seek(FStream, 480);
  ExpectShowing(5);
  video_Seek(FStream, 120);
  ExpectShowing(2);
  video_Seek(FStream, -50);
  ExpectShowing(1);
}

TEST(VideoFiles, MissingAndDamagedFilesGiveNoStreamAndAreLogged) {
  TTempFolder temp;
  ASSERT_TRUE(log_Init(temp.Path("log.txt")));
  const std::string missing = temp.Path("missing.ogv");
  // Vorbis audio given the .ogv name is refused as a video.
  const std::string audio = temp.Write("audio.ogv", EncodeSineOgg(TSine{.Seconds = 0.1}));
  auto video = EncodeColourVideo(TVideo{.Frames = kColours});
  video.resize(video.size() / 8);  // cut inside the headers
  const std::string cut = temp.Write("cut.ogv", video);
  EXPECT_EQ(video_OpenFile(missing), nullptr);
  EXPECT_EQ(video_OpenFile(audio), nullptr);
  EXPECT_EQ(video_OpenFile(cut), nullptr);
  log_Close();
  const std::string log = ReadText(temp.Path("log.txt"));
  EXPECT_NE(log.find("Cannot read \"" + missing + "\""), std::string::npos);
  EXPECT_NE(log.find("Unable to open video: \"" + audio + "\""), std::string::npos);
  EXPECT_NE(log.find("Unable to open video: \"" + cut + "\""), std::string::npos);
}

// A damaged clip (kept with the decoder's fuzz seeds) whose frames come before any picture was decoded:
// they convert to black frames of the clip's size instead of reading planes that are not there.
TEST(VideoFiles, FramesBeforeAnyPictureAreBlack) {
  // The seed folder comes from the ARDENTINE_OGV_SEEDS macro, which the build provides.
  std::ifstream file(ARDENTINE_OGV_SEEDS "/no_picture_yet.ogv", std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  bsl::TTheoraDecoder decoder;
  ASSERT_TRUE(decoder.Open(bytes));
  bsl::TImage image;
  ASSERT_TRUE(decoder.DecodeNext(&image));
  // Each decoded frame has exactly Width × Height pixels.
  ASSERT_EQ(image.Pixels.size(), static_cast<size_t>(decoder.Width() * decoder.Height()));
  EXPECT_TRUE(NearColour(image.Pixels.front(), TRGB{0, 0, 0}));
  while (decoder.DecodeNext(&image)) ASSERT_EQ(image.Pixels.size(), static_cast<size_t>(decoder.Width() * decoder.Height()));
}

// Each chroma layout the encoder writes comes back in the encoded colours.
TEST(VideoLayouts, EveryChromaLayoutDecodesToItsColours) {
  for (TLayout layout : {TLayout::Yuv420, TLayout::Yuv422, TLayout::Yuv444}) {
    // Each layout encodes the same six colours at 32 × 16.
    const auto bytes = EncodeColourVideo(TVideo{.Width = 32, .Height = 16, .Layout = layout, .Frames = kColours});
    ASSERT_FALSE(bytes.empty()) << static_cast<int>(layout);
    bsl::TTheoraDecoder decoder;
    ASSERT_TRUE(decoder.Open(bytes)) << static_cast<int>(layout);
    bsl::TImage image;
    for (const TRGB& colour : kColours) {
      ASSERT_TRUE(decoder.DecodeNext(&image));
      // The sample is row 8, column 5, which is inside the picture for all three layouts.
      EXPECT_TRUE(NearColour(image.Pixels[8 * 32 + 5], colour)) << static_cast<int>(layout);
    }
    // After the six frames the decoder reports no more.
    EXPECT_FALSE(decoder.DecodeNext(&image));
  }
}

}  // namespace
}  // namespace sound_test
