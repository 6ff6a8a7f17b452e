// Reading GUI text into a project: blocks are taken out first (Lua is not made of the source reader's
// words), then the lines are read as words.
#include "gui_text.h"
#include "gui_text_values.h"

#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlText.h"
#include "engine/gui/jwlGuiEngine.h"

#include <map>

namespace {

// Letters, digits and underscore make up a block's end word; the cast keeps isalnum defined for
// bytes above 127.
bool WordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The lines of every "<<WORD" block, keyed by the number of the line that opens it; the text keeps its
// line numbers with the blocks blanked out.
struct TBlocks {
  // Keyed by the 1-based line number, the same number TSourceLine::Number() gives, so Block() can
  // find the block opened on a line.
  std::map<int, std::string> ByLine;
  // Holds as many lines as the input, so the positions the source reader reports still point at
  // the right lines of the file.
  std::string Text;
};

TBlocks TakeBlocks(std::string_view text, const std::string& fileName) {
  std::vector<std::string> lines;
  // Using <= yields a last empty line when the text ends with a line feed, and a single empty line
  // for empty text, so there is always one more line than there are line feeds.
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    // Drops the carriage return of CRLF files so end words and indents still compare equal.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  TBlocks blocks;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& opener = lines[i];
    // The opener is the line's last whitespace-separated word; for example, "script <<LUA" gives
    // the word "<<LUA" starting at index 7.
    const size_t last = opener.find_last_not_of(" \t");
    const size_t first = last == std::string::npos ? 0 : opener.find_last_of(" \t", last) + 1;
    const std::string word = last == std::string::npos ? "" : opener.substr(first, last + 1 - first);
    // A line holding '#' anywhere never opens a block, and neither does "<<" with no name or with
    // other characters after it.
    if (word.size() < 3 || word.compare(0, 2, "<<") != 0 || opener.find('#') != std::string::npos ||
        !std::all_of(word.begin() + 2, word.end(), WordCharacter))
      continue;
    const std::string endWord = word.substr(2);
    const int number = static_cast<int>(i + 1);
    std::string content;
    size_t j = i + 1;
    // Searches for the first later line whose text, with leading blanks removed, equals the end
    // word. If none exists, the error is reported at the column of "<<" on the opening line.
    for (;; ++j) {
      if (j >= lines.size())
        FailAt(fileName, {number, static_cast<int>(first + 1)}, word + " has no line " + endWord + " to end it");
      const size_t indent = lines[j].find_first_not_of(" \t");
      if (indent != std::string::npos && lines[j].substr(indent) == endWord) break;
    }
    // The end line's leading blanks are taken off each content line. With the end word at "  LUA",
    // the line "    x = 1" becomes "  x = 1". A blank line shorter than the indent becomes an
    // empty line, and a non-blank one fails.
    const std::string indent = lines[j].substr(0, lines[j].find_first_not_of(" \t"));
    for (size_t k = i + 1; k < j; ++k) {
      std::string& line = lines[k];
      if (line.compare(0, indent.size(), indent) == 0)
        content += line.substr(indent.size());
      else if (line.find_first_not_of(" \t") != std::string::npos)
        FailAt(fileName, {static_cast<int>(k + 1), 1}, "a line of the block stands left of its end word " + endWord);
      content += "\n";
      // Blanking the block's lines keeps the word reader from seeing Lua while leaving the line
      // count unchanged.
      line.clear();
    }
    // The end line is blanked too. The opening line keeps its "<<WORD", so ReadString still finds
    // a word there to consume.
    lines[j].clear();
    blocks.ByLine[number] = std::move(content);
    // Scanning resumes after the end line, so a "<<" inside a block is content, not a nested
    // block.
    i = j;
  }
  // Lines are rejoined without a line feed after the last one, so the count of lines stays the
  // same.
  for (size_t i = 0; i < lines.size(); ++i) blocks.Text += lines[i] + (i + 1 < lines.size() ? "\n" : "");
  return blocks;
}

class TGuiTextParser {
 public:
  // FSource is built from FBlocks.Text, which works only because FBlocks is declared, and so
  // initialized, before FSource.
  TGuiTextParser(std::string_view text, const std::string& fileName, TJWLGuiProject& project)
      : FBlocks(TakeBlocks(text, fileName)), FSource(fileName, FBlocks.Text), FProject(project) {}

