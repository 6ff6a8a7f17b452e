// The game's default skin as the engine reads it: every element a control asks for is there and cut from
// the texture, control states tell apart for every eye, and the skin builder is deterministic and names the
// file and line of a faulty source.
#include "colour_vision.h"
#include "content_paths.h"
#include "tool_run.h"

#include "support/temp_dir.h"

#include "engine/gui/jwlGuiSkin.h"
#include "engine/gui/jwlGuiSkinFactory.h"
#include "engine/gui/jwlGuiSkinObjects.h"
#include "engine/gui_ex/jwlGuiGameDialog.h"
#include "platform/bsl_textures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

// This is the built skin in the game's data folder. The builder test further down expects the tool
// to reproduce this same file, and its Skin.png, byte for byte.
const std::string kSkinFile = kDataFolder + "gui/Skin.jwlskn";

// Every name a control looks up: the theme's elements, each skin object's defaults and the game dialogs'
// close button.
std::set<std::string> ElementNamesTheControlsUse() {
  std::set<std::string> names;
  // The loop walks the enum by value from teWindowNormal through teListBoxItemSelected inclusive,
  // so it names each enumerator whose value lies between them and none outside that range.
  for (int element = teWindowNormal; element <= teListBoxItemSelected; ++element)
    names.emplace(TJWLSkinFactory::GetElementName(static_cast<TJWLThemeElement>(element)));
  // The set drops names that several skins share as a default, so each one is checked once.
  const auto add = [&names](std::span<const TJWLSkinSlot> slots) {
    for (const TJWLSkinSlot& slot : slots) names.emplace(slot.Default);
  };
  add(TJWLWindowSkin::Slots);
  add(TJWLButtonSkin::Slots);
  add(TJWLCheckboxSkin::Slots);
  add(TJWLEditSkin::Slots);
  add(TJWLComboBoxSkin::Slots);
  add(TJWLSliderSkin::Slots);
  add(TJWLScrollBarSkin::Slots);
  add(TJWLListBoxSkin::Slots);
  add(TJWLSpinnerSkin::Slots);
  add(TJWLActionSkin::Slots);
  names.emplace(TGameDialog::CloseElement);
  return names;
}

// Pixels hold alpha in the top byte and red in the lowest, as the builder test's 0xFF0000FF for a
// red cell shows.
uint32_t Alpha(uint32_t pixel) { return pixel >> 24; }

class DefaultSkin : public ::testing::Test {
 protected:
  // Any ASSERT here ends the test before its body runs. The size check makes y * Width + x a valid
  // index for every point inside an element's bounds.
  void SetUp() override {
    FSkin.LoadFromFile(kSkinFile);
    ASSERT_NE(FSkin.Texture(), nullptr);
    FPixels = tex_GetData(FSkin.Texture());
    ASSERT_EQ(FPixels.size(), static_cast<size_t>(FSkin.Width) * FSkin.Height);
  }

  // This throws instead of asserting so that it can return a reference; GoogleTest reports the
  // uncaught exception as a failure of the test.
  const TJWLSkinElement& Element(const std::string& name) {
    const TJWLSkinElement* element = FSkin.FindState(name);
    if (!element) throw std::runtime_error("the skin has no " + name);
    return *element;
  }

  // Alpha-weighted mean colour of the element's pixels, in linear light.
  TLinearRgb MeanColour(const TJWLSkinElement& element) const {
    TLinearRgb sum{0, 0, 0};
    double weight = 0;
    // Bounds are half-open: rows Top to Bottom - 1 and columns Left to Right - 1 are read.
    for (int y = element.Bounds.Top; y < element.Bounds.Bottom; ++y)
      for (int x = element.Bounds.Left; x < element.Bounds.Right; ++x) {
        const uint32_t pixel = FPixels[static_cast<size_t>(y) * FSkin.Width + x];
        const double a = Alpha(pixel) / 255.0;
        // c = 0, 1, 2 takes the bytes at shifts 0, 8 and 16, that is red, green and blue. Each
        // byte is linearised before weighting, so a half-transparent pixel adds half its linear
        // colour and half a unit of weight.
        for (int c = 0; c < 3; ++c) sum[c] += a * LinearFromSrgb(static_cast<uint8_t>(pixel >> (8 * c)));
        weight += a;
      }
    for (double& c : sum) c /= weight;
    return sum;
  }

