// Compiles GUI text into a ".jwlgui" file and decompiles a ".jwlgui" file into text, both through the
// engine's own reader and writer.
#include "gui_text.h"

#include "common/tool_args.h"

#include "engine/graphics/jwlStream.h"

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
  const std::vector<std::string>& plain = args.Plain();
  const std::string& command = plain[0];
  const std::string& input = plain[1];
  const std::string output = plain.size() > 2 ? plain[2] : "";
  if (command != "compile" && command != "decompile") return args.Refuse("unknown command " + command);
  if (command == "compile" && output.empty()) return args.Refuse("compile needs an OUTPUT");
  return RunCompiler("gui_compiler", input, [&] {
    if (command == "compile") {
      JWLSaveFile(output, CompileGuiText(ReadSourceFile(input), input));
      return;
    }
    const std::string text = DecompileGui(JWLLoadFile(input));
    if (output.empty())
      std::fwrite(text.data(), 1, text.size(), stdout);
    else
      JWLSaveFile(output, std::vector<uint8_t>(text.begin(), text.end()));
  });
}
