// Sampling particle graphs into 32-entry tables, and the default curves.
#include "engine/graphics/jwlParticleGraphs.h"

#include "engine/graphics/jwlInterpolation.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using ::CubicInterpolate;

// Cubic blending of a colour runs on each channel separately, alpha included.
TColor4f CubicInterpolate(const TColor4f& Y0, const TColor4f& Y1, const TColor4f& Y2, const TColor4f& Y3, float MU) {
  return {::CubicInterpolate(Y0.Red, Y1.Red, Y2.Red, Y3.Red, MU),
          ::CubicInterpolate(Y0.Green, Y1.Green, Y2.Green, Y3.Green, MU),
          ::CubicInterpolate(Y0.Blue, Y1.Blue, Y2.Blue, Y3.Blue, MU),
          ::CubicInterpolate(Y0.Alpha, Y1.Alpha, Y2.Alpha, Y3.Alpha, MU)};
}

// The fill value for a graph with no keys; the parameter only selects the overload.
float One(float) { return 1; }
TVector3f One(TVector3f) { return Vector3f_One; }
TColor4f One(TColor4f) { return clrWhite; }

// fmin/fmax order keeps a NaN sample inside the range instead of passing it on.
float Clamp(float value, float low, float high) { return std::fmin(std::fmax(value, low), high); }
// Every component is held to the same scalar range.
TVector3f Clamp(const TVector3f& value, float low, float high) {
  return {Clamp(value.X, low, high), Clamp(value.Y, low, high), Clamp(value.Z, low, high)};
}

// A cursor i walks the keys as t rises. Example: the default Alpha keys (0, 1) and (1, 0), linear,
// at sample 16: t = 0.5, i stays 0, the span is 1 and u is 0.5, giving 0.5.
template <typename T>
TJWLGraphSamples<T> Sample(const TJWLGraph<T>& graph) {
  TJWLGraphSamples<T> samples;
  const auto& keys = graph.Keys;
  // Zero or one key gives a constant table.
  const int last = static_cast<int>(keys.size()) - 1;
  if (last < 1) {
    samples.fill(keys.empty() ? One(T{}) : keys[0].Value);
    return samples;
  }
  // Clamping the index makes the cubic neighbours at either end repeat the first or last key.
  const auto key = [&](int index) -> const TJWLGraphKey<T>& { return keys[std::clamp(index, 0, last)]; };
  int i = 0;
  for (int k = 0; k < JWLPAR_GRAPH_SAMPLES; ++k) {
    // t runs from 0 to 31/32 and never reaches 1.
    const float t = static_cast<float>(k) / JWLPAR_GRAPH_SAMPLES;
    // At most one key per sample, as the tables were always built.
    if (i < last && t > keys[i + 1].Time) ++i;
    // Before the first key's time the first value is held.
    if (t < keys[0].Time) {
      samples[k] = keys[0].Value;
      continue;
    }
    // Step graphs hold the current key's value until t passes the next key.
    if (graph.Interpolation == ipStep) {
      samples[k] = keys[i].Value;
      continue;
    }
    const float span = key(i + 1).Time - key(i).Time;
    // A zero span gives u = 1. Past the last key, key(i + 1) clamps to that key, so the span is 0
    // and the last value is held.
    const float u = span == 0 ? 1.0f : (t - key(i).Time) / span;
    samples[k] = graph.Interpolation == ipCubic
                     ? CubicInterpolate(key(i - 1).Value, key(i).Value, key(i + 1).Value, key(i + 2).Value, u)
                     : LinearInterpolate(key(i).Value, key(i + 1).Value, u);
  }
  return samples;
}

template <typename T>
TJWLGraphSamples<T> SampleRanged(const TJWLRangedGraph<T>& graph) {
  // Clamping after sampling also catches cubic overshoot.
  TJWLGraphSamples<T> samples = Sample<T>(graph);
  for (T& sample : samples) sample = Clamp(sample, graph.MinValue, graph.MaxValue);
  return samples;
}

template <typename T>
void SetKeys(TJWLGraph<T>& graph, const char* name, std::vector<TJWLGraphKey<T>> keys) {
  graph.Name = name;
  graph.Interpolation = ipLinear;
  graph.Keys = std::move(keys);
}

template <typename T>
void SetRange(TJWLRangedGraph<T>& graph, float low, float high) {
  graph.MinValue = low;
  graph.MaxValue = high;
}

}  // namespace

// Colour samples are not clamped; only the ranged graphs are.
TJWLGraphSamples<float> JWLSampleGraph(const TJWLGraph1f& graph) { return SampleRanged(graph); }
TJWLGraphSamples<TVector3f> JWLSampleGraph(const TJWLGraph3f& graph) { return SampleRanged(graph); }
TJWLGraphSamples<TColor4f> JWLSampleGraph(const TJWLGraphCf& graph) { return Sample(graph); }

// Alpha fades from 1 to 0 over a particle's life; the other curves are constant.
void TJWLParticleGraphs::LoadDefaults() {
  SetKeys(Color, "Color", {{0, clrWhite}});
  SetKeys(Alpha, "Alpha", {{0, 1}, {1, 0}});
  SetKeys(Velocity, "Velocity", {{0, Vector3f_One}});
  SetKeys(Scale, "Scale", {{0, 1}});
  SetKeys(Spin, "Spin", {{0, 1}});
  SetKeys(EmissionCount, "EmissionCount", {{0, 1}});
  SetRange(Alpha, 0, 1);
  SetRange(Velocity, 0, 1);
  SetRange(Scale, 0, 10000);
  SetRange(Spin, 0, 1);
  SetRange(EmissionCount, 0, 1);
  // Sampling last keeps the tables in line with the keys just set.
  Initialize();
}

// Needed after any key change; loading an effect reaches it through
// TJWLParticleEffect::Initialize.
void TJWLParticleGraphs::Initialize() {
  ColorSamples = JWLSampleGraph(Color);
  AlphaSamples = JWLSampleGraph(Alpha);
  VelocitySamples = JWLSampleGraph(Velocity);
  ScaleSamples = JWLSampleGraph(Scale);
  SpinSamples = JWLSampleGraph(Spin);
  EmissionCountSamples = JWLSampleGraph(EmissionCount);
}