  TJWLSkin FSkin;
  std::vector<uint32_t> FPixels;
};

TEST_F(DefaultSkin, HasEveryElementTheControlsUseCutFromTheTexture) {
  EXPECT_EQ(FSkin.Name, "Default");
  for (const std::string& name : ElementNamesTheControlsUse()) {
    SCOPED_TRACE(name);
    const TJWLSkinElement* element = FSkin.FindState(name);
    ASSERT_NE(element, nullptr);
    const TRecti& b = element->Bounds;
    ASSERT_GT(element->GetWidth(), 0);
    ASSERT_GT(element->GetHeight(), 0);
    ASSERT_GE(b.Left, 0);
    ASSERT_GE(b.Top, 0);
    ASSERT_LE(b.Right, FSkin.Width);
    ASSERT_LE(b.Bottom, FSkin.Height);
    // A frame's fixed margins leave a middle to stretch.
    const TRecti& m = element->FixedMargins;
    // The fixed margins must leave at least one column and one row to stretch: a 20-wide element
    // with fixed left 1 and right 3 keeps 16 columns.
    EXPECT_LT(m.Left + m.Right, element->GetWidth());
    EXPECT_LT(m.Top + m.Bottom, element->GetHeight());
    int visible = 0;
    for (int y = b.Top; y < b.Bottom; ++y)
      for (int x = b.Left; x < b.Right; ++x) visible += Alpha(FPixels[static_cast<size_t>(y) * FSkin.Width + x]) > 0;
    EXPECT_GT(visible, 0) << "nothing drawn";
  }
}

TEST_F(DefaultSkin, NoTwoElementsOverlap) {
  const auto& elements = FSkin.Elements();
  for (size_t i = 0; i < elements.Count(); ++i)
    for (size_t j = i + 1; j < elements.Count(); ++j) {
      const TRecti& a = elements[i].Bounds;
      const TRecti& b = elements[j].Bounds;
      // Edges that meet, such as a.Right equal to b.Left, are not an overlap, since Right and
      // Bottom lie outside the rectangle.
      EXPECT_TRUE(a.Right <= b.Left || b.Right <= a.Left || a.Bottom <= b.Top || b.Bottom <= a.Top)
          << elements[i].Name << " and " << elements[j].Name;
    }
}

// A button's look per state: hover lighter, pressed darker than normal, disabled greyer; every two states
// apart by colour for normal vision and the three dichromacies.
TEST_F(DefaultSkin, ButtonStatesTellApartForEveryEye) {
  // Each name is joined to a state with a dot, as in "TJWLScrollbar.ButtonInc.Hover", and Element
  // throws if the skin lacks that name.
  const std::vector<std::string> buttons = {"TJWLButton", "TJWLComboBox", "TJWLScrollbar.ButtonInc",
                                            "TJWLScrollbar.ButtonDec"};
  const std::vector<std::string> states = {"Normal", "Hover", "Pressed", "Disabled"};
  for (const std::string& button : buttons) {
    SCOPED_TRACE(button);
    std::vector<TLinearRgb> colours;
    for (const std::string& state : states) colours.push_back(MeanColour(Element(button + "." + state)));
    const TLab normal = LabFromLinear(colours[0]), hover = LabFromLinear(colours[1]),
               pressed = LabFromLinear(colours[2]), disabled = LabFromLinear(colours[3]);
    // These compare lightness in Lab: hover must be more than 3 above normal, and pressed more
    // than 3 below.
    EXPECT_GT(hover.L, normal.L + 3);
    EXPECT_LT(pressed.L, normal.L - 3);
    // Chroma is the distance from the grey axis in the a-b plane; disabled must keep less than
    // half of normal's chroma.
    EXPECT_LT(std::hypot(disabled.A, disabled.B), std::hypot(normal.A, normal.B) / 2);
    // The four states make six pairs. Each pair is simulated for every vision and must differ by a
    // DeltaE of at least 5.
    for (const TVision& vision : Visions())
      for (size_t a = 0; a < states.size(); ++a)
        for (size_t b = a + 1; b < states.size(); ++b)
          EXPECT_GE(DeltaE(LabFromLinear(Simulate(vision, colours[a])), LabFromLinear(Simulate(vision, colours[b]))),
                    5)
              << states[a] << " and " << states[b] << " look alike under " << vision.Name;
  }
}

