// Running an effect on a system: bursts of new particles, particle ages and life curves, bounds.
#include "engine/graphics/jwlMath.h"
#include "engine/graphics/jwlParticle.h"
#include "engine/graphics/jwlParticleEffect.h"
#include "engine/graphics/jwlParticleRandom.h"
#include "engine/graphics/jwlParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace {

// A bound on bursts in one frame, reached only by bursts that add nothing (no particles per burst) at
// tiny delays; the pending emission is then dropped as when the list is full.
constexpr int kMaxBurstsPerUpdate = 1024;

// The sample of a particle's life curves: its age as a fraction of its life, in 32 steps.
int SampleIndex(const TJWLParticle& particle) {
  if (!(particle.Life > 0)) return 0;
  const float sample = std::round(particle.Time / particle.Life * JWLPAR_GRAPH_SAMPLES);
  if (!(sample > 0)) return 0;
  return sample >= JWLPAR_GRAPH_SAMPLES - 1 ? JWLPAR_GRAPH_SAMPLES - 1 : static_cast<int>(sample);
}

// The system direction turned inside the spread cone about the shape's axis, at a drawn speed; flat
// shapes that face the camera do not move by themselves.
TVector3f EmissionVelocity(const TJWLParticleEffect& effect, const TJWLParticleSystem& system,
                           TJWLParticleRandom& random) {
  TMatrix (*rotation)(float) = nullptr;
  switch (effect.Shape) {
    case psAlignX:
    case psAlignXRotated: rotation = &Matrix_RotationX; break;
    case psAlignY:
    case psAlignYRotated: rotation = &Matrix_RotationY; break;
    case psAlignZ:
    case psAlignZRotated: rotation = &Matrix_RotationZ; break;
    default: return Vector3f_Zero;
  }
  const float spread = random.Draw(effect.Spread);
  const float angle = random.Draw(TJWLParticleParameter1f{-spread, spread});
  const float speed = random.Draw(effect.Velocity);
  return VectorMul(Matrix_Rotate(system.Direction, rotation(angle)), speed);
}

TVector3f EmissionPoint(const TJWLParticleEffect& effect, TJWLParticleSystem& system, TJWLParticleRandom& random) {
  const int32_t count = static_cast<int32_t>(effect.EmissionPoints.size());
  if (!effect.EmissionPointsInOrder) return effect.EmissionPoints[static_cast<size_t>(random.DrawIndex(count))];
  if (system.EmissionIndex < 0 || system.EmissionIndex >= count) system.EmissionIndex = 0;
  return effect.EmissionPoints[static_cast<size_t>(system.EmissionIndex++)];
}

void EmitParticle(const TJWLParticleEffect& effect, TJWLParticleSystem& system, TJWLParticleRandom& random) {
  TJWLParticle particle;
  particle.Color = random.Draw(effect.Color);
  if (effect.ColorAsGrayscale) particle.Color.Green = particle.Color.Blue = particle.Color.Red;
  particle.ColorRGB = ColorToRGB(particle.Color);
  particle.Life = random.Draw(effect.Life);
  particle.Size = random.Draw(effect.Size);
  particle.Growth = random.Draw(effect.Growth);
  particle.Spin = random.Draw(effect.Spin);
  particle.Pattern = static_cast<uint8_t>(random.Draw(effect.PatternIndex));
  particle.FinalPattern = particle.Pattern;
  particle.Position = system.Position;
  if (!effect.EmissionPoints.empty())
    particle.Position = VectorAdd(particle.Position, EmissionPoint(effect, system, random));
  particle.Velocity = EmissionVelocity(effect, system, random);
  particle.PreviousPosition = particle.InitialPosition = particle.Position;
  particle.InitialSize = particle.Size;
  particle.InitialColor = particle.Color;
  system.Particles.push_back(particle);
}

// EmissionCount particles, at most as many as there is room for.
void Burst(const TJWLParticleEffect& effect, TJWLParticleSystem& system) {
  TJWLParticleRandom& random = JWLParticleRandom();
  for (int32_t i = 0; i < effect.EmissionCount && !system.Full(); ++i) EmitParticle(effect, system, random);
}

// Bursts while the pending time (or distance) is past the delay; the repeat count is not looked at here,
// so one long frame may burst more often than remains.
void Emit(const TJWLParticleEffect& effect, TJWLParticleSystem& system, float frameTime) {
  const bool byTime = effect.EmissionMode == emTime;
  float& pending = byTime ? system.EmissionTime : system.EmissionDistance;
  pending += byTime ? frameTime : Magnitude(VectorSub(system.Position, system.PreviousPosition));
  const float threshold = byTime ? 0.0f : effect.EmissionDelay;
  for (int bursts = 0; pending > threshold; ++bursts) {
    if (system.Full() || bursts == kMaxBurstsPerUpdate) {
      pending = 0;
      break;
    }
    --system.EmissionCounter;
    pending -= effect.EmissionDelay;
    Burst(effect, system);
    // No delay (or a nonsensical one) means one burst per frame.
    if (!(effect.EmissionDelay > 0)) break;
  }
}

