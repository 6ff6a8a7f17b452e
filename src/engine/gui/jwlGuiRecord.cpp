// A control's record and its script properties, both walked from its class lineage's property lists.
#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiControl.h"
#include "engine/script/jwlScriptProperty.h"

namespace {

// Maps each storage width to the variant alternative its setter expects; ptObject gives the
// variant's default, a false bool.
TJWLPropertyValue ReadValue(TJWLReader& reader, TJWLPropertyType type) {
  switch (type) {
    case ptBoolean: return reader.ReadBoolean();
    case ptInteger: return int64_t{reader.ReadInteger()};
    case ptByte:
    case ptEnumeration: return int64_t{reader.ReadByte()};
    case ptWord: return int64_t{reader.ReadWord()};
    case ptSingle: return double{reader.ReadSingle()};
    case ptString: return reader.ReadString();
    case ptColor: return int64_t{reader.ReadCardinal()};
    case ptObject: break;
  }
  return {};
}

// The value's alternative must match the type, otherwise std::get throws; integers are narrowed to
// the field's width.
void WriteValue(TJWLWriter& writer, TJWLPropertyType type, const TJWLPropertyValue& value) {
  switch (type) {
    case ptBoolean: writer.WriteBoolean(std::get<bool>(value)); break;
    case ptInteger: writer.WriteInteger(static_cast<int32_t>(std::get<int64_t>(value))); break;
    case ptByte:
    case ptEnumeration: writer.WriteByte(static_cast<uint8_t>(std::get<int64_t>(value))); break;
    case ptWord: writer.WriteWord(static_cast<uint16_t>(std::get<int64_t>(value))); break;
    case ptSingle: writer.WriteSingle(static_cast<float>(std::get<double>(value))); break;
    case ptString: writer.WriteString(std::get<std::string>(value)); break;
    case ptColor: writer.WriteCardinal(static_cast<uint32_t>(std::get<int64_t>(value))); break;
    case ptObject: break;
  }
}

}  // namespace

// Each control record has its own ident and version, separate from the project's file version.
void TJWLControl::LoadFromStream(TJWLReader& reader) {
  reader.ExpectIdent("JWLGUI", "Not a valid Jewel Gui File.");
  const uint32_t version = reader.ReadCardinal();
  if (version > RecordVersion)
    throw JWLVersionError("Gui File", static_cast<int32_t>(version), static_cast<int32_t>(RecordVersion));
  // The record version read here is remembered on the control.
  FHeaderVersion = version;
  for (const TJWLControlClass* c : ClassInfo().Lineage()) {
    for (const TJWLPropertyInfo& info : c->Properties) {
      // A field newer than the record is not read and keeps its current value: with info.Version 3
      // and a record of version 2 it is skipped.
      if (!(info.Flags & pfStored) || info.Version > version) continue;
      if (info.ReadRecord) info.ReadRecord(*this, reader);
      else JWLAssignProperty(*this, info, ReadValue(reader, info.Type));
    }
    // The class's tail follows its listed fields and is told the record version.
    if (c->ReadTail) c->ReadTail(*this, reader, version);
  }
}

// Always writes RecordVersion and every stored field, so the reader's version checks never skip
// anything in a record saved here.
void TJWLControl::SaveToStream(TJWLWriter& writer) const {
  writer.WriteIdent("JWLGUI");
  writer.WriteCardinal(RecordVersion);
  for (const TJWLControlClass* c : ClassInfo().Lineage()) {
    for (const TJWLPropertyInfo& info : c->Properties) {
      if (!(info.Flags & pfStored)) continue;
      if (info.WriteRecord) info.WriteRecord(*this, writer);
      else WriteValue(writer, info.Type, info.Get(*this));
    }
    if (c->WriteTail) c->WriteTail(*this, writer);
  }
}

// Appends to names without clearing it, walking the same lineage order as the record.
void TJWLControl::EnumProperties(std::vector<std::string>& names) const {
  for (const TJWLControlClass* c : ClassInfo().Lineage())
    for (const TJWLPropertyInfo& info : c->Properties)
      if (info.Flags & pfListed) names.emplace_back(info.Name);
}

bool TJWLControl::PushProperty(TJWLScriptProperty& prop) {
  // Only properties flagged scriptable are found.
  const TJWLPropertyInfo* info = ClassInfo().FindProperty(prop.Name(), pfScriptable);
  if (!info) return false;
  if (info->Type == ptObject) {
    // Sub-objects are pushed by their own function; Get is not called.
    info->PushObject(*this, prop);
    return true;
  }
  const TJWLPropertyValue value = info->Get(*this);
  switch (info->Type) {
    case ptBoolean: prop.pushBoolean(std::get<bool>(value)); break;
    case ptInteger:
    case ptByte:
    case ptWord:
    case ptColor: prop.pushInteger(std::get<int64_t>(value)); break;
    case ptObject: break;
    case ptSingle: prop.pushNumber(std::get<double>(value)); break;
    case ptString: prop.pushString(std::get<std::string>(value)); break;
    // Enumerations reach scripts as their word; an index outside the words is pushed as its number
    // in text.
    case ptEnumeration: prop.pushString(JWLPropertyText(*info, value)); break;
  }
  return true;
}

bool TJWLControl::ReadProperty(TJWLScriptProperty& prop) {
  const TJWLPropertyInfo* info = ClassInfo().FindProperty(prop.Name(), pfScriptable);
  // Unknown and read-only properties return false and leave the control unchanged.
  if (!info || !info->Set) return false;
  switch (info->Type) {
    case ptBoolean: JWLAssignProperty(*this, *info, prop.toBoolean()); break;
    case ptInteger:
    case ptByte:
    case ptWord: JWLAssignProperty(*this, *info, prop.toInteger()); break;
    case ptSingle: JWLAssignProperty(*this, *info, prop.toNumber()); break;
    case ptString: JWLAssignProperty(*this, *info, prop.toString()); break;
    // A packed colour keeps its low 32 bits, so scripts may write negative numbers for opaque colours.
    case ptColor: JWLAssignProperty(*this, *info, int64_t{static_cast<uint32_t>(prop.toInteger())}); break;
    case ptObject: return false;
    case ptEnumeration:
      // Scripts may set an enumeration by its word or by its index.
      if (lua_type(prop.LuaState(), prop.LuaIndex()) == LUA_TSTRING) JWLAssignProperty(*this, *info, prop.toString());
      else JWLAssignProperty(*this, *info, prop.toInteger());
      break;
  }
  return true;
}
