// Particle systems over time with a fixed seed and fixed steps: how many particles live, how long, how
// emitters stop, loop or do nothing, and how the life curves and the random source shape each particle.
#include "engine/graphics/jwlParticle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr float kStep = 0.125f;  // exact in binary, so pending emission time never drifts

// Bursts every quarter second of particles that live half a second and stand still.
TJWLParticleEffect Emitter(int32_t count, uint16_t repeats) {
  TJWLParticleEffect effect;
  effect.EmissionDelay = 0.25f;
  effect.EmissionCount = count;
  effect.EmissionRepeats = repeats;
  effect.Life = {0.5f, 0.5f};
  effect.Velocity = {0, 0};
  return effect;
}

// One snapshot per Update; the repeats test shows Active dropping after the last burst while Alive
// holds until the last particle is gone.
struct TFrame {
  size_t Particles;
  bool Active;
  bool Alive;
};

// The state after each of the steps.
std::vector<TFrame> RunSteps(TJWLParticleEffect& effect, int steps, float step = kStep) {
  TJWLParticleSystem system;
  system.SetEffect(effect);
  std::vector<TFrame> frames;
  for (int i = 0; i < steps; ++i) {
    system.Update(step);
    // Recorded after the update, so frames[i] is the state after (i + 1) x step seconds.
    frames.push_back({system.Particles.size(), system.Active, system.Alive});
  }
  return frames;
}

std::vector<size_t> Counts(const std::vector<TFrame>& frames) {
  std::vector<size_t> counts;
  for (const TFrame& frame : frames) counts.push_back(frame.Particles);
  return counts;
}

class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { JWLParticleRandom().Seed(1234); }
};

TEST_F(ParticleSystemTest, ALoopingEmitterSettlesAtBurstsTimesLives) {
  TJWLParticleEffect effect = Emitter(2, 0);
  const std::vector<TFrame> frames = RunSteps(effect, 8);
  // A burst every other step; a particle leaves once its age passes 0.5 s (at its fifth step).
  EXPECT_EQ(Counts(frames), (std::vector<size_t>{2, 2, 4, 4, 4, 4, 4, 4}));
  EXPECT_TRUE(frames.back().Active);
  EXPECT_TRUE(frames.back().Alive);
}

TEST_F(ParticleSystemTest, AnEmitterWithRepeatsStopsAndDiesWithItsLastParticle) {
  TJWLParticleEffect effect = Emitter(3, 2);
  const std::vector<TFrame> frames = RunSteps(effect, 8);
  // Bursts at steps 1 and 3 give 3 then 6; the first three age past 0.5 s at step 5 and the other
  // three at step 7.
  EXPECT_EQ(Counts(frames), (std::vector<size_t>{3, 3, 6, 6, 3, 3, 0, 0}));
  // Active holds through the step of the last burst and is false from the next step on.
  const bool active[] = {true, true, true, false, false, false, false, false};
  const bool alive[] = {true, true, true, true, true, true, false, false};
  for (size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i].Active, active[i]) << "step " << i;
    EXPECT_EQ(frames[i].Alive, alive[i]) << "step " << i;
  }
}

TEST_F(ParticleSystemTest, OneBurstEmitsOnTheFirstFrameAndStops) {
  TJWLParticleEffect effect = Emitter(10, 1);
  TJWLParticleSystem system;
  system.SetEffect(effect);
  system.Update(0.1f);  // below the delay
  // The first update bursts at once, though 0.1 s is short of the 0.25 s delay.
  EXPECT_EQ(system.Particles.size(), 10u);
  system.Update(0.1f);
  // The one repeat is used up, so Active drops while all ten particles are kept.
  EXPECT_FALSE(system.Active);
  EXPECT_EQ(system.Particles.size(), 10u);
  system.Update(0.31f);  // ages 0.51: past the life
  EXPECT_TRUE(system.Particles.empty());
  EXPECT_FALSE(system.Alive);
}

