// Stream forms of the colour and rectangle wrappers and the list header.
#include "engine/graphics/jwlClasses.h"

#include "engine/graphics/jwlStreamTypes.h"

void TJWLColor::LoadFromStream(TJWLReader& reader) { Color = ReadColor4f(reader); }

void TJWLColor::SaveToStream(TJWLWriter& writer) const { WriteColor4f(writer, Color); }

// The fields are read as left, top, right, bottom, the same order SaveToStream writes them.
void TJWLRecti::LoadFromStream(TJWLReader& reader) {
  Rect.Left = reader.ReadInteger();
  Rect.Top = reader.ReadInteger();
  Rect.Right = reader.ReadInteger();
  Rect.Bottom = reader.ReadInteger();
}

void TJWLRecti::SaveToStream(TJWLWriter& writer) const {
  writer.WriteInteger(Rect.Left);
  writer.WriteInteger(Rect.Top);
  writer.WriteInteger(Rect.Right);
  writer.WriteInteger(Rect.Bottom);
}

void TJWLList::LoadFromStream(TJWLReader& reader) {
  reader.ExpectIdent("JWLLIST", "Not a valid Jewel list.");
  // Any version other than Version throws, and ReadCount bounds the item count by MinItemSize
  // before LoadList allocates anything.
  if (const int32_t version = reader.ReadInteger(); version != Version) throw JWLVersionError("List", version, Version);
  LoadList(reader, reader.ReadCount(MinItemSize(), "list item"));
}

void TJWLList::SaveToStream(TJWLWriter& writer) const {
  writer.WriteIdent("JWLLIST");
  writer.WriteInteger(Version);
  // The count must equal the number of items SaveList writes, because LoadFromStream reads exactly
  // that many.
  writer.WriteCount(ItemCount());
  SaveList(writer);
}
