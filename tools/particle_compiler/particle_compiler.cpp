// particle_compiler SOURCE OUTPUT.jwlpar [--preview PICTURE.png --sheets FOLDER [--offset X Y] [--move VX VY]
//                                        [--times T,T,...] [--seed N]]
// particle_compiler --decompile EFFECT.jwlpar OUTPUT ("-" prints to standard output)
// Compiles an effect's readable source into the game's effect file through the engine's own writer, or
// prints an effect file back as source; the preview draws the effect running on a patch of board.
#include "effect_preview.h"
#include "effect_source.h"

#include "common/source_reader.h"
#include "common/tool_args.h"

#include "engine/graphics/jwlStream.h"

#include <charconv>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: particle_compiler SOURCE OUTPUT.jwlpar [--preview PICTURE.png --sheets FOLDER [--offset X Y]\n"
    "                                              [--move VX VY] [--times T,T,...] [--seed N]]\n"
    "       particle_compiler --decompile EFFECT.jwlpar OUTPUT   (OUTPUT \"-\": standard output)\n";

const std::vector<TToolOption> kOptions = {{"--decompile", 0}, {"--preview", 1}, {"--sheets", 1}, {"--offset", 2},
                                           {"--move", 2},      {"--times", 1},   {"--seed", 1}};

// A wrong value on the command line.
class EUsage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

float Number(const std::string& text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) throw EUsage("\"" + text + "\" is not a number");
  return value;
}

struct TCompileJob {
  std::string Source;
  std::string Output;
  std::string Preview;
  TPreviewOptions Options;
};

TCompileJob ReadCompileJob(const TToolArgs& args) {
  TCompileJob job;
  job.Source = args.Plain()[0];
  job.Output = args.Plain()[1];
  job.Preview = args.Value("--preview");
  job.Options.SheetFolder = args.Value("--sheets", job.Options.SheetFolder);
  if (const auto& offset = args.Values("--offset"); !offset.empty()) {
    job.Options.OffsetX = Number(offset[0]);
    job.Options.OffsetY = Number(offset[1]);
  }
  if (const auto& move = args.Values("--move"); !move.empty()) {
    job.Options.VelocityX = Number(move[0]);
    job.Options.VelocityY = Number(move[1]);
  }
  if (args.Has("--times")) {
    job.Options.Times.clear();
    std::istringstream times(args.Value("--times"));
    for (std::string time; std::getline(times, time, ',');) job.Options.Times.push_back(Number(time));
  }
  if (args.Has("--seed")) job.Options.Seed = static_cast<uint32_t>(Number(args.Value("--seed")));
  if (!job.Preview.empty() && job.Options.SheetFolder.empty()) throw EUsage("--preview needs --sheets");
  return job;
}

void Compile(const TCompileJob& job) {
  const TJWLParticleEffect effect = ParseEffectSource(ReadSourceFile(job.Source), job.Source);
  std::string where = job.Output;
  try {
    TJWLWriter writer;
    effect.SaveToStream(writer);
    JWLSaveFile(job.Output, writer.Bytes());
    if (job.Preview.empty()) return;
    where = job.Preview;
    JWLSaveFile(job.Preview, RenderEffectPreview(writer.Bytes(), job.Options));
  } catch (const std::exception& error) {
    throw std::runtime_error(where + ": " + error.what());
  }
}

void Decompile(const std::string& input, const std::string& output) {
  try {
    const std::vector<uint8_t> bytes = JWLLoadFile(input);
    TJWLReader reader(bytes);
    TJWLParticleEffect effect;
    effect.LoadFromStream(reader);
    // Bytes past the effect would be lost by a round trip; say so rather than drop them.
    if (!reader.AtEnd()) throw std::runtime_error(std::to_string(reader.Remaining()) + " bytes follow the effect");
    const std::string text = PrintEffectSource(effect);
    if (output == "-") {
      std::fwrite(text.data(), 1, text.size(), stdout);
    } else {
      JWLSaveFile(output, std::vector<uint8_t>(text.begin(), text.end()));
    }
  } catch (const std::exception& error) {
    throw std::runtime_error(input + ": " + error.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  TToolArgs args("particle_compiler", kUsage, kOptions, 2, 2);
  if (const auto status = args.Parse(argc, argv)) return *status;
  try {
    if (args.Has("--decompile"))
      Decompile(args.Plain()[0], args.Plain()[1]);
    else
      Compile(ReadCompileJob(args));
  } catch (const EUsage& error) {
    return args.Refuse(error.what());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "particle_compiler: %s\n", error.what());
    return 1;
  }
  return 0;
}
