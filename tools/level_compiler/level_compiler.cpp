// Compiles a level text into a ".lvl" file and decompiles a ".lvl" file into text, both through the game's
// own level reader and writer.
#include "level_board.h"

#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlStream.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: level_compiler compile --data DATA SOURCE OUTPUT\n"
               "       level_compiler decompile --data DATA LEVEL [OUTPUT]\n"
               "  DATA is the data folder holding images/gameobjects (the board's pictures);\n"
               "  decompile writes the text to OUTPUT, or to standard output without one\n");
  return 2;
}

std::string ReadText(const std::string& fileName) {
  const std::vector<uint8_t> bytes = JWLLoadFile(fileName);
  return std::string(bytes.begin(), bytes.end());
}

void Compile(const std::string& source, const std::string& output, TJWLImageList& images) {
  const TLevelText level = ParseLevelText(ReadText(source), source);
  JWLSaveFile(output, CompileLevel(level, images));
}

void Decompile(const std::string& input, const std::string& output, TJWLImageList& images) {
  const std::vector<uint8_t> bytes = JWLLoadFile(input);
  const std::string text = PrintLevelText(DecompileLevel(bytes, images, input));
  // Fields the text has no words for (hand-made frames, spawn flags, unused chest contents) are normalised.
  try {
    if (CompileLevel(ParseLevelText(text, input + " (as text)"), images) != bytes)
      std::fprintf(stderr, "level_compiler: warning: %s: compiling the text gives different bytes; fields the "
                   "text does not hold were normalised\n", input.c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "level_compiler: warning: the text does not compile as it stands: %s\n", error.what());
  }
  if (output.empty())
    std::fwrite(text.data(), 1, text.size(), stdout);
  else
    JWLSaveFile(output, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || std::strcmp(argv[2], "--data") != 0) return Usage();
  const std::string command = argv[1], data = argv[3], input = argv[4];
  const std::string output = argc > 5 ? argv[5] : "";
  if (argc > 6 || (command == "compile" && argc != 6) || (command != "compile" && command != "decompile"))
    return Usage();
  try {
    TJWLImageList images;
    LoadLevelAtlas(images, data);
    if (command == "compile")
      Compile(input, output, images);
    else
      Decompile(input, output, images);
  } catch (const ELevelSource& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "level_compiler: %s: %s\n", input.c_str(), error.what());
    return 1;
  }
  return 0;
}
