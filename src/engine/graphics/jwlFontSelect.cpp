// Resolving the font a GUI form names: the list first, then the font files under the data root.
#include "engine/graphics/jwlFontList.h"

#include "engine/graphics/jwlText.h"
#include "platform/bsl_file.h"
#include "platform/bsl_log.h"

namespace {

std::string FontFile(const std::string& dataRoot, const std::string& name, const char* extension) {
  return dataRoot + "fonts\\" + name + extension;
}

// A font that loaded: bitmap fonts throw when they do not, engine fonts come back without a platform font.
std::unique_ptr<TJWLFont> TryLoad(const std::string& fileName) {
  auto font = std::make_unique<TJWLFont>();
  try {
    font->LoadFromFile(fileName);
  } catch (const EJWLError& error) {
    log_Add(fileName + ": " + error.what());
    return nullptr;
  }
  if (font->FontType == ftBasalt && !font->fnt()) return nullptr;
  return font;
}

}  // namespace

TJWLFont* SelectOrLoadFont(TJWLFontList& fonts, const std::string& dataRoot, const std::string& name) {
  if (JWLSameText(name, kJWLGuiDefaultFont)) return nullptr;
  if (TJWLFont* font = fonts.Find(name)) return font;
  log_Add("Loading Font - " + dataRoot + name);
  for (const char* extension : {".jwlfnt", ".bfi"}) {
    const std::string fileName = FontFile(dataRoot, name, extension);
    if (!file_Exists(fileName)) continue;
    if (std::unique_ptr<TJWLFont> font = TryLoad(fileName)) {
      // Registered under the name asked for, so the next form finds it without loading again.
      font->Name = name;
      return &fonts.Add(std::move(font));
    }
  }
  log_Add("Could not load font " + FontFile(dataRoot, name, ".jwlfnt"));
  return nullptr;
}
