// Skin files: the round trip, where the texture comes from, refused files, element pieces and the
// game's skin with its fall-back to an empty one.
#include "engine/graphics/jwlFileName.h"
#include "engine/graphics/jwlMath.h"
#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlTextureBlock.h"
#include "engine/gui/jwlGuiSkin.h"
#include "engine/gui/jwlGuiSkinFactory.h"
#include "gui_fixture.h"

#include "support/jwl_error_of.h"
#include "support/picture_fixture.h"
#include "support/temp_dir.h"

#include <filesystem>

namespace {

using picture_fixture::TPicture;

// Colours as packed 32-bit pixel values; the test pictures use distinct ones, so a picture read
// back from the wrong source or in another order fails the pixel comparison.
constexpr uint32_t kRed = 0xFF0000FF, kGreen = 0xFF00FF00, kBlue = 0xFFFF0000, kWhite = 0xFFFFFFFF;
const TPicture kPicture{4, 2, {kRed, kGreen, kBlue, kWhite, kWhite, kBlue, kGreen, kRed}};
// Differs from kPicture in both size and pixels, so a test can tell which of the two a loaded skin
// took.
const TPicture kOtherPicture{2, 2, {kBlue, kBlue, kBlue, kBlue}};

// Two elements with every field unlike its default and unlike each other.
void FillSkin(TJWLSkin& skin) {
  // The name holds a non-ASCII character, so the round trip covers a string that is not plain
  // ASCII.
  skin.Name = "Stone é";
  skin.SetTexture(picture_fixture::LoadTexture(kPicture));
  TJWLSkinElement& a = skin.Elements().Add("TJWLButton.Normal", {0, 2, 0, 2});
  a.Color = {0.25f, 0.5f, 0.75f, 0.125f};
  a.FixedMargins = {1, 2, 3, 4};
  a.OuterMargins = {-5, 6, 7, -8};
  a.ContentMargins = {9, 10, 11, 12};
  a.ContentColor = {1, 0, 0.5f, 0.5f};
  TJWLSkinElement& b = skin.Elements().Add("Panel", {1, 4, 1, 2});
  b.Color = {0, 1, 0, 1};
  // Initialize prepares each element's pieces against the texture just set, so PrimitiveCount
  // compares equal with a loaded skin, which is initialized on load.
  skin.Initialize();
  skin.Width = 77;  // the header's size; a load takes the texture's instead
}

// Exact equality, not a tolerance: the floats must survive the file unchanged.
void ExpectSameColor(const TColor4f& a, const TColor4f& b) {
  EXPECT_EQ(a.Red, b.Red);
  EXPECT_EQ(a.Green, b.Green);
  EXPECT_EQ(a.Blue, b.Blue);
  EXPECT_EQ(a.Alpha, b.Alpha);
}

// Compares the four sides by name, so the rectangle type's field order does not matter here.
void ExpectSameRect(const TRecti& a, const TRecti& b) {
  EXPECT_EQ(a.Left, b.Left);
  EXPECT_EQ(a.Right, b.Right);
  EXPECT_EQ(a.Top, b.Top);
  EXPECT_EQ(a.Bottom, b.Bottom);
}

// Elements are matched by position, so the file must keep their order; each loaded element must
// also point back to the loaded skin as its owner, not to the skin it was saved from.
void ExpectSameElements(const TJWLSkin& loaded, const TJWLSkin& saved) {
  ASSERT_EQ(loaded.Elements().Count(), saved.Elements().Count());
  for (size_t i = 0; i < saved.Elements().Count(); ++i) {
    const TJWLSkinElement& a = loaded.Elements()[i];
    const TJWLSkinElement& b = saved.Elements()[i];
    SCOPED_TRACE(b.Name);
    EXPECT_EQ(a.Owner(), &loaded);
    EXPECT_EQ(a.Name, b.Name);
    ExpectSameColor(a.Color, b.Color);
    ExpectSameRect(a.Bounds, b.Bounds);
    ExpectSameRect(a.FixedMargins, b.FixedMargins);
    ExpectSameRect(a.OuterMargins, b.OuterMargins);
    ExpectSameRect(a.ContentMargins, b.ContentMargins);
    ExpectSameColor(a.ContentColor, b.ContentColor);
    EXPECT_EQ(a.PrimitiveCount(), b.PrimitiveCount());
  }
}

// The skin's records followed by a JWLTEX block holding another picture than its texture.
std::vector<uint8_t> EmbeddedSkinBytes(const TJWLSkin& skin, const TPicture& picture) {
  TJWLWriter writer;
  skin.SaveToStream(writer);
  // The texture block is built from the given picture, not from the skin's texture, so loading the
  // result shows which of the two pictures was used.
  const std::vector<uint8_t> png = JWLEncodePng(picture.Width, picture.Height, picture.Pixels);
  TJWLTextureBlock::ForPng("skin", picture.Width, picture.Height, png).SaveToStream(writer);
  return writer.TakeBytes();
}

class SkinFile : public ::testing::Test {
 protected:
  // Each test gets its own temporary folder, so a PNG written by one test cannot be found beside
  // another test's skin.
  TTempDir Dir;
};

TEST_F(SkinFile, RoundTripsFieldByFieldWithThePictureBesideOrEmbedded) {
  TJWLSkin saved;
  FillSkin(saved);
  // The same skin is saved both ways: tsExternal writes the picture as a PNG beside the file,
  // tsEmbedded writes it inside, and the exists check below expects a PNG only for the first.
  for (const TJWLTextureStore store : {tsExternal, tsEmbedded}) {
    SCOPED_TRACE(store);
    const std::string fileName = Dir.Path(store == tsExternal ? "beside.jwlskn" : "embedded.jwlskn");
    saved.SaveToFile(fileName, store);
    EXPECT_EQ(std::filesystem::exists(JWLChangeFileExt(fileName, ".png")), store == tsExternal);

    TJWLSkin loaded;
    loaded.LoadFromFile(fileName);
    EXPECT_EQ(loaded.Name, "Stone é");
    EXPECT_EQ(loaded.FileName, fileName);
    // Width and Height come from the 4 by 2 texture, not the 77 that FillSkin put in the header.
    EXPECT_EQ(loaded.Width, 4);
    EXPECT_EQ(loaded.Height, 2);
    ExpectSameElements(loaded, saved);
    EXPECT_EQ(tex_GetData(loaded.Texture()), kPicture.Pixels);
    // Loading initialized the pieces against the loaded texture.
    EXPECT_EQ(loaded.Elements()[0].PrimitiveCount(), 9);
    EXPECT_EQ(loaded.Elements()[1].PrimitiveCount(), 1);
    // Element 1's bounds end at column 4 of a 4-wide texture, so its right edge is U = 4 / 4 = 1.
    EXPECT_FLOAT_EQ(loaded.Elements()[1].EdgesU()[1], 1.0f);

    // Saved again, the header says the texture's size and nothing else changed.
    TJWLWriter again, expected;
    loaded.SaveToStream(again);
    TJWLSkin resized;
    FillSkin(resized);
    // The expected bytes come from a fresh skin with only Width changed to the texture's 4, so any
    // other field lost or changed in the round trip makes the two byte streams differ.
    resized.Width = 4;
    resized.SaveToStream(expected);
    EXPECT_EQ(again.Bytes(), expected.Bytes());
  }
  // By default only the records are written, and without a texture no picture can be.
  saved.SaveToFile(Dir.Path("plain.jwlskn"));
  EXPECT_FALSE(std::filesystem::exists(Dir.Path("plain.png")));
  TJWLWriter records;
  saved.SaveToStream(records);
  // The plain file holds exactly the records SaveToStream writes, with no texture block after
  // them.
  EXPECT_EQ(JWLLoadFile(Dir.Path("plain.jwlskn")), records.Bytes());
  TJWLSkin bare;
  // Saving a skin with no texture to the external store fails with this message.
  EXPECT_EQ(ErrorOf([&] { bare.SaveToFile(Dir.Path("bare.jwlskn"), tsExternal); }), "Skin Skin has no picture to save");
}

TEST_F(SkinFile, EmbeddedPictureIsUsedOnlyWithoutOneBeside) {
  TJWLSkin saved;
  FillSkin(saved);
  const std::string fileName = Dir.Path("stone.jwlskn");
  // The embedded block holds kOtherPicture while the skin was filled with kPicture, so a width of
  // 2 shows the embedded block was read.
  JWLSaveFile(fileName, EmbeddedSkinBytes(saved, kOtherPicture));
  TJWLSkin embedded;
  embedded.LoadFromFile(fileName);
  EXPECT_EQ(embedded.Width, 2);
  EXPECT_EQ(tex_GetData(embedded.Texture()), kOtherPicture.Pixels);
  ExpectSameElements(embedded, saved);

  // The picture beside wins, and the embedded block is not even looked at.
  picture_fixture::WritePng(Dir.Path("stone.png"), kPicture);
  TJWLWriter withGarbage;
  saved.SaveToStream(withGarbage);
  // An ident that is not a texture block follows the records; loading still succeeds because the
  // PNG beside the file is used first.
  withGarbage.WriteIdent("NOTATEXTURE");
  JWLSaveFile(fileName, withGarbage.Bytes());
  TJWLSkin beside;
  beside.LoadFromFile(fileName);
  EXPECT_EQ(tex_GetData(beside.Texture()), kPicture.Pixels);

  // Without it the embedded block is required.
  std::filesystem::remove(Dir.Path("stone.png"));
  TJWLSkin without;
  // With no PNG beside, the loader reads that ident as a texture block and fails with the texture
  // error.
  EXPECT_EQ(ErrorOf([&] { without.LoadFromFile(fileName); }), "Not a valid Jewel texture.");
}

TEST_F(SkinFile, BadFilesAreRefusedAndLeaveTheSkinAsItWas) {
  TJWLSkin good;
  FillSkin(good);
  const std::vector<uint8_t> bytes = EmbeddedSkinBytes(good, kPicture);
  // Returns a copy of the good bytes with the patch written over them at offset at; the length
  // stays the same, and at plus the patch length must stay within it.
  const auto edited = [&](size_t at, std::vector<uint8_t> with) {
    std::vector<uint8_t> copy = bytes;
    std::copy(with.begin(), with.end(), copy.begin() + static_cast<std::ptrdiff_t>(at));
    return copy;
  };
  const size_t countAt = 7 + 4 + 6 + 1 + 2 + 2 * 7 + 8;  // after ident, version, name "Stone é" and size
  struct TCase {
    std::vector<uint8_t> Bytes;
    std::string Message;
  };
  // The first case changes the ident's last letter; the others set the 32-bit version, low byte
  // first, to one below and one above the code's version 4.
  const TCase cases[] = {
      {edited(0, {'J', 'W', 'L', 'S', 'K', 'I', 'X'}), "Not a valid Jewel Skin."},
      {edited(7, {3, 0, 0, 0}), "Skin version missmatch [File: 3 Code: 4]."},
      {edited(7, {5, 0, 0, 0}), "Skin version missmatch [File: 5 Code: 4]."},
  };
  // Each case loads into a fresh skin from a reader over the whole edited buffer.
  for (const TCase& c : cases) {
    TJWLSkin skin;
    TJWLReader reader(c.Bytes);
    EXPECT_EQ(ErrorOf([&] { skin.LoadFromStream(reader); }), c.Message);
  }
  // A count the bytes left cannot hold is refused before anything is allocated.
  for (const std::vector<uint8_t>& count : {std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0x7F}, {0xFF, 0xFF, 0xFF, 0xFF}}) {
    TJWLSkin skin;
    const std::vector<uint8_t> bad = edited(countAt, count);
    TJWLReader reader(bad);
    EXPECT_NE(ErrorOf([&] { skin.LoadFromStream(reader); }).find("skin element count"), std::string::npos);
  }
  // Every truncation before the picture is refused, and the skin keeps what it had.
  const size_t pictureStart = bytes.size() - JWLEncodePng(kPicture.Width, kPicture.Height, kPicture.Pixels).size();
  for (size_t size = 0; size < pictureStart; ++size) {
    TJWLSkin skin;
    skin.Name = "Kept";
    skin.Elements().Add("Old", {0, 1, 0, 1});
    TJWLReader reader(std::span(bytes).first(size));
    // Any error is accepted; the size is printed to show which cut failed to raise one.
    EXPECT_NE(ErrorOf([&] { skin.LoadFromStream(reader); }), "no error") << size;
    // A refused load leaves Name and the element list as they were, even when the cut falls after
    // the name or inside the element list.
    EXPECT_EQ(skin.Name, "Kept");
    ASSERT_EQ(skin.Elements().Count(), 1u);
    EXPECT_EQ(skin.Elements()[0].Name, "Old");
  }
}