  std::vector<TGivenValue> Parse() {
    std::vector<TSourceLine>& lines = FSource.Lines();
    // FNext is the cursor shared by every reader below; Control and BodyLine advance it, and
    // Control also moves it back and forth.
    while (FNext < lines.size()) {
      TSourceLine& line = lines[FNext++];
      const std::string& keyword = line.Word("keyword");
      if (keyword == "project") FProject.Name = String(line);
      else if (keyword == "author") FProject.Author = String(line);
      else if (keyword == "version") FProject.Version = String(line);
      else if (keyword == "path") FProject.GuiDefaultPath = String(line);
      else if (keyword == "size") Size(line);
      else if (keyword == "cursor") FProject.Cursor = Picture(line);
      else if (keyword == "image") Image(line);
      else if (keyword == "script") FProject.Script = FProject.OriginalScript = String(line);
      else if (keyword == "control") Control(line, FProject.Root(), {});
      else if (keyword == "action") Action(line);
      else if (keyword == "language") Language(line);
      else line.Fail("unknown keyword \"" + keyword + "\"");
    }
    // FGiven is moved out, so Parse gives its result only once.
    return std::move(FGiven);
  }

 private:
  // Gives the block opened on this line, or null when the string must be read from the line's
  // words.
  const std::string* Block(const TSourceLine& line) const {
    const auto found = FBlocks.ByLine.find(line.Number());
    return found == FBlocks.ByLine.end() ? nullptr : &found->second;
  }

  std::string String(TSourceLine& line) const { return ReadString(line, Block(line)); }

  // The next line of a block that ends with "end"; what fails names the block's opening line.
  TSourceLine& BodyLine(const TSourceLine& opener, const std::string& what) {
    // Running out of lines is reported at the last line and names the line where the block opened.
    if (FNext >= FSource.Lines().size())
      FailAt(FSource.FileName(), {FSource.LastLine(), 0}, what + " opened on line " + std::to_string(opener.Number()) +
                                                              " has no end");
    return FSource.Lines()[FNext++];
  }

  void Size(TSourceLine& line) {
    // Both numbers are read and the line checked for extra words before the project changes.
    const int32_t width = line.Integer<int32_t>("width", INT32_MIN, INT32_MAX);
    const int32_t height = line.Integer<int32_t>("height", INT32_MIN, INT32_MAX);
    line.ExpectEnd();
    FProject.SetWidth(width);
    FProject.SetHeight(height);
  }

  static TJWLGuiPicture Picture(TSourceLine& line) {
    TJWLGuiPicture picture;
    picture.Image = line.Text("image name");
    picture.Pattern = line.Text("pattern name");
    line.ExpectEnd();
    return picture;
  }

  void Image(TSourceLine& line) {
    TJWLAutoLoadImage image;
    image.Name = line.Text("image name");
    image.FileName = line.Text("file name");
    image.DefaultUnloadBehavior = line.Integer<int32_t>("unload behaviour", INT32_MIN, INT32_MAX);
    image.DefaultLoadBehavior = line.Integer<int32_t>("load behaviour", INT32_MIN, INT32_MAX);
    line.ExpectEnd();
    FProject.ImagesControlLoading.Items().push_back(std::move(image));
  }

  // Past the body of the control opened on the line before, leaving its lines unread.
  void SkipControl(const TSourceLine& opener) {
    // Depth starts at 1 because the opening control line was already read; an unquoted "control"
    // nests one level deeper and an unquoted "end" closes one.
    for (int depth = 1; depth > 0;) {
      const TSourceLine& line = BodyLine(opener, "the control");
      const std::string& first = line.Words()[0].Text;
      if (!line.Words()[0].Quoted) depth += first == "control" ? 1 : first == "end" ? -1 : 0;
    }
  }