void UpdateParticle(const TJWLParticleEffect& effect, const TJWLParticleSystem& system, TJWLParticle& particle,
                    float frameTime) {
  const TJWLParticleGraphs& graphs = effect.Graphs;
  const size_t g = static_cast<size_t>(SampleIndex(particle));
  particle.PreviousPosition = particle.Position;
  if (effect.LinkToSystem) {
    particle.Position = system.Position;
  } else {
    const TVector3f& scale = graphs.VelocitySamples[g];
    particle.Position.X += frameTime * particle.Velocity.X * scale.X;
    particle.Position.Y += frameTime * particle.Velocity.Y * scale.Y;
    particle.Position.Z += frameTime * particle.Velocity.Z * scale.Z;
    particle.Velocity = VectorAdd(particle.Velocity, VectorMul(effect.Acceleration, frameTime));
  }
  particle.Angle += frameTime * particle.Spin * graphs.SpinSamples[g];
  particle.InitialSize += frameTime * particle.Growth;
  particle.Size = particle.InitialSize * graphs.ScaleSamples[g];
  const TColor4f& tint = graphs.ColorSamples[g];
  particle.Color.Red = particle.InitialColor.Red * tint.Red;
  particle.Color.Green = particle.InitialColor.Green * tint.Green;
  particle.Color.Blue = particle.InitialColor.Blue * tint.Blue;
  particle.Color.Alpha = particle.InitialColor.Alpha * graphs.AlphaSamples[g] * effect.GlobalAlpha * system.Alpha;
  particle.ColorRGB = ColorToRGB(particle.Color);
  const float half = particle.Size / 2;
  particle.Bounds = Rectf(particle.Position.X - half, particle.Position.Y - half, particle.Position.X + half,
                          particle.Position.Y + half);
}

// Ages every particle; those past their life leave, the rest keep their order.
void UpdateParticles(const TJWLParticleEffect& effect, TJWLParticleSystem& system, float frameTime) {
  auto& particles = system.Particles;
  size_t kept = 0;
  for (size_t i = 0; i < particles.size(); ++i) {
    TJWLParticle& particle = particles[i];
    particle.Time += frameTime;
    if (particle.Life > 0 && particle.Time > particle.Life) continue;
    UpdateParticle(effect, system, particle, frameTime);
    if (kept != i) particles[kept] = particle;
    ++kept;
  }
  particles.resize(kept);
}

void UpdateBounds(TJWLParticleSystem& system) {
  TBoxf box{system.Position, system.Position};
  for (const TJWLParticle& particle : system.Particles) {
    const float half = particle.Size / 2;
    box.Min.X = std::fmin(box.Min.X, particle.Position.X - half);
    box.Min.Y = std::fmin(box.Min.Y, particle.Position.Y - half);
    box.Min.Z = std::fmin(box.Min.Z, particle.Position.Z - half);
    box.Max.X = std::fmax(box.Max.X, particle.Position.X + half);
    box.Max.Y = std::fmax(box.Max.Y, particle.Position.Y + half);
    box.Max.Z = std::fmax(box.Max.Z, particle.Position.Z + half);
  }
  system.Bounds = box;
}

}  // namespace

void TJWLParticleEffect::Update(TJWLParticleSystem& system, float frameTime) {
  if (TJWLParticleSystem* parent = system.Parent) {
    if (IdleWhileParentActive && parent->Active) return;
    system.Position = parent->Position;
  }
  system.Time += frameTime;
  system.Active = system.Active && (EmissionRepeats == 0 || system.EmissionCounter >= 1);
  if (system.Active) Emit(*this, system, frameTime);
  UpdateParticles(*this, system, frameTime);
  ++JWLPAR_COUNTERS.SystemsUpdated;
  JWLPAR_COUNTERS.ParticlesUpdated += static_cast<int32_t>(system.Particles.size());
  system.Alive = system.Active || !system.Particles.empty();
  if (!system.Alive) {
    if (OnSystemDestroyed) OnSystemDestroyed(system);
  } else {
    for (const auto& affector : Affectors) affector->Apply(system, frameTime);
  }
  UpdateBounds(system);
  system.PreviousPosition = system.Position;
}