TEST(SkinElement, PiecesAndTextureEdgesFollowTheMargins) {
  // A 10 by 20 texture, so U is a column divided by 10 and V a row divided by 20.
  TJWLSkin skin(picture_fixture::LoadTexture({10, 20, std::vector<uint32_t>(200, kWhite)}));
  struct TCase {
    TRecti Bounds, Fixed, Outer;
    int Pieces;
    std::vector<float> U, V;
  };
  // Third case worked through, margins as left, right, top, bottom: U edges (2-1)/10, (2+1)/10,
  // (8-2)/10, (8+0)/10 = 0.1, 0.3, 0.6, 0.8; V edges (4-0)/20, (4+3)/20, (16-4)/20, (16+2)/20 =
  // 0.2, 0.35, 0.6, 0.9.
  const TCase cases[] = {
      {{2, 8, 4, 16}, {}, {}, 1, {0.2f, 0.8f}, {0.2f, 0.8f}},
      {{2, 8, 4, 16}, {}, {2, 0, 0, 0}, 9, {0.0f, 0.2f, 0.8f, 0.8f}, {0.2f, 0.2f, 0.8f, 0.8f}},
      {{2, 8, 4, 16}, {1, 2, 3, 4}, {1, 0, 0, 2}, 9, {0.1f, 0.3f, 0.6f, 0.8f}, {0.2f, 0.35f, 0.6f, 0.9f}},
      // Margins that cancel out per side are one piece.
      {{2, 8, 4, 16}, {1, 0, 0, 0}, {-1, 0, 0, 0}, 1, {0.2f, 0.8f}, {0.2f, 0.8f}},
      {{2, 2, 4, 16}, {1, 1, 1, 1}, {}, 0, {}, {}},  // empty: nothing prepared
  };
  for (const TCase& c : cases) {
    // Each case adds a new element to the same skin, so element index 2 below is the third case.
    TJWLSkinElement& e = skin.Elements().Add("e", c.Bounds);
    e.FixedMargins = c.Fixed;
    e.OuterMargins = c.Outer;
    e.Initialize(skin.Texture());
    EXPECT_EQ(e.PrimitiveCount(), c.Pieces);
    for (size_t i = 0; i < c.U.size(); ++i) {
      EXPECT_FLOAT_EQ(e.EdgesU()[i], c.U[i]) << c.Pieces << " u" << i;
      EXPECT_FLOAT_EQ(e.EdgesV()[i], c.V[i]) << c.Pieces << " v" << i;
    }
  }
  const TJWLSkinElement& e = skin.Elements()[2];
  // Texture coordinates come from Bounds alone, without margins: Left 2/10, Bottom 16/20.
  const TRectf coords = e.GetTextureCoords();
  EXPECT_FLOAT_EQ(coords.Left, 0.2f);
  EXPECT_FLOAT_EQ(coords.Bottom, 0.8f);
  // The client rect shrinks by the fixed margins only: 10+1, 110-2, 20+3, 70-4; the outer margins
  // do not enter.
  const TRecti client = e.GetClientRect({10, 110, 20, 70});
  ExpectSameRect(client, {11, 108, 23, 66});
  // GetSize is the size of the bounds, 8-2 by 16-4.
  EXPECT_EQ(e.GetSize().X, 6);
  EXPECT_EQ(e.GetSize().Y, 12);
}

