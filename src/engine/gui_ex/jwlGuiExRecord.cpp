// The reserved byte of the extended records.
#include "engine/gui_ex/jwlGuiExRecord.h"

#include "engine/graphics/jwlStream.h"

// The getter always reports 0, and there is no setter. ReadRecord consumes the byte so the fields
// after it stay aligned, and WriteRecord always writes 0.
TJWLPropertyInfo JWLReservedByte(uint32_t version) {
  TJWLPropertyInfo info{"Reserved", ptByte, [](const TJWLControl&) -> TJWLPropertyValue { return int64_t{0}; },
                        nullptr, int64_t{0}, {}, {}, {}, pfStored, version};
  info.ReadRecord = [](TJWLControl&, TJWLReader& reader) { reader.ReadByte(); };
  info.WriteRecord = [](const TJWLControl&, TJWLWriter& writer) { writer.WriteByte(0); };
  return info;
}
