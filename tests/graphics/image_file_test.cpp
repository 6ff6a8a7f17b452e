// Atlas files (embedded and neighbouring pictures), plain pictures, Sparrow XML and their errors.
#include "engine/graphics/jwlImage.h"
#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlTextureBlock.h"
#include "platform/bsl_file.h"
#include "platform/bsl_log.h"
#include "platform/bsl_textures.h"

#include "support/jwl_error_of.h"
#include "support/picture_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

using picture_fixture::TPicture;

// Four distinct packed colours make pixel comparisons catch a swapped or flipped picture.
constexpr uint32_t kRed = 0xFF0000FF, kGreen = 0xFF00FF00, kBlue = 0xFFFF0000, kWhite = 0xFFFFFFFF;

// A 4 x 2 picture with no two neighbours alike; the other picture is 2 x 2, so loading the wrong
// source already shows in Width.
const TPicture kPicture{4, 2, {kRed, kGreen, kBlue, kWhite, kWhite, kBlue, kGreen, kRed}};
const TPicture kOtherPicture{2, 2, {kBlue, kBlue, kBlue, kBlue}};

void WriteText(const std::string& fileName, const std::string& text) { std::ofstream(fileName) << text; }

// An image with every kind of pattern and tag field set, on the test picture.
void FillAtlas(TJWLImage& image) {
  // SetName lowers the case, as the stream test below shows.
  image.SetName("Pieces");
  image.SetTexture(picture_fixture::LoadTexture(kPicture));
  TJWLPattern pattern;
  pattern.Name = "Token\u00e9";
  pattern.X = 1;
  pattern.Y = 0;
  pattern.Width = 2;
  pattern.Height = 2;
  // A negative pivot and the two flip flags check that signed and boolean fields survive.
  pattern.Pivot = {1, -3};
  pattern.Flip = true;
  image.Patterns.Add(pattern);
  image.Patterns.Add("button", 0, 1, 4, 1, 2, 0);
  // Ref gives write access to the second pattern after it was added.
  image.Patterns.Ref(1).Mirror = true;
  TJWLTag tag = JWLMakeTag("Anchor", 1, -5, 7, 45.5f);
  // Two flag bits and a fractional rotation exercise the tag's flags and float fields.
  tag.Flags = JWLTAG_FLAG_16 | JWLTAG_FLAG_1;
  image.Tags.Add(tag);
  image.Tags.Add(JWLMakeTag("Whole", -1, 3, 4, 0));
}

void ExpectSameTables(const TJWLImage& loaded, const TJWLImage& saved) {
  // Patterns and tags must match in count, in order and in every stored field, the pattern Hash
  // included.
  ASSERT_EQ(loaded.Patterns.Count(), saved.Patterns.Count());
  for (int i = 0; i < saved.Patterns.Count(); ++i) {
    const TJWLPattern a = loaded.Patterns.Items(i), b = saved.Patterns.Items(i);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Hash, b.Hash);
    EXPECT_EQ(a.X, b.X);
    EXPECT_EQ(a.Y, b.Y);
    EXPECT_EQ(a.Width, b.Width);
    EXPECT_EQ(a.Height, b.Height);
    EXPECT_EQ(a.Pivot.X, b.Pivot.X);
    EXPECT_EQ(a.Pivot.Y, b.Pivot.Y);
    EXPECT_EQ(a.Flip, b.Flip);
    EXPECT_EQ(a.Mirror, b.Mirror);
  }
  ASSERT_EQ(loaded.Tags.Count(), saved.Tags.Count());
  for (int i = 0; i < saved.Tags.Count(); ++i) {
    const TJWLTag& a = loaded.Tags.Items(i);
    const TJWLTag& b = saved.Tags.Items(i);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Pattern, b.Pattern);
    EXPECT_EQ(a.X, b.X);
    EXPECT_EQ(a.Y, b.Y);
    EXPECT_EQ(a.Rotation, b.Rotation);
    EXPECT_EQ(a.Flags, b.Flags);
  }
}

class TImageFileTest : public ::testing::Test {
 protected:
  TTempDir Dir;
};