TEST(SkinElement, ExtremeRectanglesFromAFileStayDefined) {
  TJWLSkin skin(picture_fixture::LoadTexture(kPicture));
  // Bounds and margins at the int32 limits, as a file could hold them; the expected values show
  // results clamped to the int32 range rather than wrapped.
  TJWLSkinElement& e = skin.Elements().Add("huge", {INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN});
  e.FixedMargins = {INT32_MAX, INT32_MIN, 1, 1};
  e.OuterMargins = {INT32_MAX, INT32_MAX, 0, 0};
  e.Initialize(skin.Texture());
  EXPECT_EQ(e.PrimitiveCount(), 9);
  // Width is INT32_MAX minus INT32_MIN, clamped to INT32_MAX; Height, INT32_MIN minus INT32_MAX,
  // is clamped to INT32_MIN.
  EXPECT_EQ(e.GetWidth(), INT32_MAX);
  EXPECT_EQ(e.GetHeight(), INT32_MIN);
  // Left is 0 plus a fixed left of INT32_MAX; Right is 0 minus a fixed right of INT32_MIN, clamped
  // to INT32_MAX.
  EXPECT_EQ(e.GetClientRect({0, 0, INT32_MIN, 0}).Left, INT32_MAX);
  EXPECT_EQ(e.GetClientRect({0, 0, INT32_MIN, 0}).Right, INT32_MAX);
}

