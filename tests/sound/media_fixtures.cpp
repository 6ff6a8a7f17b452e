// Test media made on the spot: sine waves in Ogg Vorbis, coloured frames in Ogg Theora, temp folders.
#include "sound/media_fixtures.h"

#include "common/ogg_media_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <random>
#include <stdexcept>
#include <sstream>

namespace sound_test {

namespace {

// Only 4:4:4 and 4:2:2 are mapped explicitly; Yuv420 breaks out of the switch to the final return,
// and so does any other value of the enum.
TChromaLayout ChromaLayout(TLayout layout) {
  switch (layout) {
    case TLayout::Yuv444: return TChromaLayout::clYuv444;
    case TLayout::Yuv422: return TChromaLayout::clYuv422;
    case TLayout::Yuv420: break;
  }
  return TChromaLayout::clYuv420;
}

}  // namespace

std::vector<uint8_t> EncodeSineOgg(const TSine& sine) {
  // The frame count is the duration times the rate, rounded to the nearest frame; the defaults
  // give 0.5 × 22050 = 11025 frames.
  const auto frames = static_cast<size_t>(std::lround(sine.Seconds * sine.Rate));
  // The sample buffer is sized for at least one channel, even when Channels is zero or negative.
  const auto channels = static_cast<size_t>(std::max(sine.Channels, 1));
  std::vector<float> samples(frames * channels);
  for (size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / sine.Rate;
    // At time t the sample is Amplitude·sin(2π·Frequency·t). With the defaults the peaks reach
    // ±0.5 at 440 Hz.
    const auto value = static_cast<float>(sine.Amplitude * std::sin(2 * std::numbers::pi * sine.Frequency * t));
    // The samples are interleaved, and every channel of a frame gets the same value, so a stereo
    // tone is identical on both sides.
    std::fill_n(samples.begin() + static_cast<std::ptrdiff_t>(i * channels), channels, value);
  }
  try {
    // If the Vorbis encoder throws a runtime_error, the function returns an empty byte vector
    // instead of a file.
    return EncodeOggVorbis(samples, {.Rate = sine.Rate, .Channels = sine.Channels, .Quality = 0.4f});
  } catch (const std::runtime_error&) {
    return {};
  }
}

void RGBToYCbCr(const TRGB& rgb, uint8_t& y, uint8_t& cb, uint8_t& cr) { RgbToYCbCr({rgb.R, rgb.G, rgb.B}, y, cb, cr); }

std::vector<uint8_t> EncodeColourVideo(const TVideo& video) {
  try {
    // The writer takes the test's size, frame rate and mapped chroma layout, and its second
    // argument is left empty. A refused layout surfaces as the runtime_error caught below.
    TOggMediaWriter writer(TVideoFormat{.Width = video.Width,
                                        .Height = video.Height,
                                        .FramesPerSecond = video.FramesPerSecond,
                                        .Layout = ChromaLayout(video.Layout)},
                           std::nullopt);
    for (const TRGB& colour : video.Frames) {
      // Each frame gets fresh planes from the writer, so no colour carries over from the previous
      // frame.
      TYCbCrPlanes planes = writer.NewPlanes();
      uint8_t values[3];
      RGBToYCbCr(colour, values[0], values[1], values[2]);
      // Plane 0 is filled with Y, plane 1 with Cb and plane 2 with Cr, every sample alike, which
      // makes the frame one flat colour.
      for (int p = 0; p < 3; ++p) std::fill(planes.Plane[p].begin(), planes.Plane[p].end(), values[p]);
      writer.AddFrame(planes);
    }
    // Finish returns the encoded bytes. A runtime_error thrown anywhere above returns an empty
    // vector instead.
    return writer.Finish();
  } catch (const std::runtime_error&) {
    return {};
  }
}

TTempFolder::TTempFolder() {
  std::random_device random;
  // A random number in the folder name keeps separate test processes from sharing a folder. The
  // create_directories call throws if the folder cannot be made.
  FPath = std::filesystem::temp_directory_path() / ("ardentine-sound-" + std::to_string(random()));
  std::filesystem::create_directories(FPath);
}

TTempFolder::~TTempFolder() {
  // The error_code overload of remove_all keeps a failed removal from throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(FPath, ignored);
}

std::string TTempFolder::Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
  const std::string path = Path(name);
  // The temporary ofstream is closed at the end of this statement, so the file is complete on disk
  // before the path is returned.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  return path;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  // The whole file is copied unchanged, as binary. A file that cannot be opened gives an empty
  // string.
  text << in.rdbuf();
  return text.str();
}

}  // namespace sound_test
