// The ".jwlgui" file: the project header, the image load list, control lists, actions, the embedded
// translations and the cursor, for every file version from 1 to the current one.
#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlText.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiProject.h"

namespace {

// The record ident checked at the start of every project file; each control record in
// JWLReadControlList also counts its length in the per-control minimum.
constexpr std::string_view kIdent = "JWLGUI";
constexpr const char* kNotGui = "Not a valid Jewel Gui File.";
// Every JWLSTR string takes at least its ident, size byte and length.
constexpr size_t kMinString = 9;
// Nested containers deeper than this are refused rather than risking the stack.
constexpr int kMaxDepth = 64;

// Counts parent links from the control up to the root, so the root is 0 and a container placed
// directly in it is 1.
int Depth(const TJWLControl& control) {
  int depth = 0;
  for (const TJWLControl* c = &control; c->Parent(); c = c->Parent()) ++depth;
  return depth;
}

// The header up to the image load list; returns the file version.
uint32_t ReadHeader(TJWLReader& reader, std::string& guiDefaultPath, TJWLAutoLoadImages& images) {
  reader.ExpectIdent(kIdent, kNotGui);
  const uint32_t version = reader.ReadCardinal();
  // Newer files are refused, while every older version is read and keeps defaults for the fields
  // it lacks.
  if (version > TJWLGuiProject::FileVersion)
    throw JWLVersionError("Gui File", static_cast<int32_t>(version), static_cast<int32_t>(TJWLGuiProject::FileVersion));
  // Versions 1 and 2 carry no default path, so the caller's string is left as it was.
  if (version > 2) guiDefaultPath = reader.ReadString();
  if (version > 3) {
    auto& items = images.Items();
    // Passes the smallest size an entry can take: two strings of at least 9 bytes plus the
    // four-byte unload integer, 2*9+4 = 22.
    items.resize(reader.ReadCount(2 * kMinString + 4, "image load list entry"));
    for (TJWLAutoLoadImage& item : items) {
      item.Name = reader.ReadString();
      item.FileName = reader.ReadString();
      item.DefaultUnloadBehavior = reader.ReadInteger();
      // Version 4 files have no load behaviour; 1 is what SelectOrLoadImage requires before it
      // loads a listed image on its own.
      item.DefaultLoadBehavior = version >= 5 ? reader.ReadInteger() : 1;
    }
  }
  return version;
}

}  // namespace

// Reads only the header and image list; the default path is read and dropped.
TJWLAutoLoadImages JWLReadGuiLoadingInfo(std::span<const uint8_t> bytes) {
  TJWLReader reader(bytes);
  std::string path;
  TJWLAutoLoadImages images;
  ReadHeader(reader, path, images);
  return images;
}

void JWLReadControlList(TJWLReader& reader, TJWLContainer& parent) {
  // Checked before any child is read, so a container at depth 64 cannot take children.
  if (Depth(parent) >= kMaxDepth) throw EJWLError("Gui File: containers nested deeper than " + std::to_string(kMaxDepth));
  // Each control needs at least its class name string (9), its record ident (6) and its record
  // version (4): 19 bytes.
  const size_t count = reader.ReadCount(kMinString + kIdent.size() + 4, "control");
  for (size_t i = 0; i < count; ++i) {
    const std::string className = reader.ReadString();
    // The factory makes the control inside parent; null means the class name is not registered.
    TJWLControl* control = parent.Engine().Factory().CreateControl(className, parent.Engine(), parent);
    if (!control) throw EJWLError("Failed to create control\rUnregistered controll class: " + className);
    // The control reads its own record, which starts with its own ident and version.
    control->LoadFromStream(reader);
  }
}

void JWLWriteControlList(TJWLWriter& writer, const TJWLContainer& parent) {
  size_t saveable = 0;
  // The count must equal the records that follow, so unsaveable children are left out of both the
  // count and the loop.
  for (const auto& child : parent.Controls()) saveable += child->Saveable();
  writer.WriteCount(saveable);
  for (const auto& child : parent.Controls()) {
    if (!child->Saveable()) continue;
    // The class name comes first so JWLReadControlList can pick the factory class before the
    // record.
    writer.WriteString(child->ClassInfo().Name, csAnsi);
    child->SaveToStream(writer);
  }
}

void TJWLGuiProject::ReadFrom(TJWLReader& reader, bool onlyLoadingInfo) {
  ReadHeader(reader, GuiDefaultPath, ImagesControlLoading);
  // Stops after the image list; the other project fields are left untouched.
  if (onlyLoadingInfo) return;
  Name = reader.ReadString();
  Author = reader.ReadString();
  Version = reader.ReadString();
  const int32_t width = reader.ReadInteger();
  const int32_t height = reader.ReadInteger();
  SetWidth(width);
  SetHeight(height);
  Script = reader.ReadString();
  // Keeps the script as read so SaveToBytes(true) can write it back unchanged.
  OriginalScript = Script;
  // The parts after the script must be read in the order SaveToBytes writes them.
  JWLReadControlList(reader, Root());
  Actions.ReadFrom(reader);
  Translations.LoadFromStream(reader);
  Cursor.ReadRecord(reader);
}

std::vector<uint8_t> TJWLGuiProject::SaveToBytes(bool asLoaded) const {
  TJWLWriter writer;
  writer.WriteIdent(kIdent);
  // Always writes the current version with every header field, so a file loaded from an older
  // version is saved in the current layout.
  writer.WriteCardinal(FileVersion);
  writer.WriteString(GuiDefaultPath);
  writer.WriteCount(ImagesControlLoading.Items().size());
  for (const TJWLAutoLoadImage& item : ImagesControlLoading.Items()) {
    writer.WriteString(item.Name, csAnsi);
    writer.WriteString(item.FileName, csAnsi);
    writer.WriteInteger(item.DefaultUnloadBehavior);
    writer.WriteInteger(item.DefaultLoadBehavior);
  }
  writer.WriteString(Name);
  writer.WriteString(Author);
  writer.WriteString(Version);
  writer.WriteInteger(FWidth);
  writer.WriteInteger(FHeight);
  // With asLoaded the script from the last ReadFrom is written instead of the edited one.
  writer.WriteString(asLoaded ? OriginalScript : Script);
  JWLWriteControlList(writer, Root());
  Actions.WriteTo(writer);
  Translations.SaveToStream(writer);
  Cursor.WriteRecord(writer);
  return writer.TakeBytes();
}
