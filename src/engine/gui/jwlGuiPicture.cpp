// The picture's two script properties.
#include "engine/gui/jwlGuiPicture.h"

#include "engine/graphics/jwlText.h"
#include "engine/script/jwlScriptProperty.h"

namespace {

std::string* Field(TJWLGuiPicture& picture, std::string_view name) {
  if (JWLSameText(name, "Image")) return &picture.Image;
  if (JWLSameText(name, "Pattern")) return &picture.Pattern;
  return nullptr;
}

}  // namespace

bool TJWLGuiPicture::PushProperty(TJWLScriptProperty& prop) {
  std::string* field = Field(*this, prop.Name());
  if (field) prop.pushString(*field);
  return field != nullptr;
}

bool TJWLGuiPicture::ReadProperty(TJWLScriptProperty& prop) {
  std::string* field = Field(*this, prop.Name());
  if (field) *field = prop.toString();
  return field != nullptr;
}
