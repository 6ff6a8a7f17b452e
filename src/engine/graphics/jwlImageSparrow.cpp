// Sparrow texture atlases: a picture plus an XML file of SubTexture rectangles.
#include "engine/graphics/jwlFileName.h"
#include "engine/graphics/jwlImage.h"
#include "platform/bsl_file.h"
#include "platform/bsl_textures.h"

#include <pugixml.hpp>

#include <charconv>

namespace {

// Decimal only, as the atlas tools write them; anything else fails the way a string-to-integer conversion does.
int32_t ToInteger(const char* text) {
  const std::string_view value(text);
  int32_t result = 0;
  const char* first = value.data();
  if (!value.empty() && value.front() == '+') ++first;
  const auto [end, error] = std::from_chars(first, value.data() + value.size(), result);
  if (value.empty() || error != std::errc() || end != value.data() + value.size())
    throw EJWLError("'" + std::string(value) + "' is not a valid integer value");
  return result;
}

// Every SubTexture element in document order; the walk is iterative, so deep nesting cannot exhaust the stack.
class TSubTextureWalker : public pugi::xml_tree_walker {
 public:
  std::vector<pugi::xml_node> Found;

  bool for_each(pugi::xml_node& node) override {
    if (node.type() == pugi::node_element && std::string_view(node.name()) == "SubTexture") Found.push_back(node);
    return true;
  }
};

}  // namespace

void TJWLPatternList::LoadFromXml(const std::string& fileName) { LoadFromXml(JWLLoadFile(fileName), fileName); }

void TJWLPatternList::LoadFromXml(std::span<const uint8_t> xml, const std::string& sourceName) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) throw EJWLError("Not a valid Sparrow atlas. " + sourceName + " (" + parsed.description() + ")");
  TSubTextureWalker walker;
  document.traverse(walker);
  const std::vector<pugi::xml_node>& subTextures = walker.Found;
  Clear();
  SetCapacity(subTextures.size());
  for (const pugi::xml_node& node : subTextures) {
    const int32_t width = ToInteger(node.attribute("width").value());
    const int32_t height = ToInteger(node.attribute("height").value());
    Add(node.attribute("name").value(), ToInteger(node.attribute("x").value()), ToInteger(node.attribute("y").value()),
        width, height, width / 2, height / 2);
  }
}

void TJWLImage::LoadSparrowFromFile(const std::string& fileName) {
  const std::string openName = JWLOpenName(fileName);
  SetTexture(tex_LoadFromFile(openName, TEX_NO_COLORKEY, TEX_DEFAULT_2D));
  LogTexture(fileName);
  SetName(JWLFileTitle(fileName));
  const std::string xmlName = JWLChangeFileExt(openName, ".xml");
  if (file_Exists(xmlName)) Patterns.LoadFromXml(xmlName);
}
