// The board's jewels as players see them, from the built atlas at the size the board draws them: every two
// kinds differ by silhouette alone, and by mean colour for normal vision and for each kind of dichromacy; the
// hint arrow stands out on every jewel.
#include "colour_vision.h"
#include "content_paths.h"

#include "engine/graphics/jwlImageList.h"
#include "game/match3/BoardPatterns.h"
#include "platform/bsl_textures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Two silhouettes must differ in at least this share of the cells either covers (1 - intersection / union of
// the masks): a fifth of the shape is a difference one sees at a glance, without colour.
constexpr double kSilhouetteMargin = 0.2;
// CIELAB differences of the mean colours. About 2 is just noticeable side by side; tokens are told apart at a
// glance, among many, while they move, so normal vision asks for ten times that, and a simulated dichromat,
// who already has the silhouette to go by, for five times.
constexpr double kNormalDeltaE = 20;
constexpr double kDichromatDeltaE = 10;
// The arrow's light core or its dark outline must lie this far in L* from every jewel's mean, so that one of
// the two reads against it.
constexpr double kArrowLightness = 35;
// A pixel counts towards a silhouette from half opacity: the soft drop shadow stays out.
constexpr uint32_t kMaskAlpha = 128;

struct TPicture {
  std::string Name;
  std::vector<uint32_t> Pixels;  // R, G, B, A from the low byte, straight alpha
};

uint32_t Alpha(uint32_t pixel) { return pixel >> 24; }

class BoardTokens : public testing::Test {
 protected:
  void SetUp() override {
    FImage = &FImages.LoadImage(kDataFolder + "images/gameobjects.jwlimg", "gameobjects");
    FPage = tex_GetData(FImage->Texture());
    FPageWidth = FImage->Width;
    for (int32_t kind = 1; kind <= BoardPattern::kTokenKinds; ++kind)
      FTokens.push_back(Picture(BoardPattern::Numbered(BoardPattern::kTokenBase, kind)));
  }

  TPicture Picture(const std::string& name) const {
    TPicture picture{name, {}};
    const int index = FImage->Patterns.IndexOf(name);
    EXPECT_GE(index, 0) << name;
    if (index < 0) return picture;
    const TJWLPattern pattern = FImage->Patterns.Items(index);
    for (int row = pattern.Y; row < pattern.Y + pattern.Height; ++row)
      for (int column = pattern.X; column < pattern.X + pattern.Width; ++column)
        picture.Pixels.push_back(FPage[static_cast<size_t>(row) * FPageWidth + column]);
    return picture;
  }

  TJWLImageList FImages;
  TJWLImage* FImage = nullptr;
  std::vector<uint32_t> FPage;
  int FPageWidth = 0;
  std::vector<TPicture> FTokens;
};

TLinearRgb LinearOf(uint32_t pixel) {
  return {LinearFromSrgb(pixel & 0xFF), LinearFromSrgb((pixel >> 8) & 0xFF), LinearFromSrgb((pixel >> 16) & 0xFF)};
}

// The colour the picture leaves on the eye: its pixels averaged in linear light, weighted by their opacity.
TLinearRgb MeanColour(const TPicture& picture) {
  TLinearRgb sum{};
  double weight = 0;
  for (const uint32_t pixel : picture.Pixels) {
    const double alpha = Alpha(pixel) / 255.0;
    const TLinearRgb colour = LinearOf(pixel);
    for (size_t channel = 0; channel < 3; ++channel) sum[channel] += alpha * colour[channel];
    weight += alpha;
  }
  for (double& channel : sum) channel /= weight;
  return sum;
}

double SilhouetteDistance(const TPicture& a, const TPicture& b) {
  int both = 0, either = 0;
  for (size_t i = 0; i < a.Pixels.size(); ++i) {
    const bool inA = Alpha(a.Pixels[i]) >= kMaskAlpha, inB = Alpha(b.Pixels[i]) >= kMaskAlpha;
    both += inA && inB;
    either += inA || inB;
  }
  return 1.0 - static_cast<double>(both) / either;
}

TEST_F(BoardTokens, EveryTwoKindsDifferBySilhouetteAtTheDrawnSize) {
  for (size_t a = 0; a < FTokens.size(); ++a)
    for (size_t b = a + 1; b < FTokens.size(); ++b) {
      ASSERT_EQ(FTokens[a].Pixels.size(), FTokens[b].Pixels.size()) << "tokens are drawn in one cell size";
      EXPECT_GE(SilhouetteDistance(FTokens[a], FTokens[b]), kSilhouetteMargin)
          << FTokens[a].Name << " and " << FTokens[b].Name << " have nearly the same outline";
    }
}

TEST_F(BoardTokens, EveryTwoKindsDifferInColourForEveryEye) {
  for (const TVision& vision : Visions()) {
    const double least = vision.Name == "normal vision" ? kNormalDeltaE : kDichromatDeltaE;
    for (size_t a = 0; a < FTokens.size(); ++a)
      for (size_t b = a + 1; b < FTokens.size(); ++b) {
        const double difference = DeltaE(LabFromLinear(Simulate(vision, MeanColour(FTokens[a]))),
                                         LabFromLinear(Simulate(vision, MeanColour(FTokens[b]))));
        EXPECT_GE(difference, least) << FTokens[a].Name << " and " << FTokens[b].Name << " look alike under "
                                     << vision.Name;
      }
  }
}

TEST_F(BoardTokens, HintArrowStandsOutOnEveryKind) {
  const TPicture arrow = Picture(std::string(BoardPattern::kArrow));
  std::vector<double> lightness;
  for (const uint32_t pixel : arrow.Pixels)
    if (Alpha(pixel) > 240) lightness.push_back(LabFromLinear(LinearOf(pixel)).L);
  ASSERT_GT(lightness.size(), 50u);
  std::sort(lightness.begin(), lightness.end());
  // The darkest and the lightest tenth of its solid pixels: the outline and the core.
  const double outline = lightness[lightness.size() / 10], core = lightness[lightness.size() * 9 / 10];
  for (const TPicture& token : FTokens) {
    const double jewel = LabFromLinear(MeanColour(token)).L;
    EXPECT_GE(std::max(core - jewel, jewel - outline), kArrowLightness)
        << "the arrow fades into " << token.Name << " (L* " << jewel << "; arrow core " << core << ", outline "
        << outline << ")";
  }
}

}  // namespace
