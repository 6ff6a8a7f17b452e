// Particle managers: the pool never exceeds its size, systems return to it when they die, effects are
// found by name, shared lists, textures by name, and AdicionaParticulas.
#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlParticle.h"

#include <gtest/gtest.h>

namespace {

// Ten particles in one burst that live half a second.
TJWLParticleEffect& AddBurst(TJWLParticleManager& manager, const char* name) {
  // The effect is created inside the manager's own effect list and returned by reference for the
  // caller to adjust.
  TJWLParticleEffect& effect = manager.Effects().Add();
  effect.Name = name;
  effect.EmissionCount = 10;
  // A count of 10 with one repeat gives one burst of ten particles, and equal life bounds make
  // every particle last exactly 0.5 s.
  effect.EmissionRepeats = 1;
  effect.Life = {0.5f, 0.5f};
  return effect;
}

void ExpectPoolWhole(const TJWLParticleManager& manager) {
  // Every system of the pool is always in either the alive or the dead list, and the two sizes add
  // up to the quota.
  EXPECT_EQ(manager.SystemsAlive().size() + manager.SystemsDead().size(), static_cast<size_t>(manager.Quota()));
}

class ParticleManagerTest : public ::testing::Test {
 protected:
  // A fixed seed makes the random particle values repeat from run to run.
  void SetUp() override { JWLParticleRandom().Seed(5); }
};

TEST_F(ParticleManagerTest, StartsByNameUntilThePoolIsUsedUp) {
  TJWLParticleManager manager(3);
  AddBurst(manager, "Spark");
  TJWLParticleSystem* system = nullptr;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(manager.AddSystem("SPARK", system)) << i;  // names ignore case
    ASSERT_NE(system, nullptr);
    ExpectPoolWhole(manager);
  }
  // A failed start also sets the out pointer back to null.
  EXPECT_FALSE(manager.AddSystem("spark", system));
  EXPECT_EQ(system, nullptr);
  EXPECT_FALSE(manager.AddSystem("unknown", system));
  EXPECT_EQ(manager.SystemsAlive().size(), 3u);

  // Once the bursts die the systems are back in the pool, empty, and can start again.
  manager.Update(0.1f);
  EXPECT_EQ(manager.SystemsAlive()[0]->Particles.size(), 10u);
  // After 0.1 + 0.5 s the particles have outlived their 0.5 s life, so the systems die and go back
  // to the dead list.
  manager.Update(0.5f);
  EXPECT_TRUE(manager.SystemsAlive().empty());
  ExpectPoolWhole(manager);
  for (TJWLParticleSystem* dead : manager.SystemsDead()) EXPECT_TRUE(dead->Particles.empty());
  EXPECT_TRUE(manager.AddSystem("spark", system));
}

TEST_F(ParticleManagerTest, TheGamesPoolRefusesThe2001stSystem) {
  TJWLParticleManager manager(500);
  // Raising the quota after construction grows the pool from 500 to 2000 systems.
  manager.SetQuota(2000);
  TJWLParticleEffect& effect = AddBurst(manager, "hint");
  effect.Life = {0, 0};  // nothing dies while the pool fills
  TJWLParticleSystem* system = nullptr;
  for (int i = 0; i < 2000; ++i) ASSERT_TRUE(manager.AddSystem("hint", system)) << i;
  manager.Update(0.1f);
  EXPECT_FALSE(manager.AddSystem("hint", system));
  EXPECT_EQ(manager.SystemsAlive().size(), 2000u);
}

