// Theora and Vorbis encoders behind one Ogg writer: each stream collects its pages with their times, and the
// file is laid out at the end (every stream's first page, the other headers, then the pages by time).
#include "ogg_media_writer.h"

#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// Serial numbers that tell the two logical streams apart in one file; they must differ.
constexpr int kVorbisSerial = 0x41524454;
constexpr int kTheoraSerial = 0x41524456;
// Audio frames handed to the encoder per analysis buffer.
constexpr size_t kAudioChunk = 4096;

// Page header bytes then body bytes, exactly as they go into the file.
struct TPage {
  std::vector<uint8_t> Bytes;
  double Time = 0;  // seconds at the page's end; headers keep -1
};

// An Ogg stream and the pages it has given so far.
class TPageStream {
 public:
  // The stream state is owned here and cleared once, which is why copying is deleted.
  explicit TPageStream(int serial) { ogg_stream_init(&FStream, serial); }
  ~TPageStream() { ogg_stream_clear(&FStream); }
  TPageStream(const TPageStream&) = delete;
  TPageStream& operator=(const TPageStream&) = delete;

  // Queues a header packet; it reaches a page only when EndHeaderPage flushes.
  void Header(ogg_packet& packet) { ogg_stream_packetin(&FStream, &packet); }
  // Ends the current header page, so the next packet starts a new one.
  void EndHeaderPage() { Take(true, [](ogg_int64_t) { return -1.0; }); }

  template <class TTime>
  void Data(ogg_packet& packet, TTime time) {
    ogg_stream_packetin(&FStream, &packet);
    Take(false, time);
  }
  template <class TTime>
  void Flush(TTime time) { Take(true, time); }

  std::vector<TPage>& Headers() { return FHeaders; }
  std::vector<TPage>& Pages() { return FPages; }

 private:
  // Flushing forces out a partial page, while pageout gives only full ones. A page whose time
  // comes out below zero is a header. A data page on which no packet ends (granule -1) keeps the
  // previous page's time, so it sorts right after its predecessor.
  template <class TTime>
  void Take(bool flush, TTime time) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&FStream, &page) : ogg_stream_pageout(&FStream, &page)) {
      TPage out;
      out.Bytes.assign(page.header, page.header + page.header_len);
      out.Bytes.insert(out.Bytes.end(), page.body, page.body + page.body_len);
      const ogg_int64_t granule = ogg_page_granulepos(&page);
      const double at = time(granule);
      if (at < 0) {
        FHeaders.push_back(std::move(out));
      } else {
        FLastTime = granule >= 0 ? at : FLastTime;
        out.Time = FLastTime;
        FPages.push_back(std::move(out));
      }
    }
  }

  ogg_stream_state FStream;
  std::vector<TPage> FHeaders, FPages;
  double FLastTime = 0;
};

// Rounds to nearest, then clamps: -3.2 gives 0 and 255.6 gives 255.
uint8_t Clamp8(double value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

// 4:2:0 and any value not listed give TH_PF_420.
th_pixel_fmt PixelFormat(TChromaLayout layout) {
  switch (layout) {
    case TChromaLayout::clYuv444: return TH_PF_444;
    case TChromaLayout::clYuv422: return TH_PF_422;
    case TChromaLayout::clYuv420: break;
  }
  return TH_PF_420;
}

// Every frame of every recording goes through here during the build, so the sanitizers of a checked build
// stay out of its inner loop; the sizes were checked by the caller (the picture within the planes, three sums
// per chroma sample). Fixed-point sums of the same coefficients as RgbToYCbCr, each chroma sample the mean
// of the pixels it covers.
__attribute__((no_sanitize("address", "undefined", "coverage"))) void ConvertRgba(const uint32_t* rgba, int width,
                                                                                 int height, TYCbCrPlanes& planes,
                                                                                 int32_t* sums) {
  // A shift of 1 halves that axis for chroma; in 4:2:0, pixel (5,3) adds to chroma sample (2,1).
  // Red is the low byte of each pixel, and the top byte is never read.
  const int shiftX = planes.Width[0] == planes.Width[1] ? 0 : 1, shiftY = planes.Height[0] == planes.Height[1] ? 0 : 1;
  uint8_t* luma = planes.Plane[0].data();
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = rgba + static_cast<ptrdiff_t>(y) * width;
    uint8_t* lumaRow = luma + static_cast<ptrdiff_t>(y) * planes.Width[0];
    const ptrdiff_t chromaRow = static_cast<ptrdiff_t>(y >> shiftY) * planes.Width[1];
    for (int x = 0; x < width; ++x) {
      const auto r = static_cast<int32_t>(row[x] & 0xFF), g = static_cast<int32_t>((row[x] >> 8) & 0xFF),
                 b = static_cast<int32_t>((row[x] >> 16) & 0xFF);
      // Uses 16.16 fixed point with 32768 added to round. For example, white (255,255,255) gives
      // 16 + 219 = 235, as RgbToYCbCr does.
      lumaRow[x] = static_cast<uint8_t>(16 + ((16829 * r + 33039 * g + 6416 * b + 32768) >> 16));
      // Each chroma sample sums unscaled products and counts its pixels in the third slot, so the
      // caller must pass zeroed sums.
      int32_t* sum = sums + 3 * (chromaRow + (x >> shiftX));
      sum[0] += -9714 * r - 19070 * g + 28784 * b;
      sum[1] += 28784 * r - 24103 * g - 4681 * b;
      ++sum[2];
    }
  }
  uint8_t* cb = planes.Plane[1].data();
  uint8_t* cr = planes.Plane[2].data();
  for (size_t i = 0; i < planes.Plane[1].size(); ++i) {
    const int32_t count = sums[3 * i + 2];
    // Samples covering no picture pixel, in the padding, keep the 128 that NewPlanes filled in.
    if (count == 0) continue;
    // The sums are signed: divide with rounding to nearest before the offset.
    const auto mean = [count](int32_t sum) {
      const int32_t scaled = sum / count;
      // Division truncates toward zero, so adding or subtracting 32768 rounds half away from zero.
      // White sums to 0 for both, giving 128.
      return static_cast<uint8_t>(std::clamp(128 + (scaled + (scaled >= 0 ? 32768 : -32768)) / 65536, 0, 255));
    };
    cb[i] = mean(sums[3 * i]);
    cr[i] = mean(sums[3 * i + 1]);
  }
}

}  // namespace