TEST_F(ParticleSystemTest, EmissionEdgeCases) {
  struct TCase {
    const char* Name;
    int32_t Count;
    uint16_t Repeats;
    float Delay;
    int32_t Quota;
    float Step;
    std::vector<size_t> Expected;
  };
  // Each row overrides the delay and quota of the standard emitter, and Expected gives the count
  // after each step, so its length is the step count. With no delay the first particle leaves on
  // its fifth step, which holds the count at 4. At a 1e-30 s delay one 0.125 s frame holds far
  // more bursts than a quota of 7 admits.
  const TCase cases[] = {
      // The repeat count is not looked at inside one frame: a 0.4 s frame bursts twice on one repeat.
      {"long frame passes the repeats", 1, 1, 0.25f, 100, 0.4f, {2, 0}},
      // Full lists drop what is pending until the first particles die.
      {"quota caps a burst", 10, 0, 0.25f, 5, kStep, {5, 5, 5, 5, 0, 5}},
      {"no delay bursts once a frame", 1, 0, 0, 100, kStep, {1, 2, 3, 4, 4}},
      {"negative delay bursts once a frame", 1, 0, -1, 100, kStep, {1, 2, 3, 4, 4}},
      {"zero per burst", 0, 0, 0.25f, 100, kStep, {0, 0, 0, 0}},
      {"zero quota", 1, 0, 0.25f, 0, kStep, {0, 0, 0}},
      // Bursts that add nothing at a tiny delay end in bounded time.
      {"tiny delay, empty bursts", 0, 0, 1e-30f, 100, kStep, {0, 0}},
      {"tiny delay fills the quota", 1, 0, 1e-30f, 7, kStep, {7, 7}},
  };
  for (const TCase& c : cases) {
    TJWLParticleEffect effect = Emitter(c.Count, c.Repeats);
    effect.EmissionDelay = c.Delay;
    effect.Quota = c.Quota;
    EXPECT_EQ(Counts(RunSteps(effect, static_cast<int>(c.Expected.size()), c.Step)), c.Expected) << c.Name;
  }
}

TEST_F(ParticleSystemTest, AFullListDropsThePendingEmission) {
  TJWLParticleEffect effect = Emitter(10, 0);
  effect.Quota = 5;
  effect.Life = {10, 10};
  TJWLParticleSystem system;
  system.SetEffect(effect);
  // One 1 s update holds four 0.25 s delays, or 40 particles. The list stops at the quota of 5,
  // and the leftover emission time is cleared rather than carried over.
  system.Update(1.0f);
  EXPECT_EQ(system.Particles.size(), 5u);
  EXPECT_EQ(system.EmissionTime, 0);
}

TEST_F(ParticleSystemTest, EmptyBurstsStillUseUpTheRepeats) {
  TJWLParticleEffect effect = Emitter(0, 2);
  // The two bursts add nothing, yet Alive holds on the third step and drops on the fourth, as it
  // does when a real emitter's repeats run out.
  const std::vector<TFrame> frames = RunSteps(effect, 4);
  EXPECT_TRUE(frames[2].Alive);
  EXPECT_FALSE(frames[3].Alive);  // two bursts done, nothing left alive
}

TEST_F(ParticleSystemTest, ParticlesOfNoLifeLiveUntilTheirSystemIsKilled) {
  TJWLParticleEffect effect = Emitter(2, 1);
  // A zero life never expires. After 10 s both particles remain, so the system stays alive
  // although its only burst is long done.
  effect.Life = {0, 0};
  TJWLParticleSystem system;
  system.SetEffect(effect);
  for (int i = 0; i < 100; ++i) system.Update(0.1f);
  EXPECT_EQ(system.Particles.size(), 2u);
  EXPECT_TRUE(system.Alive);
  EXPECT_FALSE(system.Active);
}

TEST_F(ParticleSystemTest, LifeCurvesUseTheSampleOfTheParticlesAge) {
  TJWLParticleEffect effect = Emitter(1, 1);
  effect.Life = {0.5f, 0.5f};
  effect.Size = {10, 10};
  effect.Growth = {4, 4};
  effect.Spin = {90, 90};
  // Scale rises linearly from 1 at birth to 3 at the end of life, so half way it is 2.
  effect.Graphs.Scale.Keys = {{0, 1}, {1, 3}};
  effect.Graphs.Color.Keys = {{0, {1, 0.5f, 0, 1}}};
  effect.Graphs.Initialize();
  effect.GlobalAlpha = 0.5f;
  TJWLParticleSystem system;
  system.SetEffect(effect);
  system.Alpha = 0.5f;
  system.Update(0.25f);  // age 0.25 of 0.5: sample 16
  const TJWLParticle& particle = system.Particles.at(0);
  EXPECT_FLOAT_EQ(particle.InitialSize, 11);         // 10 + 0.25 x 4
  EXPECT_FLOAT_EQ(particle.Size, 11 * 2);            // scale sample 16 = 2
  EXPECT_FLOAT_EQ(particle.Color.Alpha, 0.5f * 0.25f);  // alpha sample 16 = 0.5, x global x system
  EXPECT_FLOAT_EQ(particle.Color.Green, 0.5f);
  EXPECT_FLOAT_EQ(particle.Color.Blue, 0);
  // Red 1 packs as 0xFF and green 0.5 x 255 = 127.5 packs as 0x7F, so the packing drops the
  // fraction.
  EXPECT_EQ(particle.ColorRGB, 0xFF7F00u);
  EXPECT_FLOAT_EQ(particle.Angle, 22.5f);
}

