// The atlas builder run as the build runs it: deterministic output, packing with extruded padding,
// both ways of storing the page, and refusal of faulty manifests.
#include "content_paths.h"

#include "support/picture_fixture.h"
#include "support/temp_dir.h"

#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlStream.h"
#include "platform/bsl_textures.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each test gets its own temporary folder, and Run and WriteText write only there, so tests share
// no files.
class AtlasBuilder : public ::testing::Test {
 protected:
  TTempDir Dir;

  // Runs the tool; its error output is kept in Errors.
  int Run(const std::string& arguments) {
    // Every path is wrapped in single quotes for the shell, and the tool's standard error goes to
    // errors.txt in the folder.
    const std::string command = "'" + kAtlasBuilder + "' " + arguments + " 2> '" + Dir.Path("errors.txt") + "'";
    const int status = std::system(command.c_str());
    std::ifstream errors(Dir.Path("errors.txt"));
    std::stringstream text;
    text << errors.rdbuf();
    Errors = text.str();
    // This is the tool's exit code when it exited normally. Otherwise it is -1, which matches none
    // of the codes the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The stream is a temporary, so the file is closed and flushed before the statement ends and the
  // tool can read it.
  void WriteText(const std::string& name, const std::string& text) { std::ofstream(Dir.Path(name)) << text; }

  // Replaced on each Run, so it holds only the last run's messages.
  std::string Errors;
};

std::vector<uint8_t> Bytes(const std::string& fileName) { return JWLLoadFile(fileName); }

TEST_F(AtlasBuilder, SameSourcesGiveTheSameBytes) {
  for (const std::string& folder : {"one", "two"}) {
    std::filesystem::create_directory(Dir.Path(folder));
    // The same two builds, one embedded atlas and one sheet, run into two folders so that their
    // bytes can be compared.
    ASSERT_EQ(Run("--embed '" + kBoardContent + "gameobjects.atlas' '" + Dir.Path(folder) + "/gameobjects.jwlimg'"), 0)
        << Errors;
    ASSERT_EQ(Run("'" + kBoardContent + "particles.sheet' '" + Dir.Path(folder) + "/particles.png'"), 0) << Errors;
  }
  for (const std::string& file : {"gameobjects.jwlimg", "particles.png"}) {
    SCOPED_TRACE(file);
    const std::vector<uint8_t> first = Bytes(Dir.Path("one/" + file));
    EXPECT_EQ(first, Bytes(Dir.Path("two/" + file)));
    EXPECT_EQ(first, Bytes(kDataFolder + "images/" + file));  // and the same as the build's own
  }
}

// Three small sources with distinct edges: a 3 x 2 picture, a region of it, and one scaled up.
class AtlasPacking : public AtlasBuilder {
 protected:
  void SetUp() override {
    picture_fixture::WritePng(Dir.Path("a.png"), kSource);
    // Three patterns from one source: the whole 3 x 2 picture, its right column (1 wide, 2 tall,
    // from x 2, y 0) with its own pivot, and the picture drawn at 6 x 4.
    WriteText("test.atlas",
              "# test atlas\n"
              "atlas packed\n"
              "a.png whole\n"
              "a.png corner from=2,0,1,2 pivot=0,1\n"
              "a.png big size=6x4\n");
  }

