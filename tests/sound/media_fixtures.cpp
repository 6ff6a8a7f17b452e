// Test media made on the spot: sine waves in Ogg Vorbis, coloured frames in Ogg Theora, temp folders.
#include "sound/media_fixtures.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <random>
#include <sstream>

namespace sound_test {

namespace {

void Append(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

void WritePages(ogg_stream_state& stream, std::vector<uint8_t>& out, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) Append(out, page);
}

void DrainVorbis(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream, std::vector<uint8_t>& out) {
  ogg_packet packet;
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
      ogg_stream_packetin(&stream, &packet);
      WritePages(stream, out, false);
    }
  }
}

uint8_t Clamp8(double value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

}  // namespace

std::vector<uint8_t> EncodeSineOgg(const TSine& sine) {
  std::vector<uint8_t> out;
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, sine.Channels, sine.Rate, 0.4f) != 0) {
    vorbis_info_clear(&info);
    return out;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  ogg_packet header, commentHeader, codebooks;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codebooks);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codebooks);
  WritePages(stream, out, true);

  const long total = std::lround(sine.Seconds * sine.Rate);
  constexpr long kChunk = 1024;
  for (long done = 0; done < total; done += kChunk) {
    const long count = std::min(kChunk, total - done);
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
    for (long i = 0; i < count; ++i) {
      const double t = static_cast<double>(done + i) / sine.Rate;
      const auto value = static_cast<float>(sine.Amplitude * std::sin(2 * std::numbers::pi * sine.Frequency * t));
      for (int c = 0; c < sine.Channels; ++c) buffer[c][i] = value;
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));
    DrainVorbis(dsp, block, stream, out);
  }
  vorbis_analysis_wrote(&dsp, 0);
  DrainVorbis(dsp, block, stream, out);
  WritePages(stream, out, true);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

void RGBToYCbCr(const TRGB& rgb, uint8_t& y, uint8_t& cb, uint8_t& cr) {
  const double r = rgb.R, g = rgb.G, b = rgb.B;
  y = Clamp8(16 + (65.738 * r + 129.057 * g + 25.064 * b) / 256);
  cb = Clamp8(128 + (-37.945 * r - 74.494 * g + 112.439 * b) / 256);
  cr = Clamp8(128 + (112.439 * r - 94.154 * g - 18.285 * b) / 256);
}

std::vector<uint8_t> EncodeColourVideo(const TVideo& video) {
  std::vector<uint8_t> out;
  th_info info;
  th_info_init(&info);
  info.frame_width = static_cast<ogg_uint32_t>((video.Width + 15) & ~15);
  info.frame_height = static_cast<ogg_uint32_t>((video.Height + 15) & ~15);
  info.pic_width = static_cast<ogg_uint32_t>(video.Width);
  info.pic_height = static_cast<ogg_uint32_t>(video.Height);
  info.fps_numerator = static_cast<ogg_uint32_t>(video.FramesPerSecond);
  info.fps_denominator = 1;
  info.aspect_numerator = 1;
  info.aspect_denominator = 1;
  info.colorspace = TH_CS_UNSPECIFIED;
  info.pixel_fmt = video.Layout == TLayout::Yuv444   ? TH_PF_444
                   : video.Layout == TLayout::Yuv422 ? TH_PF_422
                                                     : TH_PF_420;
  info.quality = 48;
  info.keyframe_granule_shift = 6;
  th_enc_ctx* encoder = th_encode_alloc(&info);
  if (!encoder) {
    th_info_clear(&info);
    return out;
  }
  th_comment comment;
  th_comment_init(&comment);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 2);
  ogg_packet packet;
  bool first = true;
  while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
    ogg_stream_packetin(&stream, &packet);
    if (first) WritePages(stream, out, true);  // the identification header alone on the first page
    first = false;
  }
  WritePages(stream, out, true);

  const size_t width = info.frame_width, height = info.frame_height;
  const size_t chromaWidth = video.Layout == TLayout::Yuv444 ? width : width / 2;
  const size_t chromaHeight = video.Layout == TLayout::Yuv420 ? height / 2 : height;
  std::vector<uint8_t> planes[3] = {std::vector<uint8_t>(width * height),
                                    std::vector<uint8_t>(chromaWidth * chromaHeight),
                                    std::vector<uint8_t>(chromaWidth * chromaHeight)};
  for (size_t frame = 0; frame < video.Frames.size(); ++frame) {
    uint8_t y, cb, cr;
    RGBToYCbCr(video.Frames[frame], y, cb, cr);
    std::fill(planes[0].begin(), planes[0].end(), y);
    std::fill(planes[1].begin(), planes[1].end(), cb);
    std::fill(planes[2].begin(), planes[2].end(), cr);
    th_ycbcr_buffer buffer;
    const size_t widths[3] = {width, chromaWidth, chromaWidth};
    const size_t heights[3] = {height, chromaHeight, chromaHeight};
    for (int p = 0; p < 3; ++p) {
      buffer[p].width = static_cast<int>(widths[p]);
      buffer[p].height = static_cast<int>(heights[p]);
      buffer[p].stride = static_cast<int>(widths[p]);
      buffer[p].data = planes[p].data();
    }
    th_encode_ycbcr_in(encoder, buffer);
    const int last = frame + 1 == video.Frames.size() ? 1 : 0;
    while (th_encode_packetout(encoder, last, &packet) > 0) {
      ogg_stream_packetin(&stream, &packet);
      WritePages(stream, out, false);
    }
  }
  WritePages(stream, out, true);

  ogg_stream_clear(&stream);
  th_comment_clear(&comment);
  th_encode_free(encoder);
  th_info_clear(&info);
  return out;
}

TTempFolder::TTempFolder() {
  std::random_device random;
  FPath = std::filesystem::temp_directory_path() / ("ardentine-sound-" + std::to_string(random()));
  std::filesystem::create_directories(FPath);
}

TTempFolder::~TTempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(FPath, ignored);
}

std::string TTempFolder::Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
  const std::string path = Path(name);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  return path;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace sound_test