TEST_F(ParticleSystemTest, ParticlesLeaveAlongTheDirectionInsideTheSpread) {
  TJWLParticleEffect effect = Emitter(50, 1);
  effect.Direction = {1, 0, 0};
  effect.Spread = {30, 30};
  effect.Velocity = {100, 100};
  effect.Acceleration = {0, 40, 0};
  effect.Life = {10, 10};
  TJWLParticleSystem system;
  system.SetEffect(effect);
  system.Position = {200, 100, 1};
  system.Update(0.125f);
  for (const TJWLParticle& particle : system.Particles) {
    const float dx = particle.Position.X - 200, dy = particle.Position.Y - 100;
    EXPECT_NEAR(std::hypot(dx, dy), 12.5f, 1e-3f);  // speed 100 for an eighth of a second
    EXPECT_LE(std::abs(std::atan2(dy, dx)) * 180 / 3.14159265f, 30.001f);
  }
  const float before = system.Particles[0].Velocity.Y;
  system.Update(0.5f);
  // Acceleration 40 in Y over the 0.5 s update adds exactly 20 to the Y velocity.
  EXPECT_FLOAT_EQ(system.Particles[0].Velocity.Y, before + 20);
  // Bounds must take in each particle's square of side Size about its position; the low X side and
  // the high Y side are checked here.
  EXPECT_LE(system.Bounds.Min.X, system.Particles[0].Position.X - system.Particles[0].Size / 2);
  EXPECT_GE(system.Bounds.Max.Y, system.Particles[0].Position.Y + system.Particles[0].Size / 2);
}

TEST_F(ParticleSystemTest, EmissionPointsInTurnAndLinkedParticles) {
  TJWLParticleEffect effect = Emitter(5, 1);
  effect.EmissionPoints = {{10, 0, 0}, {0, 20, 0}};
  effect.EmissionPointsInOrder = true;
  TJWLParticleSystem system;
  system.SetEffect(effect);
  system.Position = {100, 100, 0};
  system.Update(0.01f);
  // Points are used in turn, starting from the first: +10 in X, then the second point, which moves
  // only Y, each added to the system's X of 100.
  const float expectedX[] = {110, 100, 110, 100, 110};
  for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(system.Particles[i].InitialPosition.X, expectedX[i]) << i;

  effect.LinkToSystem = true;
  TJWLParticleSystem linked;
  linked.SetEffect(effect);
  linked.Update(0.01f);
  linked.Position = {300, 40, 0};
  linked.Update(0.01f);
  // Velocity is zero, yet every linked particle is expected at the system's new X of 300,
  // including those from the +10 point.
  for (const TJWLParticle& particle : linked.Particles) EXPECT_FLOAT_EQ(particle.Position.X, 300);
}

TEST_F(ParticleSystemTest, GreyscaleCopiesRedAndRangesStayInside) {
  TJWLParticleEffect effect = Emitter(100, 1);
  effect.Color = {{0.2f, 0, 0, 0.5f}, {0.8f, 1, 1, 1}};
  // Grayscale copies the drawn red into green and blue, so the green and blue ends of the colour
  // range have no effect here.
  effect.ColorAsGrayscale = true;
  // The pattern range includes both ends; among 100 particles under the fixed seed, both 2 and 5
  // must appear.
  effect.PatternIndex = {2, 5};
  effect.Life = {0.5f, 2};
  TJWLParticleSystem system;
  system.SetEffect(effect);
  system.Update(0);
  system.Update(0.01f);
  ASSERT_EQ(system.Particles.size(), 100u);
  bool sawLow = false, sawHigh = false;
  for (const TJWLParticle& particle : system.Particles) {
    EXPECT_EQ(particle.InitialColor.Green, particle.InitialColor.Red);
    EXPECT_EQ(particle.InitialColor.Blue, particle.InitialColor.Red);
    EXPECT_GE(particle.InitialColor.Red, 0.2f);
    EXPECT_LT(particle.InitialColor.Red, 0.8f);
    EXPECT_GE(particle.Pattern, 2);
    EXPECT_LE(particle.Pattern, 5);
    sawLow |= particle.Pattern == 2;
    sawHigh |= particle.Pattern == 5;
    EXPECT_GE(particle.Life, 0.5f);
    EXPECT_LT(particle.Life, 2);
  }
  EXPECT_TRUE(sawLow && sawHigh);
}

