// Compiling GUI text through the engine's own writer, and decompiling any GUI file.
#include "gui_text.h"
#include "gui_text_values.h"

#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiEngine.h"

namespace {

const TJWLControl& ControlAt(const TJWLContainer& root, const std::vector<size_t>& path) {
  const TJWLControl* control = &root;
  for (const size_t index : path) control = &static_cast<const TJWLContainer&>(*control).Controls()[index];
  return *control;
}

}  // namespace

std::vector<uint8_t> CompileGuiText(std::string_view text, const std::string& fileName,
                                    const TJWLControlFactory& factory) {
  TJWLGuiEngine engine(factory);
  const std::vector<TGivenValue> given = ParseGuiText(text, fileName, engine.Project());
  const std::vector<uint8_t> written = engine.Project().SaveToBytes();
  // The file as the reader sees it: setters that touch other fields (Alpha shows a control) run in
  // record order there.
  TJWLGuiEngine reader(factory);
  TJWLReader stream(written);
  reader.Project().ReadFrom(stream);
  for (const TGivenValue& g : given) {
    const TJWLPropertyValue read = g.Info->Get(ControlAt(reader.GetRoot(), g.Path));
    if (read != g.Value)
      FailAt(fileName, g.Pos, std::string(g.Info->Name) + " " + PrintValue(*g.Info, g.Value, "") +
                                  " does not hold once the file is read: the reader makes it " +
                                  PrintValue(*g.Info, read, ""));
  }
  return reader.Project().SaveToBytes();
}

std::string DecompileGui(std::span<const uint8_t> bytes, const TJWLControlFactory& factory) {
  TJWLGuiEngine engine(factory);
  TJWLReader reader(bytes);
  engine.Project().ReadFrom(reader);
  return PrintGuiText(engine.Project());
}
