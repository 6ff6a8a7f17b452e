// Compiles GUI text into a ".jwlgui" file and decompiles a ".jwlgui" file into text, both through the
// engine's own reader and writer.
#include "gui_text.h"

#include "common/tool_args.h"

#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiClass.h"
#include "engine/gui_ex/jwlGuiExControls.h"

#include <cstdio>

namespace {

constexpr const char* kUsage =
    "usage: gui_compiler compile SOURCE OUTPUT\n"
    "       gui_compiler decompile GUI [OUTPUT]\n"
    "  compile writes the GUI file OUTPUT (.jwlgui) from the text SOURCE;\n"
    "  decompile writes the text of GUI to OUTPUT, or to standard output without one\n";

}  // namespace

int main(int argc, char** argv) {
  TToolArgs args("gui_compiler", kUsage, {}, 2, 3);
  if (const auto status = args.Parse(argc, argv)) return *status;
  bool compile = false;
  std::string input, output;
  if (const auto status = args.ReadCompileCommand(compile, input, output)) return *status;
  // The game's screens name the extended classes too.
  TJWLControlFactory factory = TJWLControlFactory::Standard();
  JWLAddExtendedControls(factory);
  return RunCompiler("gui_compiler", input, [&] {
    if (compile) {
      JWLSaveFile(output, CompileGuiText(ReadSourceFile(input), input, factory));
      return;
    }
    const std::string text = DecompileGui(JWLLoadFile(input), factory);
    if (output.empty())
      std::fwrite(text.data(), 1, text.size(), stdout);
    else
      JWLSaveFile(output, std::vector<uint8_t>(text.begin(), text.end()));
  });
}