TEST_F(TImageFileTest, AtlasWithEmbeddedPictureRoundTrips) {
  TJWLImage saved;
  FillAtlas(saved);
  const std::string fileName = Dir.Path("pieces.jwlimg");
  // tsEmbedded keeps the picture inside the atlas file, so no PNG may appear beside it.
  saved.SaveToFile(fileName, tsEmbedded);
  EXPECT_FALSE(file_Exists(Dir.Path("pieces.png")));

  TJWLImageList list;
  TJWLImage& loaded = list.LoadImage(fileName);
  EXPECT_FALSE(loaded.ExternalTexture);
  // Loaded through the list, the image is named after the file's stem in lower case.
  EXPECT_EQ(loaded.Name(), "pieces");
  EXPECT_EQ(loaded.FileName, fileName);
  EXPECT_EQ(loaded.Width, 4);
  EXPECT_EQ(loaded.Height, 2);
  ExpectSameTables(loaded, saved);
  EXPECT_EQ(tex_GetData(loaded.Texture()), kPicture.Pixels);

  // Read straight from the stream the name is the one saved.
  const std::vector<uint8_t> bytes = JWLLoadFile(fileName);
  TJWLReader reader(bytes);
  TJWLImage fromStream;
  fromStream.LoadFromStream(reader);
  EXPECT_EQ(fromStream.Name(), "pieces");  // SetName("Pieces") stored it lower-case
  // The reader must end exactly after the embedded picture, so nothing of the file is left unread.
  EXPECT_TRUE(reader.AtEnd());
}

TEST_F(TImageFileTest, AtlasWithNeighbourPictureRoundTrips) {
  TJWLImage saved;
  FillAtlas(saved);
  const std::string fileName = Dir.Path("pieces.jwlimg");
  // tsExternal writes the picture as a PNG with the same stem beside the atlas.
  saved.SaveToFile(fileName, tsExternal);
  ASSERT_TRUE(file_Exists(Dir.Path("pieces.png")));

  TJWLImage loaded;
  loaded.LoadFromFile(fileName);
  EXPECT_TRUE(loaded.ExternalTexture);
  EXPECT_EQ(loaded.Width, 4);
  EXPECT_EQ(loaded.Height, 2);
  ExpectSameTables(loaded, saved);
  EXPECT_EQ(tex_GetData(loaded.Texture()), kPicture.Pixels);
}

TEST_F(TImageFileTest, NeighbourPictureWinsOverTheEmbeddedOne) {
  TJWLImage saved;
  FillAtlas(saved);
  const std::string fileName = Dir.Path("pieces.jwlimg");
  saved.SaveToFile(fileName, tsEmbedded);
  // A different picture sits beside an atlas that embeds its own, and the 2 x 2 one must be the
  // one loaded.
  picture_fixture::WritePng(Dir.Path("pieces.png"), kOtherPicture);
  TJWLImage loaded;
  loaded.LoadFromFile(fileName);
  EXPECT_TRUE(loaded.ExternalTexture);
  EXPECT_EQ(loaded.Width, 2);
  EXPECT_EQ(tex_GetData(loaded.Texture()), kOtherPicture.Pixels);
}

TEST_F(TImageFileTest, PlainSaveWritesOnlyTheTables) {
  TJWLImage image;
  FillAtlas(image);
  TJWLWriter writer;
  image.SaveToStream(writer);
  // 6 bytes of ident and 4 of version, then the name "pieces" at 6 + 1 + 2 bytes plus 2 per UTF-16
  // unit, then two integers; each table follows with a 4-byte count before it.
  const size_t header = 6 + 4 + (6 + 1 + 2 + 2 * 6) + 4 + 4;
  EXPECT_EQ(writer.Size(), header + 4 + 2 * JWL_PATTERN_RECORD_SIZE + 4 + 2 * JWL_TAG_RECORD_SIZE);
  EXPECT_EQ(JWL_PATTERN_RECORD_SIZE, 155u);
  EXPECT_EQ(JWL_TAG_RECORD_SIZE, 51u);
}

TEST_F(TImageFileTest, BadAtlasesRaiseTheirMessages) {
  TJWLImage image;
  FillAtlas(image);
  TJWLWriter writer;
  // The true argument makes SaveToStream add the embedded texture block after the tables.
  image.SaveToStream(writer, true);
  const std::vector<uint8_t> good = writer.Bytes();
  TJWLWriter tablesOnly;
  image.SaveToStream(tablesOnly);
  const size_t textureAt = tablesOnly.Size();  // the embedded block follows the tables

  struct TCase {
    const char* Name;
    std::function<void(std::vector<uint8_t>&)> Damage;
    std::string Message;
  };
  const std::string file = Dir.Path("bad.jwlimg");
  // Errors from reading the file carry its path after the message; the version error does not.
  const TCase cases[] = {
      {"ident", [](auto& b) { b[3] = 'X'; }, "Not a valid Jewel image. " + file},
      {"empty", [](auto& b) { b.clear(); }, "Not a valid Jewel image. " + file},
      {"version", [](auto& b) { b[6] = 5; }, "Image version missmatch [File: 5 Code: 6]."},
      {"no texture", [&](auto& b) { b.resize(textureAt); }, "Not a valid Jewel texture." + file},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<uint8_t> bytes = good;
    c.Damage(bytes);
    JWLSaveFile(file, bytes);
    TJWLImage target;
    // Each case writes its damaged bytes to the same file and loads them into a fresh image.
    EXPECT_EQ(ErrorOf([&] { target.LoadFromFile(file); }), c.Message);
  }
}