TEST_F(ParticleManagerTest, NoSystemEverHoldsMoreThanItsEffectsQuota) {
  TJWLParticleManager manager(4);
  TJWLParticleEffect& effect = AddBurst(manager, "fountain");
  // With delay 0.01 s, the 0.5 s frames on every seventh frame span 50 emission delays of ten
  // particles each, far more than the 25-particle quota.
  effect.EmissionRepeats = 0;
  effect.EmissionDelay = 0.01f;
  effect.Quota = 25;
  effect.Life = {0.2f, 3};
  TJWLParticleSystem* system = nullptr;
  for (int i = 0; i < 4; ++i) manager.AddSystem("fountain", system);
  size_t most = 0;
  for (int frame = 0; frame < 200; ++frame) {
    manager.Update(frame % 7 == 0 ? 0.5f : 0.016f);
    for (TJWLParticleSystem* alive : manager.SystemsAlive()) {
      most = std::max(most, alive->Particles.size());
      ASSERT_LE(alive->Particles.size(), 25u);
      // A capacity at or below 25 shows the particle array was never grown past the effect's
      // quota, not just trimmed back to it.
      ASSERT_LE(alive->Particles.capacity(), 25u);  // the array never grew past the quota
    }
  }
  // The cap is actually reached, not just never exceeded.
  EXPECT_EQ(most, 25u);
}

TEST_F(ParticleManagerTest, KillAliveClearAndSetQuota) {
  TJWLParticleManager manager(5);
  AddBurst(manager, "a");
  TJWLParticleSystem* system = nullptr;
  for (int i = 0; i < 4; ++i) manager.AddSystem("a", system);
  manager.Update(0.1f);
  // KillAlive only marks the systems as no longer alive; the lists change on the next Update.
  manager.KillAlive();
  EXPECT_EQ(manager.SystemsAlive().size(), 4u);  // until the next update
  EXPECT_FALSE(manager.SystemsAlive()[0]->Alive);
  manager.Update(0.1f);
  EXPECT_TRUE(manager.SystemsAlive().empty());
  ExpectPoolWhole(manager);

  for (int i = 0; i < 2; ++i) manager.AddSystem("a", system);
  manager.Update(0.1f);
  // Clear moves all systems to the dead list at once, without waiting for an update.
  manager.Clear();
  EXPECT_TRUE(manager.SystemsAlive().empty());
  EXPECT_EQ(manager.SystemsDead().size(), 5u);

  manager.SetQuota(2);
  EXPECT_EQ(manager.Quota(), 2);
  ExpectPoolWhole(manager);
  // A negative quota is clamped to zero, after which no system can start.
  manager.SetQuota(-3);
  EXPECT_EQ(manager.Quota(), 0);
  EXPECT_FALSE(manager.AddSystem("a", system));
}

TEST_F(ParticleManagerTest, ASecondManagerSharesTheEffectsWithoutOwningThem) {
  TJWLParticleManager back(10);
  AddBurst(back, "match");
  // Passing back's effect list makes front use the same effects, while only back frees them.
  TJWLParticleManager front(10, back.Effects());
  EXPECT_TRUE(back.AutoFreeEffects());
  EXPECT_FALSE(front.AutoFreeEffects());
  TJWLParticleSystem* system = nullptr;
  ASSERT_TRUE(front.AddSystem("match", system));
  // The system points at the very effect object held in back's list.
  EXPECT_EQ(system->Effect(), back.Effects().Find("match"));
  EXPECT_EQ(system->Owner(), &front);
  EXPECT_TRUE(back.SystemsAlive().empty());
}

TEST_F(ParticleManagerTest, EffectsThatCannotBeDrawnAreNotStarted) {
  TJWLParticleManager manager(2);
  AddBurst(manager, "trail").Shape = psTrail;
  TJWLParticleSystem* system = nullptr;
  EXPECT_FALSE(manager.AddSystem("trail", system));
  // The refused start takes no system out of the pool.
  EXPECT_EQ(manager.SystemsDead().size(), 2u);
}