// Each test gets its own temporary folder. Build runs the skin builder with the source and output
// paths as its only arguments.
class SkinBuilder : public ::testing::Test {
 protected:
  TTempDir Dir;

  // The unnamed stream closes at the end of the statement, so the file is complete before the
  // builder reads it.
  void WriteText(const std::string& name, const std::string& text) { std::ofstream(Dir.Path(name)) << text; }
  TToolResult Build(const std::string& source, const std::string& output) {
    return RunTool(ARDENTINE_SKIN_BUILDER, {source, output});
  }
};

TEST_F(SkinBuilder, SameSourceGivesTheSameBytesAsTheBuild) {
  const std::string source = ARDENTINE_SKIN_CONTENT "/skin.txt";
  for (const std::string& folder : {"one", "two"}) {
    std::filesystem::create_directory(Dir.Path(folder));
    const TToolResult result = Build(source, Dir.Path(folder + "/Skin.jwlskn"));
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
  }
  for (const std::string& file : {"Skin.jwlskn", "Skin.png"}) {
    SCOPED_TRACE(file);
    const std::vector<uint8_t> first = ReadBytes(Dir.Path("one/" + file));
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, ReadBytes(Dir.Path("two/" + file)));
    EXPECT_EQ(first, ReadBytes(kDataFolder + "gui/" + file));
  }
}

// A 40 by 20 picture, red on its left half and blue on its right, so the regions 0,0,20,20 and
// 20,0,20,20 each take one colour.
constexpr const char* kPicture =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
    "<rect width='20' height='20' fill='#ff0000'/><rect x='20' width='20' height='20' fill='#0000ff'/></svg>";

