// Checks that the tag file defines every tag the GUI files use; the build runs it over every built GUI file.
#include "lang_scan.h"

#include "common/tool_args.h"

#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui_ex/jwlGuiExControls.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr const char* kUsage =
    "usage: lang_check TAGFILE GUI... [--stamp FILE]\n"
    "  reads each GUI file (.jwlgui) and names, per GUI file and control, every tag its captions or its\n"
    "  scripts' TranslateTag calls use that TAGFILE (.lng) does not define; exit status 1 when any is missing\n"
    "  or a file cannot be read; with --stamp, writes FILE when all is well\n";

}  // namespace

int main(int argc, char** argv) {
  // At least two plain arguments are required, the tag file and one GUI file, with no upper limit.
  TToolArgs args("lang_check", kUsage, {{"--stamp", 1}}, 2, SIZE_MAX);
  if (const auto status = args.Parse(argc, argv)) return *status;
  const std::string& tagFile = args.Plain()[0];
  jwlTagTable::TJWLGuiTranslations table;
  std::string error;
  try {
    const std::vector<uint8_t> bytes = JWLLoadFile(tagFile);
    // A failed text load is turned into an exception, so it is reported through the same message
    // as an unreadable file.
    if (!table.LoadFromText({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, error)) throw EJWLError(error);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lang_check: %s: %s\n", tagFile.c_str(), e.what());
    return 1;
  }
  // A GUI file that cannot be read clears ok and moves on to the next file, so one run reports
  // every file. A tag file that cannot be read stops the run at once with status 1.
  bool ok = true;
  for (size_t i = 1; i < args.Plain().size(); ++i) {
    const std::string& guiFile = args.Plain()[i];
    // Each GUI file is read into its own fresh engine, so nothing carries over from earlier files.
    TJWLGuiEngine engine(JWLExtendedFactory());
    try {
      const std::vector<uint8_t> bytes = JWLLoadFile(guiFile);
      TJWLReader reader(bytes);
      engine.Project().ReadFrom(reader);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "lang_check: %s: %s\n", guiFile.c_str(), e.what());
      ok = false;
      continue;
    }
    for (const TMissingTag& missing : JWLMissingTags(engine.Project(), table)) {
      std::fprintf(stderr, "lang_check: %s: %s: tag \"%s\" is missing from %s\n", guiFile.c_str(),
                   missing.Place.c_str(), missing.Tag.c_str(), tagFile.c_str());
      ok = false;
    }
  }
  if (!ok) return 1;
  // The stamp is an empty file, written only when every file was read and no tag is missing.
  if (args.Has("--stamp")) JWLSaveFile(args.Value("--stamp"), {});
  return 0;
}
