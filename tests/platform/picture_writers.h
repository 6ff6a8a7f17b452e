// Small pictures encoded by the tests themselves: PNG (libspng), JPEG (libturbojpeg) and TGA (by hand).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// RGBA pixels, bytes R, G, B, A in memory, top row first.
struct TTestPicture {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;
};

// A picture whose every pixel differs, with a few transparent ones, so mix-ups of rows, order or
// channels show.
TTestPicture GradientPicture(int width, int height);
uint32_t Rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

std::vector<uint8_t> EncodePng(const TTestPicture& picture);
std::vector<uint8_t> EncodeJpeg(const TTestPicture& picture, int quality = 100);
// Uncompressed 32-bit TGA; bottomUp stores the last row first (the format's default origin).
std::vector<uint8_t> EncodeTga(const TTestPicture& picture, bool bottomUp);

void WriteBytes(const std::string& fileName, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadBytes(const std::string& fileName);
std::string ReadText(const std::string& fileName);
