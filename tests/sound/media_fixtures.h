// Test media made on the spot: sine waves in Ogg Vorbis, coloured frames in Ogg Theora, temp folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sound_test {

struct TSine {
  double Seconds = 0.5;
  int Rate = 22050;
  int Channels = 1;
  double Frequency = 440;
  float Amplitude = 0.5f;
};

std::vector<uint8_t> EncodeSineOgg(const TSine& sine);

struct TRGB {
  uint8_t R = 0, G = 0, B = 0;
};

enum class TLayout { Yuv420, Yuv422, Yuv444 };

struct TVideo {
  int Width = 48;
  int Height = 32;
  int FramesPerSecond = 10;
  TLayout Layout = TLayout::Yuv420;
  std::vector<TRGB> Frames;  // one flat colour per frame
};

// Empty when the encoder refuses the layout.
std::vector<uint8_t> EncodeColourVideo(const TVideo& video);

// Video-range BT.601, the conversion the decoder undoes.
void RGBToYCbCr(const TRGB& rgb, uint8_t& y, uint8_t& cb, uint8_t& cr);

// A fresh folder under the system's temporary folder, removed with the object.
class TTempFolder {
 public:
  TTempFolder();
  ~TTempFolder();
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  std::string Path(const std::string& name) const { return (FPath / name).string(); }
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const;

 private:
  std::filesystem::path FPath;
};

std::string ReadText(const std::string& path);

}  // namespace sound_test