  // Alpha sits in the top byte. Six distinct opaque colours let each padding pixel be traced to
  // the edge pixel it copies.
  static constexpr uint32_t R = 0xFF0000FF, G = 0xFF00FF00, B = 0xFFFF0000, W = 0xFFFFFFFF, K = 0xFF000000,
                            Y = 0xFF00FFFF;
  // Rows R G B over W K Y.
  const picture_fixture::TPicture kSource{3, 2, {R, G, B, W, K, Y}};
};

TEST_F(AtlasPacking, PatternsKeepTheirPixelsAndRepeatTheirEdgesIntoThePadding) {
  // Without --embed the page is kept outside the .jwlimg, hence ExternalTexture.
  ASSERT_EQ(Run("'" + Dir.Path("test.atlas") + "' '" + Dir.Path("packed.jwlimg") + "'"), 0) << Errors;
  TJWLImageList list;
  TJWLImage& image = list.LoadImage(Dir.Path("packed.jwlimg"));
  EXPECT_TRUE(image.ExternalTexture);
  EXPECT_EQ(image.Name(), "packed");
  ASSERT_EQ(image.Patterns.Count(), 3);
  const std::vector<uint32_t> page = tex_GetData(image.Texture());
  auto at = [&](int x, int y) { return page[static_cast<size_t>(y) * image.Width + x]; };

  const TJWLPattern whole = image.Patterns.Items(0), corner = image.Patterns.Items(1), big = image.Patterns.Items(2);
  EXPECT_EQ(whole.Name, "whole");
  // With no pivot option, whole's pivot is expected at 1,1, the integer halves of 3 and 2.
  EXPECT_EQ((std::vector<int>{whole.Width, whole.Height, whole.Pivot.X, whole.Pivot.Y}), (std::vector<int>{3, 2, 1, 1}));
  EXPECT_EQ((std::vector<int>{corner.Width, corner.Height, corner.Pivot.X, corner.Pivot.Y}),
            (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ((std::vector<int>{big.Width, big.Height}), (std::vector<int>{6, 4}));

  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(at(whole.X + x, whole.Y + y), kSource.Pixels[y * 3 + x]);
  // The region starts at column 2, so its pixels are B above Y.
  EXPECT_EQ(at(corner.X, corner.Y), B);
  EXPECT_EQ(at(corner.X, corner.Y + 1), Y);
  // Two pixels of padding on every side repeat the nearest edge pixel.
  EXPECT_EQ(at(whole.X - 2, whole.Y - 2), R);
  // Tracing: X+4 is two past the last column (2) and Y-1 is one above row 0, so this is the
  // top-right pixel B. X+1, Y+3 is two below column 1's bottom pixel, K.
  EXPECT_EQ(at(whole.X + 4, whole.Y - 1), B);
  EXPECT_EQ(at(whole.X + 1, whole.Y + 3), K);
  EXPECT_EQ(at(corner.X - 2, corner.Y + 3), Y);
  EXPECT_EQ(at(big.X - 1, big.Y), at(big.X, big.Y));
  // For big, the pixel two past its bottom-right corner at X+5, Y+3 must equal that corner.
  EXPECT_EQ(at(big.X + 7, big.Y + 5), at(big.X + 5, big.Y + 3));

  // The padded rectangles do not overlap.
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j) {
      const TJWLPattern a = image.Patterns.Items(i), b = image.Patterns.Items(j);
      // Each rectangle is grown by the two-pixel padding on every side, and sharing an edge still
      // counts as apart.
      const bool apart = a.X + a.Width + 2 <= b.X - 2 || b.X + b.Width + 2 <= a.X - 2 ||
                         a.Y + a.Height + 2 <= b.Y - 2 || b.Y + b.Height + 2 <= a.Y - 2;
      EXPECT_TRUE(apart) << a.Name << " and " << b.Name;
    }
}

TEST_F(AtlasPacking, EmbeddedAndExternalPagesLoadAlike) {
  std::filesystem::create_directory(Dir.Path("in"));
  ASSERT_EQ(Run("'" + Dir.Path("test.atlas") + "' '" + Dir.Path("packed.jwlimg") + "'"), 0) << Errors;
  ASSERT_EQ(Run("--embed '" + Dir.Path("test.atlas") + "' '" + Dir.Path("in/packed.jwlimg") + "'"), 0) << Errors;
  // Embedding keeps the page inside the .jwlimg, so no .png is written next to it.
  EXPECT_FALSE(std::filesystem::exists(Dir.Path("in/packed.png")));
  TJWLImageList list;
  TJWLImage& external = list.LoadImage(Dir.Path("packed.jwlimg"));
  TJWLImage& embedded = list.LoadImage(Dir.Path("in/packed.jwlimg"));
  EXPECT_TRUE(external.ExternalTexture);
  EXPECT_FALSE(embedded.ExternalTexture);
  // Both ways must yield the same pixels and the same pattern positions.
  EXPECT_EQ(tex_GetData(external.Texture()), tex_GetData(embedded.Texture()));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(external.Patterns.Items(i).X, embedded.Patterns.Items(i).X);
    EXPECT_EQ(external.Patterns.Items(i).Y, embedded.Patterns.Items(i).Y);
  }
}

TEST_F(AtlasBuilder, FaultyManifestsAreRefusedWithTheirLine) {
  // A readable 1 x 1 source, and an SVG with only a viewBox, for the source errors below.
  picture_fixture::WritePng(Dir.Path("a.png"), {1, 1, {0xFFFFFFFF}});
  WriteText("picture.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 4 4\"/>");
  struct TCase {
    std::string Manifest, Message;
  };
  for (const TCase& c : {
           TCase{"", "empty manifest"},
           TCase{"atlas a\n", "no patterns"},
           TCase{"a.png one\n", ":1:1: the first line must be"},
           TCase{"atlas a\na.png one\na.png one\n", ":3:7: pattern \"one\" appears twice"},
           TCase{"atlas a\na.png one size=0x4\n", ":2:11: size out of range"},
           TCase{"atlas a\na.png one from=0,0,1\n", ":2:11: expected 4 numbers"},
           TCase{"atlas a\na.png one pivot=1,x\n", ":2:11: bad number"},
           TCase{"atlas a\na.png one frame=2x2\n", ":2:11: unknown option \"frame\""},
           TCase{"atlas a\nmissing.png one\n", "cannot read"},
           TCase{"atlas a\npicture.svg one\n", "needs a width and a height"},
           TCase{"atlas a\na.txt one\n", "sources are .svg or .png"},
           TCase{"sheet s a.png size=3x2 frame=2x2\n", ":1:1: the sheet size is not a whole number of frames"},
           TCase{"sheet s a.png size=4x4 frame=2x2\na.png two\n", ":2:1: a sheet manifest holds one line"},
       }) {
    SCOPED_TRACE(c.Manifest);
    WriteText("bad.atlas", c.Manifest);
    // A bad manifest exits with 1 and leaves no output file behind.
    EXPECT_EQ(Run("'" + Dir.Path("bad.atlas") + "' '" + Dir.Path("out.jwlimg") + "'"), 1);
    EXPECT_NE(Errors.find(c.Message), std::string::npos) << Errors;
    EXPECT_FALSE(std::filesystem::exists(Dir.Path("out.jwlimg")));
  }
  // A wrong argument count exits with 2, a code set apart from manifest errors.
  EXPECT_EQ(Run("only-one-argument"), 2);
}

}  // namespace
