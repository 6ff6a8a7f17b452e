// The compiled particle effects: every one the game loads reads through the engine's reader, runs from a
// manager within its quota on the frames its sheet has, stops or keeps going as the game expects; the
// compiler round-trips them byte for byte, builds the same bytes again, and refuses broken sources by line.
#include "content_paths.h"
#include "tool_run.h"

#include "engine/graphics/jwlParticle.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace {

const std::string kCompiler = ARDENTINE_PARTICLE_COMPILER;
const std::string kSources = ARDENTINE_PARTICLE_CONTENT "/";

// Every effect file the game loads, the sheet the game textures it with, and whether the game keeps it
// running (and stops it itself) rather than letting it end on its own.
struct TGameEffect {
  std::string Name;
  std::string Sheet;
  bool Looping;
};

const std::vector<TGameEffect> kEffects = {
    {"powerup", "particles", true},           {"powerupexplode", "particles", false},
    {"ice", "particlesexplode", false},       {"keyparticle", "particles", false},
    {"rock", "particlesexplode", false},      {"rockdust", "particles", false},
    {"hint", "particles", false},             {"box", "particlesexplode", false},
    {"chain", "particlesexplode", false},     {"kingdomwater", "particles", true},
    {"fire", "particles", true},              {"bombexplode", "particles", false},
    {"smoke", "particles", true},             {"match", "particles", false},
    {"chestgold", "particles", false},        {"unlock", "particles", false},
};

constexpr float kStep = 1.0f / 60;

std::string EffectFile(const std::string& name) { return kDataFolder + "particles/" + name + ".jwlpar"; }

// Frames the game cuts the built sheet into: its PNG size over the frame size it uses.
int SheetFrames(const std::string& sheet) {
  const std::vector<uint8_t> png = ReadBytes(kDataFolder + "images/" + sheet + ".png");
  if (png.size() < 24) return 0;
  auto word = [&](size_t at) { return (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3]; };
  const int frame = sheet == "particles" ? 32 : 64;
  return (word(16) / frame) * (word(20) / frame);
}

void WriteText(const std::string& fileName, const std::string& text) { std::ofstream(fileName) << text; }

TEST(ParticleEffects, EachRunsInAManagerWithinItsQuotaOnFramesItsSheetHas) {
  for (const TGameEffect& expected : kEffects) {
    SCOPED_TRACE(expected.Name);
    TJWLParticleManager manager(4);
    TJWLParticleEffect& effect = manager.Effects().Add();
    ASSERT_NO_THROW(effect.LoadFromFile(EffectFile(expected.Name)));
    EXPECT_EQ(effect.Name, expected.Name) << "the game starts effects by this name";
    EXPECT_EQ(effect.TextureName, expected.Sheet);
    const int frames = SheetFrames(expected.Sheet);
    ASSERT_GT(frames, 0);
    EXPECT_LT(effect.PatternIndex.Max, frames);

    JWLParticleRandom().Seed(7);
    TJWLParticleSystem* system = nullptr;
    ASSERT_TRUE(manager.AddSystem(expected.Name, system));
    system->Position = Vector3f(200, 200, 1);
    size_t peak = 0;
    for (int step = 0; step < 120; ++step) {
      manager.Update(kStep);
      peak = std::max(peak, system->Particles.size());
      for (const TJWLParticle& particle : system->Particles) ASSERT_LT(particle.Pattern, frames);
    }
    EXPECT_GT(peak, 0u);
    // A full list silently drops emission, so an effect that fills its quota is mistuned.
    EXPECT_LT(peak, static_cast<size_t>(effect.Quota));
    if (expected.Looping) {
      EXPECT_TRUE(system->Active) << "still emitting after two seconds";
    } else {
      // Power-up carriers wait for their explosion to run out of particles before they finish.
      for (int step = 0; step < 60 && !manager.SystemsAlive().empty(); ++step) manager.Update(kStep);
      EXPECT_TRUE(manager.SystemsAlive().empty()) << "a burst ends by itself within three seconds";
    }
  }
}

// Runs the effect alone at (200, 200) and calls look(system, seconds) after every step until it has ended.
template <typename TLook>
void Watch(const std::string& name, TLook look) {
  TJWLParticleManager manager(4);
  manager.Effects().Add().LoadFromFile(EffectFile(name));
  JWLParticleRandom().Seed(7);
  TJWLParticleSystem* system = nullptr;
  ASSERT_TRUE(manager.AddSystem(name, system));
  system->Position = Vector3f(200, 200, 1);
  for (int step = 1; step <= 180 && !manager.SystemsAlive().empty(); ++step) {
    manager.Update(kStep);
    look(*system, step * kStep);
  }
}