  // A control and its body; its own properties are set before its children are made, in record order,
  // as the file reader does.
  void Control(TSourceLine& line, TJWLContainer& parent, std::vector<size_t> path) {
    TJWLGuiEngine& engine = parent.Engine();
    const std::string& className = line.Word("control class");
    const TJWLControlClass* controlClass = engine.Factory().Find(className);
    if (!controlClass) line.Fail("unknown control class \"" + className + "\"");
    const std::string name = line.Next("control name").Text;
    line.ExpectEnd();
    // Names are checked only against siblings, and an empty name is never checked.
    if (!name.empty() && parent.Controls().Find(name))
      line.Fail("a control named " + name + " is already in " + (parent.Parent() ? parent.Name() : "the project"));
    // The parent's count before the control is created is recorded as this control's index on the
    // path that ControlAt later follows.
    path.push_back(parent.Controls().Count());
    TJWLControl& control = *engine.Factory().CreateControl(controlClass->Name, engine, parent);
    try {
      control.SetName(name);
    } catch (const std::exception& error) {
      // An error from SetName becomes a source error at the control's line.
      line.Fail(error.what());
    }
    const std::vector<const TJWLPropertyInfo*> properties = JWLTextProperties(control);
    std::vector<TGivenValue> given;
    std::vector<size_t> children;
    // The first pass reads only this control's own properties, noting where each child's "control"
    // line is and skipping its body, so every own property is known before any child is made.
    for (;;) {
      TSourceLine& body = BodyLine(line, "the control " + name);
      const std::string& word = body.Word("property");
      if (word == "end") {
        body.ExpectEnd();
        break;
      }
      if (word == "control") {
        if (!dynamic_cast<TJWLContainer*>(&control)) body.Fail(className + " holds no controls");
        // FNext - 1 is the index of the "control" line just read.
        children.push_back(FNext - 1);
        SkipControl(body);
        continue;
      }
      const auto info = std::find_if(properties.begin(), properties.end(),
                                     [&word](const TJWLPropertyInfo* p) { return JWLSameText(p->Name, word); });
      if (info == properties.end()) body.Fail(className + " has no property \"" + word + "\"");
      for (const TGivenValue& g : given)
        if (g.Info == *info) body.Fail(word + " is given twice, first on line " + std::to_string(g.Pos.Line));
      // The position is the column of the value word, or 0 when the line holds only the property
      // name; CompileGuiText reports its errors there.
      const TSourcePos pos{body.Number(), body.Words().size() > 1 ? body.Words()[1].Column : 0};
      given.push_back({path, *info, ReadValue(body, **info, Block(body)), pos});
    }
    // Values are assigned in JWLTextProperties order rather than in the order the text gives them,
    // so setters that affect other fields run as they do when the file is read.
    for (const TJWLPropertyInfo* info : properties)
      for (const TGivenValue& g : given)
        if (g.Info == info) Assign(control, g);
    // The position past "end" is saved, FNext jumps to the line after each child's opener, and the
    // saved position is restored afterwards.
    const size_t end = FNext;
    for (const size_t child : children) {
      FNext = child + 1;
      // The path is passed by value, so each child extends its own copy and siblings do not share
      // one.
      Control(FSource.Lines()[child], static_cast<TJWLContainer&>(control), path);
    }
    FNext = end;
    // Children append their values first, so FGiven lists deeper controls before their parents.
    FGiven.insert(FGiven.end(), given.begin(), given.end());
  }

  void Assign(TJWLControl& control, const TGivenValue& given) const {
    try {
      JWLAssignProperty(control, *given.Info, given.Value);
    } catch (const std::exception& error) {
      FailAt(FSource.FileName(), given.Pos, error.what());
    }
  }

  void Action(TSourceLine& line) {
    TJWLAction& action = FProject.Actions.Add();
    action.Name = String(line);
    for (;;) {
      TSourceLine& body = BodyLine(line, "the action " + action.Name);
      const std::string& field = body.Word("action field");
      if (field == "end") {
        body.ExpectEnd();
        break;
      }
      // Field words must match in lower case exactly, while property names match through
      // JWLSameText.
      if (field == "caption") action.Caption = String(body);
      else if (field == "hint") action.Hint = String(body);
      else if (field == "category") action.Category = String(body);
      else if (field == "script") action.Script = String(body);
      else if (field == "icon") action.Icon = Picture(body);
      else if (field == "enabled") {
        action.Enabled = body.YesNo("enabled");
        body.ExpectEnd();
      } else body.Fail("an action has no field \"" + field + "\"");
    }
  }

  void Language(TSourceLine& line) {
    std::string name = line.Text("language name");
    std::string locale = line.Text("locale");
    jwlGuiLocalization::TJWLGuiLanguage& language = FProject.Translations.Add(std::move(name), std::move(locale));
    line.ExpectEnd();
    for (;;) {
      TSourceLine& body = BodyLine(line, "the language " + language.Name);
      // Only an unquoted "end" closes the language; a quoted "end" is read as a tag.
      if (!body.Words()[0].Quoted && body.Words()[0].Text == "end") {
        body.Skip();
        body.ExpectEnd();
        break;
      }
      // Each entry is a quoted tag followed by its text, which may be quoted words or a block.
      std::string tag = body.Text("translation tag");
      language.Add(std::move(tag), String(body));
    }
  }

  TBlocks FBlocks;
  TSourceText FSource;
  TJWLGuiProject& FProject;
  // Index into FSource.Lines() of the next line not yet read.
  size_t FNext = 0;
  // Values given in the text for every control, in the order described where Control appends them;
  // Parse returns these.
  std::vector<TGivenValue> FGiven;
};

}  // namespace

std::vector<TGivenValue> ParseGuiText(std::string_view text, const std::string& fileName, TJWLGuiProject& project) {
  return TGuiTextParser(text, fileName, project).Parse();
}