TEST_F(ParticleManagerTest, HandlersSeeSystemsStartAndDie) {
  TJWLParticleManager manager(2);
  TJWLParticleEffect& effect = AddBurst(manager, "pop");
  int created = 0, destroyed = 0;
  effect.OnSystemCreated = [&](TJWLParticleSystem&) { ++created; };
  effect.OnSystemDestroyed = [&](TJWLParticleSystem&) { ++destroyed; };
  TJWLParticleSystem* system = nullptr;
  manager.AddSystem("pop", system);
  manager.Update(0.1f);
  // The 1 s update passes the 0.5 s life, so the system dies and the destroy handler runs once.
  manager.Update(1);
  EXPECT_EQ(created, 1);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(ParticleManagerTest, TexturesComeFromTheEffectOrTheManagersImagesByName) {
  TJWLImageList images;
  TJWLImage& sparks = images.Add("sparks");
  TJWLImage& other = images.Add("other");
  TJWLParticleManager manager(3);
  manager.Textures = &images;
  // "Sparks.png" still finds the image named "sparks", so the lookup ignores case and also tries
  // the name without its extension.
  AddBurst(manager, "byname").TextureName = "Sparks.png";  // also tried without its extension
  TJWLParticleEffect& own = AddBurst(manager, "own");
  own.TextureName = "sparks";
  // An effect's own Texture pointer wins over its TextureName, which would otherwise give
  // `sparks`.
  own.Texture = &other;
  TJWLParticleSystem* system = nullptr;
  ASSERT_TRUE(manager.AddSystem("byname", system));
  EXPECT_EQ(system->Texture, &sparks);
  ASSERT_TRUE(manager.AddSystem("own", system));
  EXPECT_EQ(system->Texture, &other);
}

TEST_F(ParticleManagerTest, AdicionaParticulasStartsOnlyWithAKnownImage) {
  TJWLImageList images;
  TJWLImage& image = images.Add("particles");
  TJWLParticleManager manager(4);
  AddBurst(manager, "match");
  manager.Textures = &images;
  // AdicionaParticulas uses this global manager when it is passed a null manager.
  GameParticles = &manager;

  TJWLParticleSystem* system = nullptr;
  AdicionaParticulas("match", system, "particles", nullptr, 120, 80);  // null: the game's manager
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->Texture, &image);
  EXPECT_FLOAT_EQ(system->Position.X, 120);
  // Z is set to 1 no matter the given coordinates.
  EXPECT_FLOAT_EQ(system->Position.Z, 1);
  EXPECT_TRUE(system->Active);
  EXPECT_TRUE(system->Particles.empty());  // the still frame emits nothing
  manager.Update(0.1f);
  EXPECT_EQ(system->Particles.size(), 10u);
  // The given y, 80, reaches the particles as their initial Y position.
  EXPECT_FLOAT_EQ(system->Particles[0].InitialPosition.Y, 80);

  AdicionaParticulas("match", system, "no such image", &manager, 0, 0);
  EXPECT_EQ(system, nullptr);
  AdicionaParticulas("no such effect", system, "particles", &manager, 0, 0);
  EXPECT_EQ(system, nullptr);
  // An overload without the out pointer; the image name "PARTICLES" still matches "particles". The
  // systems started at 652 and here make 2.
  AdicionaParticulas("match", "PARTICLES", &manager, 1, 1);
  EXPECT_EQ(manager.SystemsAlive().size(), 2u);

  GameParticles = nullptr;
  AdicionaParticulas("match", system, "particles", nullptr, 0, 0);
  EXPECT_EQ(system, nullptr);
  // The manager's own texture list is where the image is found: without one nothing starts.
  manager.Textures = nullptr;
  AdicionaParticulas("match", system, "particles", &manager, 0, 0);
  EXPECT_EQ(system, nullptr);
}

TEST_F(ParticleManagerTest, CountersAddUpWorkUntilReset) {
  TJWLParticleManager manager(3);
  AddBurst(manager, "a");
  TJWLParticleSystem* system = nullptr;
  manager.AddSystem("a", system);
  manager.AddSystem("a", system);
  // The reset comes after the AddSystem calls, so only the two updates are counted.
  JWLParticleResetCounters();
  manager.Update(0.1f);
  manager.Update(0.1f);
  // Two systems times two updates give 4, and ten particles in each of those 4 system updates give
  // 40.
  EXPECT_EQ(JWLPAR_COUNTERS.SystemsUpdated, 4);
  EXPECT_EQ(JWLPAR_COUNTERS.ParticlesUpdated, 40);
  JWLParticleResetCounters();
  EXPECT_EQ(JWLPAR_COUNTERS.SystemsUpdated, 0);
  EXPECT_EQ(JWLPAR_COUNTERS.ParticlesUpdated, 0);
}

}  // namespace
