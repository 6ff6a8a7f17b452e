// The text form of a GUI project: a readable, diffable description that compiles into ".jwlgui" through
// the engine's own writer and that any ".jwlgui" decompiles back into.
//
//   project "Main menu"                  the project's Name; also author, version, size W H, path, cursor
//   image "tiles" "images/tiles.jwlimg" 1 1    name, file, unload behaviour, load behaviour
//   script <<LUA                         Lua, verbatim up to the line holding only the end word
//   control TJWLContainer Panel          a control of a registered class and its name, up to "end";
//     Left 120                           any stored property of the class by name, with its value
//     control TJWLControl Button         containers hold controls
//     end
//   end
//   action "Quit"  ...  end              Caption, Hint, Category, Enabled, Script, Icon
//   language "English" "en"  "tag" "text"  ...  end
//
// A string value is quoted texts joined with the words cr, lf and tab, or a <<WORD block (every line
// ends with a line feed; the end word's indentation is taken off every line). Properties left out keep
// the value a new control of the class has; the decompiler leaves out exactly those.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/source_reader.h"
#include "engine/gui/jwlGuiClass.h"
#include "engine/gui/jwlGuiProperty.h"

class TJWLGuiProject;

// The project as text.
std::string PrintGuiText(const TJWLGuiProject& project);

// A property value the text gives, and where: the control is found by its index among its parent's
// children at each level from the root.
struct TGivenValue {
  std::vector<size_t> Path;
  const TJWLPropertyInfo* Info = nullptr;
  TJWLPropertyValue Value;
  TSourcePos Pos;
};
// Fills a fresh project from text; throws ESourceError "file:line:column: message".
std::vector<TGivenValue> ParseGuiText(std::string_view text, const std::string& fileName, TJWLGuiProject& project);

// The ".jwlgui" bytes of a text, as the engine writes them after reading them back; a value the reader
// would not keep (say Visible no on a control whose Alpha shows it) is an error at its line.
std::vector<uint8_t> CompileGuiText(std::string_view text, const std::string& fileName,
                                    const TJWLControlFactory& factory = TJWLControlFactory::Standard());
// The classes come from the factory. The text of a ".jwlgui" file; throws EJWLError for a bad file.
std::string DecompileGui(std::span<const uint8_t> bytes,
                         const TJWLControlFactory& factory = TJWLControlFactory::Standard());