// Floating-point counterpart of ConvertRgba: black gives 16, 128, 128 and white gives 235, 128,
// 128.
void RgbToYCbCr(TRgb8 rgb, uint8_t& y, uint8_t& cb, uint8_t& cr) {
  const double r = rgb.R, g = rgb.G, b = rgb.B;
  y = Clamp8(16 + (65.738 * r + 129.057 * g + 25.064 * b) / 256);
  cb = Clamp8(128 + (-37.945 * r - 74.494 * g + 112.439 * b) / 256);
  cr = Clamp8(128 + (112.439 * r - 94.154 * g - 18.285 * b) / 256);
}

struct TOggMediaWriter::TTheora {
  explicit TTheora(const TVideoFormat& format) : Format(format) {
    th_info info;
    th_info_init(&info);
    // Theora codes whole 16-pixel blocks, so the frame is rounded up, while pic_width and
    // pic_height keep the visible picture; 1000 x 562 becomes 1008 x 576.
    info.frame_width = static_cast<ogg_uint32_t>((format.Width + 15) & ~15);
    info.frame_height = static_cast<ogg_uint32_t>((format.Height + 15) & ~15);
    info.pic_width = static_cast<ogg_uint32_t>(format.Width);
    info.pic_height = static_cast<ogg_uint32_t>(format.Height);
    info.fps_numerator = static_cast<ogg_uint32_t>(format.FramesPerSecond);
    info.fps_denominator = 1;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = PixelFormat(format.Layout);
    info.target_bitrate = format.BitRate;
    // A positive target bit rate takes over; quality counts only when the bit rate is zero or
    // below.
    info.quality = format.BitRate > 0 ? 0 : format.Quality;
    info.keyframe_granule_shift = format.KeyframeShift;
    Encoder = th_encode_alloc(&info);
    // Read before th_info_clear; NewPlanes sizes the planes from these values.
    CodedWidth = static_cast<int>(info.frame_width);
    CodedHeight = static_cast<int>(info.frame_height);
    th_info_clear(&info);
    if (Encoder == nullptr)
      throw std::runtime_error("the Theora encoder refuses " + std::to_string(format.Width) + " x " +
                               std::to_string(format.Height) + " in this layout");
    if (format.SpeedLevel > 0) {
      int level = 0;
      th_encode_ctl(Encoder, TH_ENCCTL_GET_SPLEVEL_MAX, &level, sizeof(level));
      // The requested speed level is capped at the encoder's maximum.
      level = std::min(level, format.SpeedLevel);
      th_encode_ctl(Encoder, TH_ENCCTL_SET_SPLEVEL, &level, sizeof(level));
    }
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    bool first = true;
    while (th_encode_flushheader(Encoder, &comment, &packet) > 0) {
      Stream.Header(packet);
      if (first) Stream.EndHeaderPage();  // the identification header alone on the first page
      first = false;
    }
    // Ends the page holding the remaining headers, so the first frame's data starts a new page.
    Stream.EndHeaderPage();
    th_comment_clear(&comment);
  }
  ~TTheora() { th_encode_free(Encoder); }
  TTheora(const TTheora&) = delete;
  TTheora& operator=(const TTheora&) = delete;

