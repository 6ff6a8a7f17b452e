// Compiles a level text into a ".lvl" file and decompiles a ".lvl" file into text, both through the game's
// own level reader and writer.
#include "level_board.h"

#include "common/tool_args.h"

#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlStream.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: level_compiler compile --data DATA SOURCE OUTPUT\n"
    "       level_compiler decompile --data DATA LEVEL [OUTPUT]\n"
    "  DATA is the data folder holding images/gameobjects (the board's pictures);\n"
    "  decompile writes the text to OUTPUT, or to standard output without one\n";

// The source is read and parsed before JWLSaveFile is called, so a parse failure through the
// noreturn FailAt never reaches the write and no output file is produced. CompileLevel takes the
// loaded image list for the board's pictures.
void Compile(const std::string& source, const std::string& output, TJWLImageList& images) {
  const TLevelText level = ParseLevelText(ReadSourceFile(source), source);
  JWLSaveFile(output, CompileLevel(level, images));
}

void Decompile(const std::string& input, const std::string& output, TJWLImageList& images) {
  const std::vector<uint8_t> bytes = JWLLoadFile(input);
  const std::string text = PrintLevelText(DecompileLevel(bytes, images, input));
  // Fields the text has no words for (hand-made frames, spawn flags, unused chest contents) are normalised.
  try {
    // The printed text is compiled again and compared byte for byte with the file that was read. A
    // difference only warns, because the text is still written out below.
    if (CompileLevel(ParseLevelText(text, input + " (as text)"), images) != bytes)
      std::fprintf(stderr, "level_compiler: warning: %s: compiling the text gives different bytes; fields the "
                   "text does not hold were normalised\n", input.c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "level_compiler: warning: the text does not compile as it stands: %s\n", error.what());
  }
  // An empty OUTPUT, when the optional last argument is left out, sends the text to standard
  // output instead of a file.
  if (output.empty())
    std::fwrite(text.data(), 1, text.size(), stdout);
  else
    JWLSaveFile(output, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

int main(int argc, char** argv) {
  // The usage has two or three plain words, counting the command word, and "--data" takes one
  // value.
  TToolArgs args("level_compiler", kUsage, {{"--data", 1}}, 2, 3);
  // A status, when one comes back, is returned as the exit code and no command runs.
  if (const auto status = args.Parse(argc, argv)) return *status;
  bool compile = false;
  std::string input, output;
  if (const auto status = args.ReadCompileCommand(compile, input, output)) return *status;
  // Both commands need the data folder, because both load the board's pictures.
  if (!args.Has("--data")) return args.Refuse("--data is required");
  const std::string data = args.Value("--data");
  return RunCompiler("level_compiler", input, [&] {
    TJWLImageList images;
    LoadLevelAtlas(images, data);
    if (compile)
      Compile(input, output, images);
    else
      Decompile(input, output, images);
  });
}
