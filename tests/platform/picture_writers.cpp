// Encoders and file helpers for the platform tests.
#include "picture_writers.h"

#include <spng.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

// Copies the four channel bytes into the word in memory order, so they sit R, G, B, A at rising
// addresses on any host; the numeric value of the result depends on the host byte order.
uint32_t Rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  uint32_t pixel;
  const uint8_t bytes[4] = {r, g, b, a};
  std::memcpy(&pixel, bytes, 4);
  return pixel;
}

// Channels wrap modulo 256 through the uint8_t casts. For x = 7, red 280 is stored as 24, and blue
// 200 - 10x - 10y wraps once x + y passes 20. Alpha is 0 where x + y is a multiple of 3, as at
// (0,0), (1,2) and (3,0), and 255 elsewhere.
TTestPicture GradientPicture(int width, int height) {
  TTestPicture picture{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.Pixels.push_back(Rgba(static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 40),
                                    static_cast<uint8_t>(200 - x * 10 - y * 10), (x + y) % 3 == 0 ? 0 : 255));
  return picture;
}

std::vector<uint8_t> EncodePng(const TTestPicture& picture) {
  spng_ctx* context = spng_ctx_new(SPNG_CTX_ENCODER);
  // The encoder keeps its output in its own buffer, fetched after encoding. The header says 8-bit
  // RGBA, matching the four in-memory bytes of each pixel, so Pixels.size() * 4 is the image
  // length in bytes.
  spng_set_option(context, SPNG_ENCODE_TO_BUFFER, 1);
  spng_ihdr header{};
  header.width = static_cast<uint32_t>(picture.Width);
  header.height = static_cast<uint32_t>(picture.Height);
  header.bit_depth = 8;
  header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  spng_set_ihdr(context, &header);
  int error = spng_encode_image(context, picture.Pixels.data(), picture.Pixels.size() * 4, SPNG_FMT_PNG,
                                SPNG_ENCODE_FINALIZE);
  size_t size = 0;
  // The buffer is only fetched when encoding succeeded. A null buffer from either step turns into
  // the exception below, which is thrown after the context is freed. The caller owns the fetched
  // buffer and releases it with std::free once it is copied.
  void* buffer = error ? nullptr : spng_get_png_buffer(context, &size, &error);
  spng_ctx_free(context);
  if (!buffer) throw std::runtime_error("PNG encoding failed");
  std::vector<uint8_t> bytes(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
  std::free(buffer);
  return bytes;
}

std::vector<uint8_t> EncodeJpeg(const TTestPicture& picture, int quality) {
  tjhandle handle = tjInitCompress();
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // A pitch of 0 lets TurboJPEG derive the row length from the width and pixel format. TJPF_RGBA
  // reads the same R, G, B, A byte order that Rgba writes, and JPEG keeps no alpha. 4:4:4 sampling
  // with the accurate DCT keeps colour at full resolution.
  const int result = tjCompress2(handle, reinterpret_cast<const unsigned char*>(picture.Pixels.data()),
                                 picture.Width, 0, picture.Height, TJPF_RGBA, &buffer, &size, TJSAMP_444, quality,
                                 TJFLAG_ACCURATEDCT);
  std::vector<uint8_t> bytes;
  // The bytes are copied only on success, but tjFree runs on the buffer either way. An empty
  // result is reported as a failure after the handle is destroyed.
  if (result == 0) bytes.assign(buffer, buffer + size);
  tjFree(buffer);
  tjDestroy(handle);
  if (bytes.empty()) throw std::runtime_error("JPEG encoding failed");
  return bytes;
}

std::vector<uint8_t> EncodeTga(const TTestPicture& picture, bool bottomUp) {
  // The 18-byte header is zero except for the image type, the sizes and the pixel layout. Width
  // and height are stored low byte first in two bytes each, so sizes above 65535 lose their high
  // bits.
  std::vector<uint8_t> bytes(18, 0);
  bytes[2] = 2;  // uncompressed true colour
  bytes[12] = static_cast<uint8_t>(picture.Width);
  bytes[13] = static_cast<uint8_t>(picture.Width >> 8);
  bytes[14] = static_cast<uint8_t>(picture.Height);
  bytes[15] = static_cast<uint8_t>(picture.Height >> 8);
  bytes[16] = 32;
  bytes[17] = bottomUp ? 0x08 : 0x28;  // 8 alpha bits; bit 5 set: top row first
  for (int row = 0; row < picture.Height; ++row) {
    // With bottomUp the last picture row goes out first: for height 3, y takes 2, 1, 0.
    const int y = bottomUp ? picture.Height - 1 - row : row;
    for (int x = 0; x < picture.Width; ++x) {
      uint8_t rgba[4];
      // The pixel is copied out byte by byte so the channels are read in memory order whatever the
      // host byte order.
      std::memcpy(rgba, &picture.Pixels[static_cast<size_t>(y) * picture.Width + x], 4);
      bytes.insert(bytes.end(), {rgba[2], rgba[1], rgba[0], rgba[3]});  // stored B, G, R, A
    }
  }
  return bytes;
}

void WriteBytes(const std::string& fileName, const std::vector<uint8_t>& bytes) {
  std::ofstream out(fileName, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that fails to open leaves the stream failed, so this one check after the write covers
  // both open and write errors.
  if (!out) throw std::runtime_error("cannot write " + fileName);
}

// A missing or unreadable file yields an empty vector, not an exception.
std::vector<uint8_t> ReadBytes(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Binary mode keeps line endings as stored, so "\r\n" reads back unchanged.
std::string ReadText(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