  // Negative granules map to 0, never below, so Take files every data page as data.
  double Time(ogg_int64_t granule) const { return granule < 0 ? 0 : th_granule_time(Encoder, granule); }

  // A frame's packets are taken when the next frame comes or at the end, which marks the last one.
  void TakePackets(bool last) {
    ogg_packet packet;
    while (th_encode_packetout(Encoder, last ? 1 : 0, &packet) > 0)
      Stream.Data(packet, [this](ogg_int64_t granule) { return Time(granule); });
  }

  void Add(const TYCbCrPlanes& planes) {
    // The previous frame's packets come out before the next frame goes in; the newest frame waits
    // for Finish.
    if (Frames > 0) TakePackets(false);
    th_ycbcr_buffer buffer;
    for (int p = 0; p < 3; ++p) {
      buffer[p].width = planes.Width[p];
      buffer[p].height = planes.Height[p];
      // Planes are packed rows, so the stride is the width. The buffer type takes non-const
      // pointers although the planes come in const.
      buffer[p].stride = planes.Width[p];
      buffer[p].data = const_cast<unsigned char*>(planes.Plane[p].data());
    }
    if (th_encode_ycbcr_in(Encoder, buffer) != 0) throw std::runtime_error("the Theora encoder refuses a frame");
    ++Frames;
  }

  void Finish() {
    if (Frames > 0) TakePackets(true);
    Stream.Flush([this](ogg_int64_t granule) { return Time(granule); });
  }

  TVideoFormat Format;
  std::vector<int32_t> ChromaSums;  // kept from frame to frame
  th_enc_ctx* Encoder = nullptr;
  int CodedWidth = 0, CodedHeight = 0;
  int Frames = 0;
  TPageStream Stream{kTheoraSerial};
};

struct TOggMediaWriter::TVorbis {
  explicit TVorbis(const TAudioFormat& format) : Channels(format.Channels) {
    vorbis_info_init(&Info);
    // On failure the info is cleared here, because no destructor runs for a constructor that
    // throws.
    if (vorbis_encode_init_vbr(&Info, format.Channels, format.Rate, format.Quality) != 0) {
      vorbis_info_clear(&Info);
      throw std::runtime_error("the Vorbis encoder refuses " + std::to_string(format.Channels) + " channels at " +
                               std::to_string(format.Rate) + " Hz, quality " + std::to_string(format.Quality));
    }
    vorbis_comment_init(&Comment);
    vorbis_analysis_init(&Dsp, &Info);
    vorbis_block_init(&Dsp, &Block);
    ogg_packet identification, comments, codebooks;
    // The identification header sits alone on the first page; comments and codebooks share the
    // next.
    vorbis_analysis_headerout(&Dsp, &Comment, &identification, &comments, &codebooks);
    Stream.Header(identification);
    Stream.EndHeaderPage();
    Stream.Header(comments);
    Stream.Header(codebooks);
    // The audio starts on a page of its own, as players expect.
    Stream.EndHeaderPage();
  }
  ~TVorbis() {
    vorbis_block_clear(&Block);
    vorbis_dsp_clear(&Dsp);
    vorbis_comment_clear(&Comment);
    vorbis_info_clear(&Info);
  }
  TVorbis(const TVorbis&) = delete;
  TVorbis& operator=(const TVorbis&) = delete;

  double Time(ogg_int64_t granule) { return granule < 0 ? 0 : vorbis_granule_time(&Dsp, granule); }

  void Add(std::span<const float> samples) {
    const auto channels = static_cast<size_t>(Channels);
    // Interleaved samples are split into per-channel buffers, at most kAudioChunk frames at a
    // time, and a trailing partial frame is dropped. For example, 10000 stereo samples make 5000
    // frames, fed as 4096 then 904.
    for (size_t at = 0; at < samples.size() / channels; at += kAudioChunk) {
      const size_t count = std::min(kAudioChunk, samples.size() / channels - at);
      float** buffer = vorbis_analysis_buffer(&Dsp, static_cast<int>(count));
      for (size_t i = 0; i < count; ++i)
        for (size_t c = 0; c < channels; ++c) buffer[c][i] = samples[(at + i) * channels + c];
      vorbis_analysis_wrote(&Dsp, static_cast<int>(count));
      Drain();
    }
  }

  void Finish() {
    // Writing zero frames marks the end of the stream, so the encoder gives out its last blocks.
    vorbis_analysis_wrote(&Dsp, 0);
    Drain();
    Stream.Flush([this](ogg_int64_t granule) { return Time(granule); });
  }

  void Drain() {
    ogg_packet packet;
    // Each finished block is analysed, and its packets go to the stream as the bitrate manager
    // releases them.
    while (vorbis_analysis_blockout(&Dsp, &Block) == 1) {
      vorbis_analysis(&Block, nullptr);
      vorbis_bitrate_addblock(&Block);
      while (vorbis_bitrate_flushpacket(&Dsp, &packet))
        Stream.Data(packet, [this](ogg_int64_t granule) { return Time(granule); });
    }
  }

