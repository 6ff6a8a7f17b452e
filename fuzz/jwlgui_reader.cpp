// Fuzzes the GUI file reader: a file either loads whole or is refused leaving the engine's project as it
// was; what loads takes events and a frame, and saves to bytes that read back to the same bytes.
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui_ex/jwlGuiExControls.h"

#include <cstddef>
#include <cstdint>

namespace {

// The standard classes and the extended ones the game's files name.
TJWLControlFactory Classes() {
  TJWLControlFactory factory = TJWLControlFactory::Standard();
  JWLAddExtendedControls(factory);
  return factory;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TJWLGuiEngine engine(Classes());
  if (!engine.LoadFromBytes({data, size}, "fuzz.jwlgui")) {
    if (engine.GetRoot().Controls().Count() != 0) __builtin_trap();
    return 0;
  }
  // The project's script is not run: a loaded file may hold any Lua, endless loops included.
  for (const TJWLEvent& event : {MakeMouseEvent(JWL_MOUSE_MOVED, 20, 30, 0), MakeMouseEvent(JWL_MOUSE_PRESSED, 20, 30, 0),
                                 MakeMouseEvent(JWL_MOUSE_MOVED, 200, 300, 0),
                                 MakeMouseEvent(JWL_MOUSE_RELEASED, 200, 300, 0)})
    engine.HandleEvent(event);
  engine.Update(0.02f);
  engine.Render();
  const std::vector<uint8_t> saved = engine.Project().SaveToBytes();
  TJWLGuiEngine again(Classes());
  if (!again.LoadFromBytes(saved, "saved.jwlgui")) __builtin_trap();
  if (again.Project().SaveToBytes() != saved) __builtin_trap();
  return 0;
}
