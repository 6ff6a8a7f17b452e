// Particle life curves: samples at the keys and between them for each interpolation, ranges, defaults.
#include "engine/graphics/jwlParticleGraphs.h"

#include <gtest/gtest.h>

namespace {

TJWLGraph1f Graph(TJWLPathInterpolation interpolation, std::vector<TJWLGraphKey<float>> keys, float low = 0,
                  float high = 1) {
  TJWLGraph1f graph;
  graph.Interpolation = interpolation;
  graph.Keys = std::move(keys);
  graph.MinValue = low;
  graph.MaxValue = high;
  return graph;
}

struct TSampleCase {
  const char* Name;
  TJWLGraph1f Graph;
  int Sample;
  float Expected;
};

TEST(ParticleGraph, SamplesAtKeysAndBetweenThem) {
  const auto ramp = [](TJWLPathInterpolation mode) { return Graph(mode, {{0, 0}, {1, 1}}); };
  const TSampleCase cases[] = {
      {"linear start", ramp(ipLinear), 0, 0},
      {"linear half way", ramp(ipLinear), 16, 0.5f},
      {"linear last sample", ramp(ipLinear), 31, 31.0f / 32},
      // The segment moves past key 0 only once t exceeds key 1's time, which never happens here.
      {"step half way", ramp(ipStep), 16, 0},
      {"step last sample", ramp(ipStep), 31, 0},
      {"step after a middle key", Graph(ipStep, {{0, 0.25f}, {0.5f, 0.75f}, {1, 0}}), 20, 0.75f},
      {"before the first key", Graph(ipLinear, {{0.5f, 0.25f}, {1, 1}}), 8, 0.25f},
      {"equal times take the later key", Graph(ipLinear, {{0, 0.25f}, {0, 0.75f}}), 10, 0.75f},
      // Keys 0, 1, 0: at t = 0.25 (u = 0.5) a0 = -1, a1 = 1, a2 = 1: -1/8 + 1/4 + 1/2 + 0.
      {"cubic between keys", Graph(ipCubic, {{0, 0}, {0.5f, 1}, {1, 0}}, 0, 10), 8, 0.625f},
      {"cubic at a key", Graph(ipCubic, {{0, 0}, {0.5f, 1}, {1, 0}}, 0, 10), 16, 1},
      {"one key everywhere", Graph(ipLinear, {{0.7f, 0.3f}}), 31, 0.3f},
      {"no keys is one", Graph(ipLinear, {}), 5, 1},
      {"clamped to the maximum", Graph(ipLinear, {{0, 0}, {1, 4}}, 0, 1), 16, 1},
      {"clamped to the minimum", Graph(ipLinear, {{0, -4}, {1, 0}}, -1, 1), 0, -1},
  };
  for (const TSampleCase& c : cases) EXPECT_FLOAT_EQ(JWLSampleGraph(c.Graph)[c.Sample], c.Expected) << c.Name;
}

TEST(ParticleGraph, SegmentAdvancesAtMostOneKeyPerSample) {
  // Keys closer together than a sample: at t = 4/128 the segment has only reached key 1 -> key 2, so the
  // line runs on past key 2 (u = 3): 0.04, where the segment that holds t would give about 0.036.
  const TJWLGraph1f dense = Graph(ipLinear, {{0, 0}, {1.0f / 128, 0.01f}, {2.0f / 128, 0.02f}, {1, 1}}, 0, 10);
  EXPECT_FLOAT_EQ(JWLSampleGraph(dense)[1], 0.04f);
}

TEST(ParticleGraph, VectorsClampEachComponentAndColoursAreNotClamped) {
  TJWLGraph3f velocity;
  velocity.MinValue = 0;
  velocity.MaxValue = 1;
  velocity.Keys = {{0, {-1, 0.5f, 0}}, {1, {3, 0.5f, 1}}};
  const auto vectors = JWLSampleGraph(velocity);
  EXPECT_FLOAT_EQ(vectors[0].X, 0);
  EXPECT_FLOAT_EQ(vectors[16].X, 1);  // -1 + 0.5 x 4 = 1
  EXPECT_FLOAT_EQ(vectors[16].Y, 0.5f);
  EXPECT_FLOAT_EQ(vectors[16].Z, 0.5f);

  TJWLGraphCf color;
  color.Keys = {{0, {0, 0, 0, 0}}, {1, {4, 2, 1, 1}}};
  const auto colors = JWLSampleGraph(color);
  EXPECT_FLOAT_EQ(colors[16].Red, 2);
  EXPECT_FLOAT_EQ(colors[16].Green, 1);
  EXPECT_FLOAT_EQ(colors[16].Alpha, 0.5f);
  EXPECT_FLOAT_EQ(JWLSampleGraph(TJWLGraphCf{})[3].Blue, 1);  // no keys: white
}

TEST(ParticleGraph, DefaultsFadeAlphaOutAndLeaveTheRestAtOne) {
  const TJWLParticleGraphs graphs;
  for (int k = 0; k < TJWLParticleGraphs::Count; ++k) {
    EXPECT_FLOAT_EQ(graphs.AlphaSamples[k], 1.0f - k / 32.0f) << k;
    EXPECT_FLOAT_EQ(graphs.ScaleSamples[k], 1) << k;
    EXPECT_FLOAT_EQ(graphs.SpinSamples[k], 1) << k;
    EXPECT_FLOAT_EQ(graphs.VelocitySamples[k].Y, 1) << k;
    EXPECT_FLOAT_EQ(graphs.ColorSamples[k].Green, 1) << k;
  }
  EXPECT_FLOAT_EQ(graphs.Scale.MaxValue, 10000);
  EXPECT_EQ(graphs.Alpha.Keys.size(), 2u);
}

TEST(ParticleGraph, InitializeResamplesChangedKeys) {
  TJWLParticleGraphs graphs;
  graphs.Scale.Keys = {{0, 2}, {1, 6}};
  EXPECT_FLOAT_EQ(graphs.ScaleSamples[16], 1);  // not yet
  graphs.Initialize();
  EXPECT_FLOAT_EQ(graphs.ScaleSamples[16], 4);
}

}  // namespace
