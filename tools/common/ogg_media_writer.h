// Ogg files in memory with one Theora video stream, one Vorbis audio stream, or both. Fixed stream serial
// numbers and fixed encoder settings give the same bytes for the same input on every run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

enum class TChromaLayout : uint8_t { clYuv420, clYuv422, clYuv444 };

struct TVideoFormat {
  int Width = 0;  // the picture; the coded frame is rounded up to whole 16 x 16 blocks
  int Height = 0;
  int FramesPerSecond = 25;
  TChromaLayout Layout = TChromaLayout::clYuv420;
  int Quality = 48;          // 0..63, used when BitRate is 0
  int BitRate = 0;           // bits per second; 0 codes at Quality
  int KeyframeShift = 6;     // a key frame at least every 2^shift frames
  int SpeedLevel = 0;        // 0 searches hardest; higher levels encode faster (up to the encoder's maximum)
};

struct TAudioFormat {
  int Rate = 22050;
  int Channels = 1;
  float Quality = 0.1f;  // Vorbis variable bit rate, -0.1 to 1
};

// One coded frame's three planes, Y' then Cb then Cr, each row after row without padding, at the coded size.
struct TYCbCrPlanes {
  std::vector<uint8_t> Plane[3];
  int Width[3] = {};
  int Height[3] = {};
};

struct TRgb8 {
  uint8_t R = 0, G = 0, B = 0;
};

// Video-range BT.601, the conversion the game's decoder undoes.
void RgbToYCbCr(TRgb8 rgb, uint8_t& y, uint8_t& cb, uint8_t& cr);

class TOggMediaWriter {
 public:
  // Throws std::runtime_error when an encoder refuses its format.
  TOggMediaWriter(const std::optional<TVideoFormat>& video, const std::optional<TAudioFormat>& audio);
  ~TOggMediaWriter();
  TOggMediaWriter(const TOggMediaWriter&) = delete;
  TOggMediaWriter& operator=(const TOggMediaWriter&) = delete;

  // Empty planes of the coded size and layout, to be filled by the caller.
  TYCbCrPlanes NewPlanes() const;
  void AddFrame(const TYCbCrPlanes& planes);
  // RGBA pixels (bytes R, G, B, A in memory) of the picture size, top row first.
  void AddFrame(std::span<const uint32_t> rgba);
  // Interleaved samples, -1 to 1.
  void AddAudio(std::span<const float> samples);
  // The whole file: every stream's headers first, then the pages in time order.
  std::vector<uint8_t> Finish();

 private:
  struct TTheora;
  struct TVorbis;
  std::unique_ptr<TTheora> FTheora;
  std::unique_ptr<TVorbis> FVorbis;
};

// Mono or interleaved PCM as an Ogg Vorbis file (one stream only).
std::vector<uint8_t> EncodeOggVorbis(std::span<const float> samples, const TAudioFormat& format);
