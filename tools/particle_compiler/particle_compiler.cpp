// particle_compiler SOURCE OUTPUT.jwlpar [--preview PICTURE.png --sheets FOLDER [--offset X Y] [--move VX VY]
//                                        [--times T,T,...] [--seed N]]
// particle_compiler --decompile EFFECT.jwlpar OUTPUT ("-" prints to standard output)
// Compiles an effect's readable source into the game's effect file through the engine's own writer, or
// prints an effect file back as source; the preview draws the effect running on a patch of board.
#include "effect_preview.h"
#include "effect_source.h"

#include "engine/graphics/jwlStream.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: particle_compiler SOURCE OUTPUT.jwlpar [--preview PICTURE.png --sheets FOLDER [--offset X Y]\n"
    "                                              [--move VX VY] [--times T,T,...] [--seed N]]\n"
    "       particle_compiler --decompile EFFECT.jwlpar OUTPUT   (OUTPUT \"-\": standard output)\n";

class EUsage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string ReadText(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + fileName);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

float Number(const std::string& text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) throw EUsage("\"" + text + "\" is not a number");
  return value;
}

class TArguments {
 public:
  TArguments(int argc, char** argv) : FArgs(argv + 1, argv + argc) {}
  bool Done() const { return FNext >= FArgs.size(); }
  const std::string& Next() {
    if (Done()) throw EUsage("missing argument");
    return FArgs[FNext++];
  }
  float NextNumber() { return Number(Next()); }

 private:
  std::vector<std::string> FArgs;
  size_t FNext = 0;
};

struct TCompileJob {
  std::string Source;
  std::string Output;
  std::string Preview;
  TPreviewOptions Options;
};

TCompileJob ReadCompileJob(TArguments& args) {
  TCompileJob job;
  job.Source = args.Next();
  job.Output = args.Next();
  while (!args.Done()) {
    const std::string option = args.Next();
    if (option == "--preview") {
      job.Preview = args.Next();
    } else if (option == "--sheets") {
      job.Options.SheetFolder = args.Next();
    } else if (option == "--offset") {
      job.Options.OffsetX = args.NextNumber();
      job.Options.OffsetY = args.NextNumber();
    } else if (option == "--move") {
      job.Options.VelocityX = args.NextNumber();
      job.Options.VelocityY = args.NextNumber();
    } else if (option == "--times") {
      job.Options.Times.clear();
      std::istringstream times(args.Next());
      for (std::string time; std::getline(times, time, ',');) job.Options.Times.push_back(Number(time));
    } else if (option == "--seed") {
      job.Options.Seed = static_cast<uint32_t>(args.NextNumber());
    } else {
      throw EUsage("unknown option " + option);
    }
  }
  if (!job.Preview.empty() && job.Options.SheetFolder.empty()) throw EUsage("--preview needs --sheets");
  return job;
}

void Compile(const TCompileJob& job) {
  std::string where = job.Source;
  try {
    const TJWLParticleEffect effect = ParseEffectSource(ReadText(job.Source));
    TJWLWriter writer;
    effect.SaveToStream(writer);
    where = job.Output;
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
  try {
    TArguments args(argc, argv);
    if (args.Done()) throw EUsage("nothing to do");
    if (std::string(argv[1]) == "--decompile") {
      args.Next();
      const std::string input = args.Next();
      const std::string output = args.Next();
      if (!args.Done()) throw EUsage("too many arguments");
      Decompile(input, output);
    } else {
      Compile(ReadCompileJob(args));
    }
  } catch (const EUsage& error) {
    std::fprintf(stderr, "particle_compiler: %s\n%s", error.what(), kUsage);
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "particle_compiler: %s\n", error.what());
    return 1;
  }
  return 0;
}