// A particle is seen while its alpha is above a quarter.
constexpr float kSeenAlpha = 0.25f;
constexpr float kCell = 50;

// A bomb clears the 3 x 3 block around it, and the blast on each cell should be seen to fill that block: its
// smoke reaches a cell and a half from its centre, and stops short of the cells beyond the next ring. A puff's
// dense middle spans half its frame, so a puff is seen a quarter of its size out from its centre; the blast's
// reach is where three in four of its seen puffs end, so that a stray puff does not count as the cloud. The
// blast is its fiery first 0.3 s; the smoke that drifts on after it is not.
TEST(ParticleEffects, BombBlastReachesTheBlockItClears) {
  float reach = 0;
  Watch("bombexplode", [&](const TJWLParticleSystem& system, float seconds) {
    if (seconds > 0.3f) return;
    std::vector<float> ends;
    for (const TJWLParticle& particle : system.Particles) {
      if (particle.Color.Alpha < kSeenAlpha) continue;
      const float dx = particle.Position.X - 200, dy = particle.Position.Y - 200;
      ends.push_back(std::max(std::abs(dx), std::abs(dy)) + (particle.Bounds.Right - particle.Bounds.Left) / 4);
    }
    if (ends.size() < 4) return;
    std::sort(ends.begin(), ends.end());
    reach = std::max(reach, ends[ends.size() * 3 / 4]);
  });
  std::printf("bomb blast reach %.0f px\n", reach);
  EXPECT_GE(reach, 1.5f * kCell);
  EXPECT_LE(reach, 2.5f * kCell);
}

// A match flashes at the token's centre first: sparkles piled on it, added together, over half a cell across;
// the flash is short: a fifth of a second in, the sparkles have flown off it.
TEST(ParticleEffects, MatchFlashesBrieflyAtItsCentre) {
  float flash = 0;
  size_t later = 0;
  Watch("match", [&](const TJWLParticleSystem& system, float seconds) {
    size_t over = 0;
    float widest = 0;
    for (const TJWLParticle& particle : system.Particles) {
      const TRectf& b = particle.Bounds;
      if (particle.Color.Alpha < kSeenAlpha || b.Left > 200 || b.Right < 200 || b.Top > 200 || b.Bottom < 200) continue;
      ++over;
      widest = std::max(widest, b.Right - b.Left);
    }
    if (seconds <= 0.05f && over >= 8) flash = std::max(flash, widest);
    if (seconds >= 0.2f) later = std::max(later, over);
  });
  std::printf("match: flash %.0f px across, %zu particles over the centre later\n", flash, later);
  EXPECT_GE(flash, kCell / 2) << "a bright centre";
  EXPECT_LE(later, 2u) << "that does not linger";
}

TEST(ParticleCompiler, DecompilingAndCompilingGivesTheSameBytes) {
  const TTempDir dir;
  for (const TGameEffect& effect : kEffects) {
    SCOPED_TRACE(effect.Name);
    const std::string text = dir.Path(effect.Name + ".particle");
    const std::string bytes = dir.Path(effect.Name + ".jwlpar");
    const TToolResult decompiled = RunTool(kCompiler, {"--decompile", EffectFile(effect.Name), text});
    ASSERT_EQ(decompiled.ExitCode, 0) << decompiled.Output;
    const TToolResult compiled = RunTool(kCompiler, {text, bytes});
    ASSERT_EQ(compiled.ExitCode, 0) << compiled.Output;
    EXPECT_EQ(ReadBytes(bytes), ReadBytes(EffectFile(effect.Name)));
  }
}

TEST(ParticleCompiler, BuildingAgainGivesTheSameBytes) {
  const TTempDir dir;
  for (const TGameEffect& effect : kEffects) {
    SCOPED_TRACE(effect.Name);
    const std::string again = dir.Path(effect.Name + ".jwlpar");
    const TToolResult run = RunTool(kCompiler, {kSources + effect.Name + ".particle", again});
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(ReadBytes(again), ReadBytes(EffectFile(effect.Name)));
  }
}