TEST(SkinElement, NinePiecesGoIntoTheVertexListAroundTheOrigin) {
  TJWLSkin skin(picture_fixture::LoadTexture({10, 10, std::vector<uint32_t>(100, kWhite)}));
  TJWLSkinElement& e = skin.Elements().Add("e", {2, 8, 2, 8});
  e.Color = {1, 0.5f, 0, 1};
  e.FixedMargins = {1, 1, 2, 2};
  e.OuterMargins = {3, 0, 0, 0};
  e.Initialize(skin.Texture());
  TJWLVertexList vertices;
  // Render lays the element out centred on the origin at the given 40 by 20 size, applies the
  // transform and scales the element's alpha by 0.5.
  e.Render(vertices, Matrix_Translation({100, 50, 0}), 0.5f, {40, 20});
  // Nine pieces of four vertices each.
  ASSERT_EQ(vertices.Count(), 36);
  // The top-left piece starts at -w/2 - outer left, -h/2, moved by the transform.
  const TJWLVertex& first = vertices[0];
  EXPECT_FLOAT_EQ(first.Position.X, 100 - 20 - 3);
  EXPECT_FLOAT_EQ(first.Position.Y, 50 - 10);
  // U starts at the bounds' left minus the outer left, (2-3)/10, which lies left of the texture's
  // edge.
  EXPECT_FLOAT_EQ(first.TexCoord.X, (2 - 3) / 10.0f);
  EXPECT_FLOAT_EQ(first.Color.Green, 0.5f);
  // The element's alpha of 1 times the render's 0.5.
  EXPECT_FLOAT_EQ(first.Color.Alpha, 0.5f);
  // The last vertex closes the bottom-right piece at w/2, h/2.
  const TJWLVertex& last = vertices[35];
  EXPECT_FLOAT_EQ(last.Position.X, 100 + 20 - 1);  // the last quad's fourth corner is its left edge
  EXPECT_FLOAT_EQ(last.Position.Y, 50 + 10);
  EXPECT_FLOAT_EQ(vertices[34].Position.X, 100 + 20);
  // V at the bottom is the bounds' bottom, 8 over the height 10, as the outer bottom margin is 0.
  EXPECT_FLOAT_EQ(vertices[34].TexCoord.Y, 0.8f);

  TJWLSkinElement& plain = skin.Elements().Add("plain", {0, 10, 0, 10});
  plain.Initialize(skin.Texture());
  TJWLVertexList one;
  // Size 4 by 6 centred on the origin spans -2 to 2 and -3 to 3, and the full-texture bounds give
  // U from 0 to 1.
  plain.Render(one, Matrix_Translation({0, 0, 0}), 1, {4, 6});
  ASSERT_EQ(one.Count(), 4);
  EXPECT_FLOAT_EQ(one[0].Position.X, -2);
  EXPECT_FLOAT_EQ(one[2].Position.Y, 3);
  EXPECT_FLOAT_EQ(one[2].TexCoord.X, 1);
}

