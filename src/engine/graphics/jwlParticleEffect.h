// TJWLParticleEffect: the description of a particle effect (emission, random ranges, life curves) that
// systems run, its affectors, and the list of effects a manager starts systems from.
#pragma once

#include "engine/graphics/jwlParticleGraphs.h"
#include "engine/graphics/jwlParticleTypes.h"
#include "engine/graphics/jwlStream.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TJWLImage;
class TJWLParticleSystem;

// A behaviour an effect applies to each of its live systems every frame, saved by class name followed
// by its own data.
class TJWLParticleAffector {
 public:
  virtual ~TJWLParticleAffector() = default;
  virtual std::string ClassName() const = 0;
  virtual void LoadFromStream(TJWLReader& reader) = 0;
  virtual void SaveToStream(TJWLWriter& writer) const = 0;
  virtual void Apply(TJWLParticleSystem& system, float frameTime) = 0;
};

// Makes an affector of the named class, or null for a class it does not know.
using TJWLParticleAffectorFactory =
    std::function<std::unique_ptr<TJWLParticleAffector>(std::string_view className)>;
// Draws a system's particles with the blend mode already set; returns how many it drew.
using TJWLParticleRenderer = int (*)(TJWLParticleSystem& system);
using TJWLParticleSystemEvent = std::function<void(TJWLParticleSystem& system)>;

class TJWLParticleEffect {
 public:
  static constexpr int32_t Version = 5;
  // Largest particle quota a file may ask for: the quota sizes every system's particle array.
  static constexpr int32_t MaxQuota = 65536;

  TJWLParticleEffect() = default;
  TJWLParticleEffect(TJWLParticleEffect&&) = default;
  TJWLParticleEffect& operator=(TJWLParticleEffect&&) = default;

  // Every stored field back to its default; the runtime fields (texture, alpha, handlers) stay.
  void LoadDefaults();
  // Re-samples the graphs.
  void Initialize() { Graphs.Initialize(); }

  // [SECTION] The .jwlpar format (jwlParticleEffectFile.cpp). Loading replaces the stored fields only
  // when the whole file is valid, then samples the graphs. Affector classes come from the factory;
  // without one, a file that names any affector is refused.
  void LoadFromFile(const std::string& fileName, const TJWLParticleAffectorFactory& affectors = {});
  void LoadFromStream(TJWLReader& reader, const TJWLParticleAffectorFactory& affectors = {});
  void SaveToFile(const std::string& fileName) const;
  void SaveToStream(TJWLWriter& writer) const;

  // [SECTION] Running (jwlParticleSimulation.cpp)

  // One frame of a system: emission, particle ages and curves, bounds.
  void Update(TJWLParticleSystem& system, float frameTime);
  // The drawing routine for Shape; null for shapes that have none.
  TJWLParticleRenderer GetRenderer() const;

  // [SECTION] Stored fields, in file order

  std::string Name = "Effect";
  std::string ParentName;  // kept for the format; parents are not linked
  int32_t Quota = 100;     // live particles of one system
  float Duration = 0;      // kept for the format
  float ActivationDelay = 0;
  bool LinkToSystem = false;  // particles stay glued to the system position
  bool IdleWhileParentActive = false;
  int32_t InitalUpdateCount = 0;  // kept for the format; no pre-simulation runs
  float InitalUpdateInterval = 0;
  std::vector<std::unique_ptr<TJWLParticleAffector>> Affectors;
  TJWLParticleGraphs Graphs;
  TJWLEmissionMode EmissionMode = emTime;
  float EmissionDelay = 0.25f;  // seconds (time mode) or distance (distance mode) between bursts
  int32_t EmissionCount = 1;    // particles per burst
  uint16_t EmissionRepeats = 0;  // bursts per system; 0 = unlimited
  std::vector<TVector3f> EmissionPoints;  // spawn offsets from the system position
  bool EmissionPointsInOrder = false;
  TJWLParticleParameter1f Life{1, 1};  // seconds; 0 = until the system dies
  std::string TextureName;
  TJWLParticleShape Shape = psAlignZ;
  TJWLParticleBlending Blending = bmAdd;
  TJWLParticlePatternSize PatternSize = ps1x1;  // kept for the format
  TJWLParticleParameter1w PatternIndex{0, 0};   // zero-based pattern of the texture image
  TJWLParticleParameterCf Color{clrWhite, clrWhite};
  bool ColorAsGrayscale = false;  // green and blue copy red
  TJWLParticleParameter1f Size{16, 16};
  TJWLParticleParameter1f Growth{0, 0};  // size change per second
  TVector3f Direction{0, -1, 0};
  TJWLParticleParameter1f Spread{180, 180};  // half-angle of the emission cone, degrees
  TJWLParticleParameter1f Velocity{20, 20};  // units per second
  TJWLParticleParameter1f Spin{0, 0};        // degrees per second
  TVector3f Acceleration;                    // added to the velocity per second

  // [SECTION] Runtime fields, not stored

  float GlobalAlpha = 1;
  TJWLImage* Texture = nullptr;  // not owned
  TJWLParticleSystemEvent OnSystemCreated;
  TJWLParticleSystemEvent OnSystemDestroyed;

 private:
  // Takes every stored field of the other effect, keeping this one's runtime fields.
  void TakeStoredFields(TJWLParticleEffect&& other);
};

// Owns its effects; their addresses stay fixed while the list lives.
class TJWLParticleEffectList {
 public:
  TJWLParticleEffect& Add();
  int Count() const { return static_cast<int>(FItems.size()); }
  TJWLParticleEffect& Items(int index) const { return *FItems.at(static_cast<size_t>(index)); }
  // Names compared ignoring case; -1 or null when missing.
  int IndexOf(std::string_view name) const;
  TJWLParticleEffect* Find(std::string_view name) const;

 private:
  std::vector<std::unique_ptr<TJWLParticleEffect>> FItems;
};