TEST(ParticleCompiler, SettingsLeftOutTakeTheEnginesDefaults) {
  const TTempDir dir;
  WriteText(dir.Path("least.particle"), "name \"least\"\ntexture \"particles\"  # nothing else\n");
  const TToolResult run = RunTool(kCompiler, {dir.Path("least.particle"), dir.Path("least.jwlpar")});
  ASSERT_EQ(run.ExitCode, 0) << run.Output;
  TJWLParticleEffect expected;
  expected.Name = "least";
  expected.TextureName = "particles";
  TJWLWriter writer;
  expected.SaveToStream(writer);
  EXPECT_EQ(ReadBytes(dir.Path("least.jwlpar")), writer.Bytes());
}

TEST(ParticleCompiler, RefusesBrokenSourcesNamingTheLine) {
  struct TCase {
    std::string Lines;  // after line 2, which names the effect and its texture
    int Line;
    std::string Says;
  };
  const std::vector<TCase> cases = {
      {"sparkle 3\n", 3, "unknown setting \"sparkle\""},
      {"quota\n", 3, "expects 1 value, got 0"},
      {"\nsize big\n", 4, "\"big\" is not a number"},
      {"life 2 1\n", 3, "the smaller value comes first"},
      {"quota 5\nquota 6\n", 4, "already set on line 3"},
      {"quota 0\n", 3, "out of range 1 to 65536"},
      {"frames 33\n", 3, "past the last frame (32) of the sheet \"particles\""},
      {"blending glow\n", 3, "unknown blending \"glow\""},
      {"shape billboard\n", 3, "draws only the shapes align_z and align_z_rotated"},
      {"parent \"open\n", 3, "no closing quote"},
      {"graph alpha linear\n  0 1\n  0.5\n", 5, "expects 2 values, got 1"},
      {"graph alpha linear\n  0.5 1\n  0.2 0\nend\n", 5, "keys go in time order"},
      {"graph color linear range 0 1\nend\n", 3, "a colour graph has no range"},
      {"graph alpha linear\n  0 1\n", 3, "this graph has no \"end\""},
      {"graph glow linear\nend\n", 3, "unknown graph \"glow\""},
      {"color 1 1 1\n", 3, "expects 4 values, got 3"},
  };
  const TTempDir dir;
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Lines);
    WriteText(dir.Path("broken.particle"), "name \"broken\"\ntexture \"particles\"\n" + test.Lines);
    const TToolResult run = RunTool(kCompiler, {dir.Path("broken.particle"), dir.Path("broken.jwlpar")});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Output.find("broken.particle:" + std::to_string(test.Line) + ":"), std::string::npos)
        << run.Output;
    EXPECT_NE(run.Output.find(test.Says), std::string::npos) << run.Output;
    EXPECT_TRUE(ReadBytes(dir.Path("broken.jwlpar")).empty()) << "nothing is written for a broken source";
  }
  WriteText(dir.Path("nameless.particle"), "texture \"particles\"\n");
  const TToolResult nameless = RunTool(kCompiler, {dir.Path("nameless.particle"), dir.Path("nameless.jwlpar")});
  EXPECT_EQ(nameless.ExitCode, 1);
  EXPECT_NE(nameless.Output.find("nameless.particle: the source sets no \"name\""), std::string::npos)
      << nameless.Output;
}

TEST(ParticleCompiler, DecompilingRefusesWhatIsNotAnEffect) {
  const TTempDir dir;
  WriteText(dir.Path("junk.jwlpar"), "JWLPAX and more");
  const TToolResult junk = RunTool(kCompiler, {"--decompile", dir.Path("junk.jwlpar"), "-"});
  EXPECT_EQ(junk.ExitCode, 1);
  EXPECT_NE(junk.Output.find("Not a valid Jewel particle effect."), std::string::npos) << junk.Output;

  // Bytes after a valid effect would be lost by a round trip.
  std::vector<uint8_t> padded = ReadBytes(EffectFile("match"));
  padded.push_back(0);
  std::ofstream(dir.Path("padded.jwlpar"), std::ios::binary)
      .write(reinterpret_cast<const char*>(padded.data()), static_cast<std::streamsize>(padded.size()));
  const TToolResult extra = RunTool(kCompiler, {"--decompile", dir.Path("padded.jwlpar"), "-"});
  EXPECT_EQ(extra.ExitCode, 1);
  EXPECT_NE(extra.Output.find("1 bytes follow the effect"), std::string::npos) << extra.Output;
}

}  // namespace