// A hand-built stream holds the ident, version 6, a name, two integers and then a pattern count no
// file this size could hold; the error must name that count.
TEST_F(TImageFileTest, PatternCountBeyondTheFileIsRefusedBeforeAllocating) {
  TJWLWriter writer;
  writer.WriteIdent("JWLIMG");
  writer.WriteInteger(6);
  writer.WriteString("x");
  writer.WriteInteger(1);
  writer.WriteInteger(1);
  writer.WriteInteger(0x7FFFFFFF);
  TJWLReader reader(writer.Bytes());
  TJWLImage image;
  EXPECT_NE(ErrorOf([&] { image.LoadFromStream(reader); }).find("pattern count 2147483647"), std::string::npos);
}

// A PNG with no atlas file becomes one image holding one pattern that covers the whole picture.
TEST_F(TImageFileTest, PlainPictureIsOnePatternNamedAfterTheFileAndIsLogged) {
  const std::string fileName = Dir.Path("Backdrop.png");
  picture_fixture::WritePng(fileName, kPicture);
  const std::string logName = Dir.Path("log.txt");
  ASSERT_TRUE(log_Init(logName));
  TJWLImageList list;
  TJWLImage& image = list.LoadImage(fileName);
  log_Close();

  // The image name is the stem in lower case, while the pattern keeps the file's own spelling.
  EXPECT_EQ(image.Name(), "backdrop");
  ASSERT_EQ(image.Patterns.Count(), 1);
  const TJWLPattern pattern = image.Patterns.Items(0);
  EXPECT_EQ(pattern.Name, "Backdrop");
  EXPECT_EQ(pattern.X, 0);
  EXPECT_EQ(pattern.Width, 4);
  EXPECT_EQ(pattern.Height, 2);
  EXPECT_EQ(list.Find("BACKDROP"), &image);

  std::stringstream log;
  log << std::ifstream(logName).rdbuf();
  char expected[512];
  // After the timestamp's "ms]" the line holds the path right-aligned in 40 columns, then the
  // texture ID and the size.
  std::snprintf(expected, sizeof expected, "ms] Texture %40s ID : %u Width : 4 Height : 2\r\n", fileName.c_str(),
                image.Texture()->ID);
  EXPECT_NE(log.str().find(expected), std::string::npos) << log.str();
}

TEST_F(TImageFileTest, SparrowAtlasGivesCentredPivotsInDocumentOrder) {
  picture_fixture::WritePng(Dir.Path("ui.png"), kPicture);
  // An XML file with the PNG's stem makes LoadImage read it as a Sparrow atlas, whose SubTexture
  // elements become patterns in document order.
  WriteText(Dir.Path("ui.xml"),
            "<?xml version=\"1.0\"?>\n<TextureAtlas imagePath=\"ui.png\">\n"
            "  <SubTexture name=\"Button\" x=\"0\" y=\"0\" width=\"3\" height=\"2\"/>\n"
            "  <SubTexture name=\"dot\" x=\"3\" y=\"1\" width=\"1\" height=\"1\"/>\n"
            "</TextureAtlas>\n");
  TJWLImageList list;
  TJWLImage& image = list.LoadImage(Dir.Path("ui.png"));
  EXPECT_EQ(image.Name(), "ui");
  EXPECT_EQ(image.Width, 4);
  ASSERT_EQ(image.Patterns.Count(), 2);
  TJWLPattern found;
  // Find and IndexOf match names without regard to case.
  ASSERT_TRUE(image.Patterns.Find("button", found));
  EXPECT_EQ(found.Index, 0);
  EXPECT_EQ(found.Width, 3);
  EXPECT_EQ(found.Pivot.X, 1);  // 3 div 2
  // Height 2 div 2 gives 1.
  EXPECT_EQ(found.Pivot.Y, 1);
  EXPECT_FALSE(found.Flip);
  EXPECT_EQ(image.Patterns.IndexOf("DOT"), 1);
}