TEST(SkinLookup, NamesIgnoreCaseAndPointsFindTheirElement) {
  TJWLSkin skin;
  TJWLSkinElement& normal = skin.Elements().Add("TJWLButton.Normal", {0, 10, 0, 10});
  TJWLSkinElement& other = skin.Elements().Add("Other", {5, 20, 5, 20});
  // FindState ignores case.
  EXPECT_EQ(skin.FindState("tjwlbutton.normal"), &normal);
  // Finding by theme element goes through that element's standard name.
  EXPECT_EQ(skin.Elements().Find(teButtonNormal), &normal);
  EXPECT_EQ(skin.FindState("TJWLButton.Hover"), nullptr);
  // A missing name gives the default passed in, not null.
  EXPECT_EQ(skin.FindState("TJWLButton.Hover", &other), &other);
  TJWLSkinElement* found = nullptr;
  EXPECT_TRUE(skin.Elements().Find("OTHER", found));
  EXPECT_EQ(found, &other);
  EXPECT_EQ(skin.Elements().IndexOf(&other), 1);
  EXPECT_EQ(skin.ElementAt(7, 7), 0);  // the first of the two that contain it
  EXPECT_EQ(skin.ElementAt(12, 12), 1);
  EXPECT_EQ(skin.ElementAt(20, 12), -1);  // Right is outside
  skin.Elements().Delete(0);
  EXPECT_EQ(skin.FindState("TJWLButton.Normal"), nullptr);
}