TEST_F(SkinBuilder, ElementsKeepTheirCellsMarginsAndColours) {
  WriteText("p.svg", kPicture);
  // Margins read as the assertions below show: four numbers are left, top, right, bottom; one
  // number is used for all four sides; two numbers are horizontal then vertical, so 6,7 gives
  // 6,7,6,7. color=80402010 is RRGGBBAA, giving red 0x80 = 128 and alpha 0x10 = 16, while the
  // six-digit content-color gets alpha 1. size=10x30 gives Blue a cell 10 wide and 30 high.
  WriteText("s.txt",
            "skin \"Test skin\"\n"
            "Red   p.svg from=0,0,20,20 fixed=1,2,3,4 outer=5 content=6,7 color=80402010 content-color=ff0000\n"
            "Blue  p.svg from=20,0,20,20 size=10x30\n");
  const TToolResult result = Build(Dir.Path("s.txt"), Dir.Path("t.jwlskn"));
  ASSERT_EQ(result.ExitCode, 0) << result.Output;

  TJWLSkin skin;
  skin.LoadFromFile(Dir.Path("t.jwlskn"));
  EXPECT_EQ(skin.Name, "Test skin");
  // Elements come back in source order.
  ASSERT_EQ(skin.Elements().Count(), 2u);
  const TJWLSkinElement& red = skin.Elements()[0];
  const TJWLSkinElement& blue = skin.Elements()[1];
  EXPECT_EQ(red.Name, "Red");
  EXPECT_EQ(red.GetWidth(), 20);
  EXPECT_EQ(red.GetHeight(), 20);
  EXPECT_EQ(blue.GetWidth(), 10);
  EXPECT_EQ(blue.GetHeight(), 30);
  const auto sides = [](const TRecti& r) { return std::vector<int>{r.Left, r.Top, r.Right, r.Bottom}; };
  EXPECT_EQ(sides(red.FixedMargins), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(sides(red.OuterMargins), (std::vector<int>{5, 5, 5, 5}));
  EXPECT_EQ(sides(red.ContentMargins), (std::vector<int>{6, 7, 6, 7}));
  EXPECT_EQ(sides(blue.FixedMargins), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_FLOAT_EQ(red.Color.Red, 128 / 255.0f);
  EXPECT_FLOAT_EQ(red.Color.Alpha, 16 / 255.0f);
  EXPECT_FLOAT_EQ(red.ContentColor.Alpha, 1.0f);
  // Blue has no color option and still reads green 1.
  EXPECT_FLOAT_EQ(blue.Color.Green, 1.0f);

  // Each element's cell holds its own picture.
  const std::vector<uint32_t> pixels = tex_GetData(skin.Texture());
  // This is the middle pixel of a cell; bounds 0,0,20,20 would give pixel (10, 10).
  const auto centre = [&](const TJWLSkinElement& e) {
    return pixels[static_cast<size_t>((e.Bounds.Top + e.Bounds.Bottom) / 2) * skin.Width +
                  (e.Bounds.Left + e.Bounds.Right) / 2];
  };
  EXPECT_EQ(centre(red), 0xFF0000FFu);
  EXPECT_EQ(centre(blue), 0xFFFF0000u);
}

TEST_F(SkinBuilder, FaultySourcesAreRefusedWithFileAndLine) {
  WriteText("p.svg", kPicture);
  struct TCase {
    std::string Source;
    std::string Message;
  };
  // Each message gives the file, the line and the column where the fault starts. In "Button p.svg
  // shiny=yes" the option begins after 13 characters, at column 14, and a missing source after
  // "Button" is reported at column 7.
  const std::vector<TCase> cases = {
      {"Button p.svg\n", "s.txt:1:1: the first line must be \"skin NAME\""},
      {"skin A\nButton p.svg\nbutton p.svg\n", "s.txt:3:1: element \"button\" appears twice"},
      {"skin A\nButton p.svg shiny=yes\n", "s.txt:2:14: unknown option \"shiny\""},
      {"skin A\nButton p.svg fixed=1,2,3\n", "s.txt:2:14: margins are 1, 2 or 4 numbers"},
      {"skin A\nButton p.svg color=red\n", "s.txt:2:14: colours are RRGGBB or RRGGBBAA"},
      {"skin A\nButton p.svg from=0,0,0,5\n", "s.txt:2:14: empty source region"},
      {"skin A\nButton\n", "s.txt:2:7: expected ELEMENT SOURCE"},
      {"skin A\n", "s.txt: no elements"},
      {"skin A\nButton missing.svg\n", "line 2 (Button): cannot read"},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Source);
    WriteText("s.txt", test.Source);
    const TToolResult result = Build(Dir.Path("s.txt"), Dir.Path("t.jwlskn"));
    // Exit code 1 means a refused source. The output path must not exist afterwards, so no partial
    // skin is left behind.
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_NE(result.Output.find(test.Message), std::string::npos) << result.Output;
    EXPECT_NE(result.Output.find("s.txt"), std::string::npos) << "the message names the source";
    EXPECT_FALSE(std::filesystem::exists(Dir.Path("t.jwlskn")));
  }
}

}  // namespace
