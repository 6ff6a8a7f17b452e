// Printing a project as GUI text.
#include "gui_text.h"
#include "gui_text_values.h"

#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiProject.h"

#include <memory>

namespace {

// One keyword line with its indent and a trailing line feed.
std::string Line(const std::string& indent, std::string_view keyword, const std::string& value) {
  return indent + std::string(keyword) + " " + value + "\n";
}

// An empty name is printed as "", so the control line still has a name word for the parser to
// read.
std::string NameWord(const std::string& name) { return name.empty() ? "\"\"" : name; }

std::string Pair(const std::string& a, const std::string& b) { return QuotedText(a) + " " + QuotedText(b); }

// Leaves out what a new control of the class already holds once the lines above are applied, which is
// what the parser does with the lines it finds.
void PrintChildren(const TJWLContainer& container, const std::string& indent, std::string& text);

// The parser makes each control in a container whose earlier children it already named, so a new control
// gets its generated name (and what follows from it, such as a caption) from those.
void PrintControl(const TJWLControl& control, const std::vector<std::string>& earlierNames, const std::string& indent,
                  std::string& text) {
  text += indent + "control " + std::string(control.ClassInfo().Name) + " " + NameWord(control.Name()) + "\n";
  // Placeholder controls in the scratch container carry the earlier siblings' names, so fresh gets
  // the same generated name that the parser's new control would get.
  TJWLContainer scratch(control.Engine());
  for (const std::string& name : earlierNames) scratch.Controls().Add(std::make_unique<TJWLControl>(control.Engine())).SetName(name);
  TJWLControl& fresh = scratch.Controls().Add(control.ClassInfo().Create(control.Engine()));
  const std::string inner = indent + "  ";
  for (const TJWLPropertyInfo* info : JWLTextProperties(control)) {
    const TJWLPropertyValue value = info->Get(control);
    // The comparison is made after earlier printed values were applied to fresh, so a value that
    // follows from an earlier line is left out when it already matches.
    if (value == info->Get(fresh)) continue;
    text += Line(inner, info->Name, PrintValue(*info, value, inner));
    // Applying the printed value keeps fresh in the state the parser will reach after this line.
    info->Set(fresh, value);
  }
  if (const auto* container = dynamic_cast<const TJWLContainer*>(&control)) PrintChildren(*container, inner, text);
  text += indent + "end\n";
}

void PrintChildren(const TJWLContainer& container, const std::string& indent, std::string& text) {
  std::vector<std::string> names;
  for (const auto& child : container.Controls()) {
    // Controls that are not saveable are neither printed nor added to the names later siblings are
    // compared against.
    if (!child->Saveable()) continue;
    // A blank line comes before each top-level control only.
    if (indent.empty()) text += "\n";
    PrintControl(*child, names, indent, text);
    names.push_back(child->Name());
  }
}

void PrintAction(const TJWLAction& action, std::string& text) {
  // The action's name is always printed; the other fields appear only when they differ from empty,
  // enabled or no icon.
  text += "\naction " + PrintString(action.Name, "") + "\n";
  if (!action.Caption.empty()) text += Line("  ", "caption", PrintString(action.Caption, "  "));
  if (!action.Hint.empty()) text += Line("  ", "hint", PrintString(action.Hint, "  "));
  if (!action.Category.empty()) text += Line("  ", "category", PrintString(action.Category, "  "));
  if (!action.Enabled) text += "  enabled no\n";
  if (!action.Icon.Image.empty() || !action.Icon.Pattern.empty())
    text += Line("  ", "icon", Pair(action.Icon.Image, action.Icon.Pattern));
  // A script shaped like a block is printed as a LUA block so the Lua stays verbatim.
  if (!action.Script.empty()) text += Line("  ", "script", PrintString(action.Script, "  ", "LUA"));
  text += "end\n";
}

void PrintLanguage(const jwlGuiLocalization::TJWLGuiLanguage& language, std::string& text) {
  text += "\nlanguage " + Pair(language.Name, language.Locale) + "\n";
  for (const jwlGuiLocalization::TJWLTranslationItem& item : language)
    text += "  " + QuotedText(item.Tag) + " " + PrintString(item.Text, "  ") + "\n";
  text += "end\n";
}

}  // namespace

std::string PrintGuiText(const TJWLGuiProject& project) {
  std::string text = Line("", "project", PrintString(project.Name, ""));
  if (!project.Author.empty()) text += Line("", "author", PrintString(project.Author, ""));
  if (!project.Version.empty()) text += Line("", "version", PrintString(project.Version, ""));
  // The size is always printed, even when it is zero.
  text += "size " + std::to_string(project.Width()) + " " + std::to_string(project.Height()) + "\n";
  if (!project.GuiDefaultPath.empty()) text += Line("", "path", PrintString(project.GuiDefaultPath, ""));
  if (!project.Cursor.Image.empty() || !project.Cursor.Pattern.empty())
    text += Line("", "cursor", Pair(project.Cursor.Image, project.Cursor.Pattern));
  for (const TJWLAutoLoadImage& image : project.ImagesControlLoading.Items())
    text += "image " + Pair(image.Name, image.FileName) + " " + std::to_string(image.DefaultUnloadBehavior) + " " +
            std::to_string(image.DefaultLoadBehavior) + "\n";
  if (!project.Script.empty()) text += "\nscript " + PrintString(project.Script, "", "LUA") + "\n";
  // Controls come first, then actions, then languages.
  PrintChildren(project.Root(), "", text);
  for (const auto& action : project.Actions) PrintAction(*action, text);
  for (const auto& language : project.Translations) PrintLanguage(*language, text);
  return text;
}