TEST_F(TImageFileTest, SparrowNumbersMustBeDecimalIntegers) {
  picture_fixture::WritePng(Dir.Path("ui.png"), kPicture);
  struct TCase {
    const char* Attributes;
    const char* Message;
  };
  // A non-integer, a missing attribute read as an empty string and a decimal each give the
  // integer-conversion message whole.
  for (const TCase& c : {TCase{R"(name="a" x="1" y="2" width="abc" height="1")", "'abc' is not a valid integer value"},
                         TCase{R"(name="a" x="1" y="2" height="1")", "'' is not a valid integer value"},
                         TCase{R"(name="a" x="1.5" y="2" width="1" height="1")", "'1.5' is not a valid integer value"}}) {
    WriteText(Dir.Path("ui.xml"), std::string("<TextureAtlas><SubTexture ") + c.Attributes + "/></TextureAtlas>");
    TJWLImage image;
    EXPECT_EQ(ErrorOf([&] { image.LoadImage(Dir.Path("ui.png")); }), c.Message);
  }
  // XML cut off inside an element fails as a whole atlas, and only the beginning of that message
  // is checked.
  WriteText(Dir.Path("ui.xml"), "<TextureAtlas><SubTexture name=\"a\"");
  TJWLImage image;
  EXPECT_NE(ErrorOf([&] { image.LoadImage(Dir.Path("ui.png")); }).find("Not a valid Sparrow atlas. "),
            std::string::npos);
}

// A failed image has no name and nobody holds it; kept, it would pile up with every retry, a Sparrow one
// with its picture loaded.
TEST_F(TImageFileTest, ListDropsAnImageThatFailedToLoad) {
  WriteText(Dir.Path("broken.jwlimg"), "JWLIMX");
  picture_fixture::WritePng(Dir.Path("ui.png"), kPicture);
  // The PNG itself is valid; only the width attribute of its atlas fails to parse.
  WriteText(Dir.Path("ui.xml"), R"(<TextureAtlas><SubTexture name="a" x="1" y="2" width="abc" height="1"/>)");
  TJWLImageList list;
  // An entry is already there, so the count shows that neither failure added one.
  list.Add("kept");
  for (const char* file : {"broken.jwlimg", "ui.png"}) {
    SCOPED_TRACE(file);
    EXPECT_ANY_THROW(list.LoadImage(Dir.Path(file), "named"));
    EXPECT_EQ(list.Count(), 1);
    // No nameless entry is left, and none under the name that was asked for.
    EXPECT_EQ(list.IndexOf(""), -1);
    EXPECT_EQ(list.Find("named"), nullptr);
  }
}

// A texture block written and read back keeps its name, size, format, codec, data and settings.
TEST(TextureBlock, HeaderFieldsRoundTrip) {
  const std::vector<uint8_t> data = {1, 2, 3};
  TJWLTextureBlock block;
  block.Name = "tex\u00e9";
  block.Width = 16;
  block.Height = 8;
  block.Format = pfRGB;
  block.Size = 384;
  // LoadDefaults sets the mipmaps, the clamped wrapping and the trilinear minification that the
  // loaded block is checked for.
  block.Settings.LoadDefaults();
  block.Codec = "png";
  block.Data = data;
  TJWLWriter writer;
  block.SaveToStream(writer);
  TJWLReader reader(writer.Bytes());
  TJWLTextureBlock loaded;
  loaded.LoadFromStream(reader, "x");
  EXPECT_EQ(loaded.Name, block.Name);
  EXPECT_EQ(loaded.Width, 16);
  EXPECT_EQ(loaded.Height, 8);
  EXPECT_EQ(loaded.Format, pfRGB);
  EXPECT_EQ(loaded.Size, 384);
  EXPECT_TRUE(loaded.Settings.Mipmaps);
  EXPECT_EQ(loaded.Settings.WrapS, twClamp);
  EXPECT_EQ(loaded.Settings.FilterMin, tfLinearMipmapLinear);
  EXPECT_EQ(loaded.Codec, "png");
  // Data is copied into a vector so it compares with the source bytes whatever container holds it.
  EXPECT_EQ(std::vector<uint8_t>(loaded.Data.begin(), loaded.Data.end()), data);
}

}  // namespace
