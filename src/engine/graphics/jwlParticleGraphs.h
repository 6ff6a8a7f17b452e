// Particle life curves: graphs of keys over a particle's life and their 32-sample tables.
#pragma once

#include "engine/graphics/jwlPath.h"
#include "engine/graphics/jwlTypes.h"

#include <array>
#include <string>
#include <vector>

inline constexpr int JWLPAR_GRAPH_SAMPLES = 32;

template <typename T>
struct TJWLGraphKey {
  float Time = 0;  // fraction of the particle's life
  T Value{};
};

template <typename T>
using TJWLGraphSamples = std::array<T, JWLPAR_GRAPH_SAMPLES>;

template <typename T>
class TJWLGraph {
 public:
  std::string Name;
  TJWLPathInterpolation Interpolation = ipLinear;
  std::vector<TJWLGraphKey<T>> Keys;

  void AddKey(float time, const T& value) { Keys.push_back({time, value}); }
};

// Float and vector graphs keep their samples inside a range (each component for vectors).
template <typename T>
class TJWLRangedGraph : public TJWLGraph<T> {
 public:
  float MinValue = 0;
  float MaxValue = 1;
};

using TJWLGraph1f = TJWLRangedGraph<float>;
using TJWLGraph3f = TJWLRangedGraph<TVector3f>;
using TJWLGraphCf = TJWLGraph<TColor4f>;

// Sample k is the curve at life fraction k / 32. No keys: every sample is 1 (white).
TJWLGraphSamples<float> JWLSampleGraph(const TJWLGraph1f& graph);
TJWLGraphSamples<TVector3f> JWLSampleGraph(const TJWLGraph3f& graph);
TJWLGraphSamples<TColor4f> JWLSampleGraph(const TJWLGraphCf& graph);

// The six curves of an effect and their sample tables.
class TJWLParticleGraphs {
 public:
  static constexpr int Count = JWLPAR_GRAPH_SAMPLES;

  TJWLParticleGraphs() { LoadDefaults(); }
  // Default keys and ranges, sampled.
  void LoadDefaults();
  // Re-samples every curve; call after changing keys.
  void Initialize();

  TJWLGraphCf Color;
  TJWLGraph1f Alpha;
  TJWLGraph3f Velocity;
  TJWLGraph1f Scale;  // range 0 .. 10000
  TJWLGraph1f Spin;
  TJWLGraph1f EmissionCount;

  TJWLGraphSamples<TColor4f> ColorSamples{};
  TJWLGraphSamples<float> AlphaSamples{};
  TJWLGraphSamples<TVector3f> VelocitySamples{};
  TJWLGraphSamples<float> ScaleSamples{};
  TJWLGraphSamples<float> SpinSamples{};
  TJWLGraphSamples<float> EmissionCountSamples{};
};
