// Engine fonts from files: load failures and their log lines, page files, and the quads text draws.
#include "loop_fixture.h"

#include "platform/bsl_log.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_text.h"
#include "platform/bsl_textures.h"
#include "platform/bsl_window.h"

#include "bfi_fixture.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// An open failure is silent here; it shows up later as a failed load.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

// An uncompressed 32-bit TGA, top row first, every pixel white.
std::vector<uint8_t> WhiteTga(int size) {
  // Image type 2 sits at byte 2. The two zero 16-bit fields are the x and y origin, followed by
  // width, height, 32 bits per pixel and descriptor 0x28, which means 8 alpha bits with the top
  // row first.
  bfi_fixture::TBytes out;
  for (uint8_t b : {0, 0, 2, 0, 0, 0, 0, 0}) out.Put<uint8_t>(b);
  out.Put<uint16_t>(0);
  out.Put<uint16_t>(0);
  out.Put<uint16_t>(static_cast<uint16_t>(size));
  out.Put<uint16_t>(static_cast<uint16_t>(size));
  out.Put<uint8_t>(32);
  out.Put<uint8_t>(0x28);
  for (int i = 0; i < size * size; ++i) out.Put<uint32_t>(0xFFFFFFFF);
  return out.Data;
}

std::string ReadText(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class EngineFont : public loop_fixture::HeadlessLoop {
 protected:
  // The engine starts headless at 800 x 600, and logging then goes to the temporary folder, so
  // load failures below end up in log.txt.
  void SetUp() override {
    HeadlessLoop::SetUp();
    scr_SetOptions(800, 600, 0, false, false);
    ASSERT_TRUE(bsl_Start());
    log_Init(Dir.Path("log.txt"));
  }
  void TearDown() override {
    // Deletes the font loaded last before the log closes.
    font_Del(Font);
    log_Close();
    HeadlessLoop::TearDown();
  }

  // Writes the font description and the listed page files next to it, then loads it.
  bslTFont* Load(const bfi_fixture::TFontRecord& record, const std::vector<std::string>& pageFiles) {
    WriteFile(Dir.Path("font.bfi"), bfi_fixture::Build(record));
    // Each listed page is an 8 x 8 white TGA.
    for (const std::string& page : pageFiles) WriteFile(Dir.Path(page), WhiteTga(8));
    Font = font_LoadFromFile(Dir.Path("font.bfi"));
    return Font;
  }

  static std::vector<bsl::TVertex2D> DrawnVertices() {
    // Flushing first moves the batched quads into the headless draw-call list. Vertices from all
    // calls are joined in call order.
    batch2d_Flush();
    std::vector<bsl::TVertex2D> vertices;
    for (const auto& call : bsl::headless::DrawCalls())
      vertices.insert(vertices.end(), call.Vertices.begin(), call.Vertices.end());
    return vertices;
  }

  TTempDir Dir;
  bslTFont* Font = nullptr;
};

TEST_F(EngineFont, MissingFileAndWrongIdentYieldNoFontAndAreLogged) {
  EXPECT_EQ(font_LoadFromFile(Dir.Path("absent.bfi")), nullptr);
  WriteFile(Dir.Path("bad.bfi"), bfi_fixture::Build(bfi_fixture::SampleFont(), "NOT_FONT_INFO"));
  EXPECT_EQ(font_LoadFromFile(Dir.Path("bad.bfi")), nullptr);
  const std::string log = ReadText(Dir.Path("log.txt"));
  // A missing file and a wrong ident log different messages, each after the "ms] " prefix and
  // ending in "\r\n".
  EXPECT_NE(log.find("ms] Cannot read \"" + Dir.Path("absent.bfi") + "\"\r\n"), std::string::npos);
  EXPECT_NE(log.find("ms] Unable to load font: \"" + Dir.Path("bad.bfi") + "\"\r\n"), std::string::npos);
}

TEST_F(EngineFont, DrawsOneQuadPerGlyphWithTexCoordsColourAndAlpha) {
  ASSERT_NE(Load(bfi_fixture::SampleFont(), {"font-page0.tga"}), nullptr);
  EXPECT_EQ(font_MaxHeight(Font), 20);
  bsl::headless::ClearDrawCalls();
  // Scale 1, step 0, alpha 200: two glyphs give eight vertices, four per quad, with "A" first.
  text_DrawEx(Font, 100, 50, 1, 0, "AB", 200, 0x112233);
  const auto vertices = DrawnVertices();
  ASSERT_EQ(vertices.size(), 8u);
  // "A": left 100, top 50, right 114, bottom 68 (the window is the design space here).
  EXPECT_FLOAT_EQ(vertices[0].X, 100);
  EXPECT_FLOAT_EQ(vertices[0].Y, 50);
  EXPECT_FLOAT_EQ(vertices[2].X, 114);
  EXPECT_FLOAT_EQ(vertices[2].Y, 68);
  EXPECT_FLOAT_EQ(vertices[1].U, 0.5f);
  EXPECT_FLOAT_EQ(vertices[6].U, 1.0f);  // "B" bottom right
  // Red goes in the low byte and alpha in the high byte: 0x11 | 0x2200 | 0x330000 | 0xC8000000 =
  // 0xC8332211.
  const uint32_t packed = 0x11 | (0x22 << 8) | (0x33 << 16) | (200u << 24);
  for (const auto& vertex : vertices) EXPECT_EQ(vertex.Color, packed);
}

TEST_F(EngineFont, CornerColoursComeFromTheVertexColourSetting) {
  ASSERT_NE(Load(bfi_fixture::SampleFont(), {"font-page0.tga"}), nullptr);
  // With TEXT_FX_VCA each corner takes its colour and alpha from this setting instead of the white
  // and 255 passed to the draw. Corner 2 gets blue at alpha 128, which packs as 0x80FF0000.
  fx2d_SetVCA(0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 255, 255, 128, 128);
  bsl::headless::ClearDrawCalls();
  text_DrawEx(Font, 0, 0, 1, 0, "A", 255, 0xFFFFFF, TEXT_FX_VCA);
  const auto vertices = DrawnVertices();
  ASSERT_EQ(vertices.size(), 4u);
  EXPECT_EQ(vertices[0].Color, 0xFF0000FFu);  // red, opaque
  EXPECT_EQ(vertices[1].Color, 0xFF00FF00u);  // green
  EXPECT_EQ(vertices[2].Color, 0x80FF0000u);  // blue, half alpha
  // Puts the corners back to opaque white, since the setting outlasts the draw.
  fx2d_SetVCA(0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 255, 255, 255, 255);
}

TEST_F(EngineFont, PageFilesAreTriedAsJpgThenTgaThenPng) {
  // A broken PNG beside a good TGA: the TGA is found first and gives a real texture.
  WriteFile(Dir.Path("font-page0.png"), {1, 2, 3});
  ASSERT_NE(Load(bfi_fixture::SampleFont(), {"font-page0.tga"}), nullptr);
  bsl::headless::ClearDrawCalls();
  text_Draw(Font, 0, 0, "A");
  batch2d_Flush();
  ASSERT_FALSE(bsl::headless::DrawCalls().empty());
  EXPECT_NE(bsl::headless::DrawCalls()[0].State.Texture, tex_Default()->ID);
}

TEST_F(EngineFont, AFontWithAMissingOrUndecodablePageDrawsNothing) {
  // "B" lives on the second page, which has no file, or one that is not a picture (it would draw as the
  // white default texture).
  for (const bool undecodable : {false, true}) {
    SCOPED_TRACE(undecodable ? "undecodable page" : "missing page");
    // Each pass deletes the previous font and the page-1 file, so the two cases do not share
    // files.
    font_Del(Font);
    std::filesystem::remove(Dir.Path("font-page1.png"));
    if (undecodable) WriteFile(Dir.Path("font-page1.png"), {1, 2, 3});
    auto record = bfi_fixture::SampleFont();
    record.Pages = 2;
    record.Glyphs[1].Page = 1;
    ASSERT_NE(Load(record, {"font-page0.tga"}), nullptr);
    bsl::headless::ClearDrawCalls();
    // Only "A" is drawn, and its page 0 is valid, yet nothing appears: one bad page stops the
    // whole font from drawing.
    text_DrawEx(Font, 0, 0, 1, 0, "A", 255, 0xFFFFFF);
    EXPECT_TRUE(DrawnVertices().empty());
    // 20 is the advance of "A" (11) plus that of "B" (9).
    EXPECT_FLOAT_EQ(text_GetWidth(Font, "AB"), 20);  // measuring still works
  }
}

TEST_F(EngineFont, TypingLengthDrawsThePrefixAndStoresWhereItEnded) {
  ASSERT_NE(Load(bfi_fixture::SampleFont(), {"font-page0.tga"}), nullptr);
  bslTPoint2D end;
  // Limits drawing to four characters and asks for the pen's end point in end.
  textFx_SetLength(4, &end);
  bsl::headless::ClearDrawCalls();
  text_DrawInRectEx(Font, {10, 100, 45, 100}, 1, 0, "AB AB AB", 255, 0xFFFFFF, TEXT_FX_LENGTH);
  EXPECT_EQ(DrawnVertices().size(), 16u);  // A, B, space, A
  // 10 + 20 for "AB" + 5 for the space + 11 for "A" = 46.
  EXPECT_FLOAT_EQ(end.X, 46);
  EXPECT_FLOAT_EQ(end.Y, 100);

  bsl::headless::ClearDrawCalls();
  text_DrawInRectEx(Font, {10, 100, 45, 100}, 1, 0, "AB AB AB", 255, 0xFFFFFF, 0);  // no length flag: all
  // 7 quads of four vertices each; the space at the line break draws nothing.
  EXPECT_EQ(DrawnVertices().size(), 28u);
  // Switches the length limit off again, since the setting outlasts the call.
  textFx_SetLength(-1, nullptr);
}

TEST_F(EngineFont, NoFontMeasuresAndDrawsNothing) {
  // With a null font every measure is 0 and drawing adds no call.
  EXPECT_FLOAT_EQ(text_GetWidth(nullptr, "AB"), 0);
  EXPECT_FLOAT_EQ(text_GetHeight(nullptr, 100, "AB"), 0);
  EXPECT_EQ(font_MaxHeight(nullptr), 0);
  text_Draw(nullptr, 0, 0, "AB");
  EXPECT_TRUE(DrawnVertices().empty());
}

}  // namespace