TEST_F(ParticleSystemTest, TheSameSeedReplaysTheSameParticles) {
  TJWLParticleEffect effect = Emitter(4, 0);
  effect.Life = {0.25f, 1.5f};
  effect.Size = {2, 30};
  effect.Velocity = {10, 50};
  // Each run reseeds the shared source, then records X plus size of every particle after each of
  // 20 steps, so any change in drawn velocity or size shows in the trace.
  const auto run = [&](uint32_t seed) {
    JWLParticleRandom().Seed(seed);
    TJWLParticleSystem system;
    system.SetEffect(effect);
    std::vector<float> trace;
    for (int i = 0; i < 20; ++i) {
      system.Update(kStep);
      for (const TJWLParticle& particle : system.Particles) trace.push_back(particle.Position.X + particle.Size);
    }
    return trace;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

TEST_F(ParticleSystemTest, AChildIdlesWhileItsParentIsActiveThenFollowsIt) {
  TJWLParticleEffect parentEffect = Emitter(1, 2);
  TJWLParticleEffect childEffect = Emitter(1, 0);
  childEffect.IdleWhileParentActive = true;
  TJWLParticleSystem parent, child;
  parent.SetEffect(parentEffect);
  child.SetEffect(childEffect);
  child.Parent = &parent;
  parent.Position = {50, 60, 0};
  parent.Update(kStep);
  // The parent has used one of its two repeats and is still active, so the idling child emits
  // nothing.
  child.Update(kStep);
  EXPECT_TRUE(child.Particles.empty());
  // Clearing the parent's Active by hand frees the child: its next update bursts one particle and
  // takes the parent's position.
  parent.Active = false;
  child.Update(kStep);
  EXPECT_EQ(child.Particles.size(), 1u);
  EXPECT_FLOAT_EQ(child.Position.Y, 60);
}

TEST_F(ParticleSystemTest, DistanceModeBurstsAsTheSystemMoves) {
  TJWLParticleEffect effect = Emitter(1, 0);
  effect.EmissionMode = emDistance;
  // In distance mode the delay is a distance, giving one burst per 10 units moved; zero life keeps
  // every particle, so the counts add up.
  effect.EmissionDelay = 10;
  effect.Life = {0, 0};
  TJWLParticleSystem system;
  system.SetEffect(effect);
  system.Update(kStep);
  EXPECT_TRUE(system.Particles.empty());  // standing still
  system.Position = {35, 0, 0};
  system.Update(kStep);
  EXPECT_EQ(system.Particles.size(), 3u);  // 35 units: three bursts of 10, 5 pending
  system.Position = {40, 0, 0};
  system.Update(kStep);
  EXPECT_EQ(system.Particles.size(), 3u);  // 10 pending is not past the delay
  system.Position = {41, 0, 0};
  system.Update(kStep);
  // Moving to 41 leaves 11 units pending, past the 10 of the delay, so there is one more burst.
  EXPECT_EQ(system.Particles.size(), 4u);
}

TEST_F(ParticleSystemTest, ShapesWithoutARendererCannotBeGiven) {
  TJWLParticleEffect effect;
  effect.Shape = psBillboard;
  TJWLParticleSystem system;
  try {
    system.SetEffect(effect);
    FAIL() << "accepted an effect it cannot draw";
  } catch (const EJWLError& error) {
    EXPECT_STREQ(error.what(), "Not implemented");
  }
  EXPECT_EQ(system.Effect(), nullptr);
}

TEST(ParticleRandom, DrawsStayInTheirRangesAndTheCursorWraps) {
  TJWLParticleRandom random(99);
  // Exactly Size draws walk the whole table once, and each draw is in [0, 1).
  for (size_t i = 0; i < TJWLParticleRandom::Size; ++i) {
    const float value = random.Next();
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 1);
  }
  EXPECT_EQ(random.Index(), 0);  // wrapped after the whole table
  const float first = random.Next();
  random.Seed(99);
  // Reseeding returns to index 0, so the value read at index 0 after a full pass must equal the
  // one a fresh seed of 99 gives.
  EXPECT_EQ(random.Next(), first);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_LT(random.DrawIndex(3), 3);
    // A range at the top of 16 bits must stay within 65530 to 65535 inclusive on every draw.
    const int32_t word = random.Draw(TJWLParticleParameter1w{65530, 65535});
    EXPECT_GE(word, 65530);
    EXPECT_LE(word, 65535);
  }
  EXPECT_EQ(random.DrawIndex(0), 0);
}

}  // namespace
