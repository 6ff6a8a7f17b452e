// The tags a GUI project uses (in the captions of its captioned controls and in the TranslateTag calls of
// its scripts) that a tag table does not define.
#pragma once

#include "engine/gui/jwlGuiProject.h"
#include "engine/gui/jwlGuiTagTable.h"

#include <string>
#include <vector>

struct TMissingTag {
  std::string Place;  // the control path ("Panel.Title"), "script" or "action NAME"
  std::string Tag;
  bool operator==(const TMissingTag&) const = default;
};

// The string arguments of the TranslateTag("...") calls in a script, in order.
std::vector<std::string> JWLScriptTags(std::string_view script);
std::vector<TMissingTag> JWLMissingTags(const TJWLGuiProject& project, const jwlTagTable::TJWLGuiTranslations& table);