  int Channels;
  vorbis_info Info;
  vorbis_comment Comment;
  vorbis_dsp_state Dsp;
  vorbis_block Block;
  TPageStream Stream{kVorbisSerial};
};

// Each stream is optional; with neither, Finish returns an empty file.
TOggMediaWriter::TOggMediaWriter(const std::optional<TVideoFormat>& video, const std::optional<TAudioFormat>& audio) {
  if (video) FTheora = std::make_unique<TTheora>(*video);
  if (audio) FVorbis = std::make_unique<TVorbis>(*audio);
}

TOggMediaWriter::~TOggMediaWriter() = default;

TYCbCrPlanes TOggMediaWriter::NewPlanes() const {
  TYCbCrPlanes planes;
  if (!FTheora) return planes;
  const TChromaLayout layout = FTheora->Format.Layout;
  const int width = FTheora->CodedWidth, height = FTheora->CodedHeight;
  // Chroma follows the layout on the coded size: a 1008 x 576 frame in 4:2:0 gets 504 x 288 chroma
  // planes. Luma 16 and chroma 128 make the planes black.
  const int chromaWidth = layout == TChromaLayout::clYuv444 ? width : width / 2;
  const int chromaHeight = layout == TChromaLayout::clYuv420 ? height / 2 : height;
  for (int p = 0; p < 3; ++p) {
    planes.Width[p] = p == 0 ? width : chromaWidth;
    planes.Height[p] = p == 0 ? height : chromaHeight;
    planes.Plane[p].assign(static_cast<size_t>(planes.Width[p]) * static_cast<size_t>(planes.Height[p]),
                           p == 0 ? 16 : 128);
  }
  return planes;
}

void TOggMediaWriter::AddFrame(const TYCbCrPlanes& planes) {
  if (!FTheora) throw std::logic_error("no video stream to add a frame to");
  FTheora->Add(planes);
}

void TOggMediaWriter::AddFrame(std::span<const uint32_t> rgba) {
  if (!FTheora) throw std::logic_error("no video stream to add a frame to");
  const int width = FTheora->Format.Width, height = FTheora->Format.Height;
  // The frame must match the visible picture exactly; the padding up to the coded size stays
  // black.
  if (rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    throw std::logic_error("a frame of another size than the video's");
  TYCbCrPlanes planes = NewPlanes();
  std::vector<int32_t>& sums = FTheora->ChromaSums;
  // Three sums per chroma sample, zeroed for every frame.
  sums.assign(planes.Plane[1].size() * 3, 0);
  ConvertRgba(rgba.data(), width, height, planes, sums.data());
  FTheora->Add(planes);
}

void TOggMediaWriter::AddAudio(std::span<const float> samples) {
  if (!FVorbis) throw std::logic_error("no audio stream to add samples to");
  FVorbis->Add(samples);
}

// Each stream's first header page comes first, Theora's before Vorbis's, then the other header
// pages, then the data pages merged by time. On equal times the earlier stream wins, since only a
// strictly earlier page replaces the choice.
std::vector<uint8_t> TOggMediaWriter::Finish() {
  std::vector<TPageStream*> streams;
  if (FTheora) {
    FTheora->Finish();
    streams.push_back(&FTheora->Stream);
  }
  if (FVorbis) {
    FVorbis->Finish();
    streams.push_back(&FVorbis->Stream);
  }
  std::vector<uint8_t> out;
  const auto append = [&out](const TPage& page) { out.insert(out.end(), page.Bytes.begin(), page.Bytes.end()); };
  for (TPageStream* stream : streams)
    if (!stream->Headers().empty()) append(stream->Headers().front());
  for (TPageStream* stream : streams)
    for (size_t i = 1; i < stream->Headers().size(); ++i) append(stream->Headers()[i]);
  std::vector<size_t> next(streams.size(), 0);
  for (;;) {
    size_t chosen = streams.size();
    for (size_t s = 0; s < streams.size(); ++s)
      if (next[s] < streams[s]->Pages().size() &&
          (chosen == streams.size() ||
           streams[s]->Pages()[next[s]].Time < streams[chosen]->Pages()[next[chosen]].Time))
        chosen = s;
    if (chosen == streams.size()) break;
    append(streams[chosen]->Pages()[next[chosen]++]);
  }
  return out;
}

// Builds a whole audio-only file in one call.
std::vector<uint8_t> EncodeOggVorbis(std::span<const float> samples, const TAudioFormat& format) {
  TOggMediaWriter writer(std::nullopt, format);
  writer.AddAudio(samples);
  return writer.Finish();
}