TEST(SkinFactory, NamesTheThemeAndRefusesValuesOutOfRange) {
  EXPECT_EQ(TJWLSkinFactory::GetControlName(tcScrollbar), "TJWLScrollbar");
  EXPECT_EQ(TJWLSkinFactory::GetElementName(teWindowNormal), "TJWLWindow.Normal");
  EXPECT_EQ(TJWLSkinFactory::GetElementName(teCheckBoxChecked), "TJWLCheckBox.Checked");
  EXPECT_EQ(TJWLSkinFactory::GetElementName(teListBoxItemSelected), "TJWLListBox.Item.Selected");
  // Values outside the enums are refused with an error naming the type and the value.
  EXPECT_EQ(ErrorOf([] { TJWLSkinFactory::GetControlName(static_cast<TJWLThemedControl>(9)); }),
            "Unknown TJWLThemedControl value: 9");
  EXPECT_EQ(ErrorOf([] { TJWLSkinFactory::GetElementName(static_cast<TJWLThemeElement>(44)); }),
            "Unknown TJWLThemeElement value: 44");

  std::vector<std::string> controls;
  // Fills the list with the 9 themed control names.
  TJWLSkinFactory::DefaultControls(controls);
  EXPECT_EQ(controls.size(), 9u);
  EXPECT_EQ(controls.back(), "TJWLListBox");
  std::vector<std::string> button{"kept"};
  // Appends to the list, keeping "kept", matches the control name whatever its case, and writes
  // the names in their standard spelling.
  TJWLSkinFactory::DefaultElements(button, "tjwlBUTTON");
  EXPECT_EQ(button, (std::vector<std::string>{"kept", "TJWLButton.Normal", "TJWLButton.Hover", "TJWLButton.Disabled",
                                              "TJWLButton.Pressed"}));
  // Only the part before the first dot counts: "TJWLSlider" is not "TJWLSlider.Track".
  std::vector<std::string> scrollbar, none;
  TJWLSkinFactory::DefaultElements(scrollbar, tcScrollbar);
  EXPECT_EQ(scrollbar.size(), 13u);
  TJWLSkinFactory::DefaultElements(none, "TJWLSlider.Track");
  EXPECT_TRUE(none.empty());
}

class GameSkin : public ::testing::Test {
 protected:
  // JWLLoadGameSkin looks in the gui folder under the root it is given.
  GameSkin() { std::filesystem::create_directories(Dir.Path("gui")); }
  void WriteSkin(const std::string& name, const std::string& skinName) {
    TJWLSkin skin;
    skin.Name = skinName;
    skin.Elements().Add("TJWLButton.Normal", {0, 2, 0, 2});
    skin.SaveToFile(Dir.Path("gui/" + name));
    // The PNG is written beside the records because SaveToFile's default store writes no picture.
    picture_fixture::WritePng(Dir.Path("gui/" + JWLChangeFileExt(name, ".png")), kPicture);
  }
  TTempDir Dir;
};

TEST_F(GameSkin, CapitalisedFileFirstThenLowerCaseThenAnEmptySkin) {
  // With no skin file there, an empty skin comes back, not null.
  EXPECT_EQ(JWLLoadGameSkin(Dir.Root())->Elements().Count(), 0u);
  WriteSkin("skin.jwlskn", "lower");
  EXPECT_EQ(JWLLoadGameSkin(Dir.Root())->Name, "lower");
  // With both files present, the capitalised one is chosen.
  WriteSkin("Skin.jwlskn", "upper");
  const std::unique_ptr<TJWLSkin> skin = JWLLoadGameSkin(Dir.Root());
  EXPECT_EQ(skin->Name, "upper");
  EXPECT_NE(skin->FindState("TJWLButton.Normal"), nullptr);
  // Width 4 shows the PNG beside the file was loaded.
  EXPECT_EQ(skin->Width, 4);
}

TEST_F(GameSkin, CorruptFileIsLoggedWithItsNameAndGivesAnEmptySkin) {
  TGuiLog log;
  // The ident is intact, but version 9 is not the code's 4.
  JWLSaveFile(Dir.Path("gui/Skin.jwlskn"), std::vector<uint8_t>{'J', 'W', 'L', 'S', 'K', 'I', 'N', 9, 0, 0, 0});
  // The load error is caught here: an empty skin with no texture comes back, and the log names the
  // file and the error.
  const std::unique_ptr<TJWLSkin> skin = JWLLoadGameSkin(Dir.Root());
  EXPECT_EQ(skin->Elements().Count(), 0u);
  EXPECT_EQ(skin->Texture(), nullptr);
  const std::string text = log.Text();
  EXPECT_NE(text.find(Dir.Path("gui/Skin.jwlskn")), std::string::npos) << text;
  EXPECT_NE(text.find("Skin version missmatch [File: 9 Code: 4]."), std::string::npos) << text;
}

}  // namespace
