// TJWLControl's class entry: its property list in record order, and the polygons and pivot the record
// keeps after them.
#include "engine/gui/jwlGuiContainer.h"

#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiPolygonRecord.h"


namespace {

using C = TJWLControl;

// Each mouse event gets its own getter and setter instantiated from the event name, so the
// property entries need no capturing lambda.
template <C::TMouseEventName W>
TJWLPropertyValue GetEvent(const C& c) {
  return c.OnMouseEvent(W);
}
template <C::TMouseEventName W>
void SetEvent(C& c, const TJWLPropertyValue& v) {
  // std::get throws std::bad_variant_access when the value does not hold a string.
  c.SetOnMouseEvent(W, std::get<std::string>(v));
}

// Reads the name through the virtual ClassInfo, so a subclass reports its own class name.
TJWLPropertyValue GetClassName(const C& c) { return std::string(c.ClassInfo().Name); }
TJWLPropertyValue GetAnimationActive(const C& c) { return c.AnimationActive(); }

TJWLPropertyValue GetPolygon(const C& c) { return JWLPolygonText(c.LocalPolygon()); }

// Parses the text into the local polygon, then calls Transform so the world polygon is rebuilt
// from it, as ReadTail also does.
void SetPolygon(C& c, const TJWLPropertyValue& v) {
  JWLSetPolygonText(c.LocalPolygon(), std::get<std::string>(v));
  c.Transform();
}

// Stored-only entries are still saved and still appear in the debug dump, but scripts cannot reach
// them and they are not listed.
constexpr uint8_t kStoredScriptable = pfStored | pfScriptable | pfDebug | pfListed;
constexpr uint8_t kStoredOnly = pfStored | pfDebug;
constexpr uint32_t kScaleXYVersion = 12;
// Records older than this end after the two polygons, and the control keeps whatever pivot it
// already had.
constexpr uint32_t kPivotVersion = 41;

// Each entry's flags decide its use: CenterX and CenterY default to 16, half the default 32 x 32
// size, and Anchor is limited to 0..15. Entries with a nullptr setter (AnimationActive, ClassName)
// can only be read. Saveable has no pfStored, so it is not saved. The pivot and Polygon entries
// carry only pfTail, because ReadTail and WriteTail handle that data.
const TJWLPropertyInfo kProperties[] = {
    {"Name", ptString, &JWLGetter<C, &C::Name>, &JWLSetter<C, &C::SetName>, std::string(), {}, {}, {}, kStoredScriptable},
    {"Hint", ptString, &JWLGetter<C, &C::Hint>, &JWLSetter<C, &C::SetHint>, std::string(), {}, {}, {}, kStoredScriptable},
    {"Tag", ptInteger, &JWLGetter<C, &C::Tag>, &JWLSetter<C, &C::SetTag>, int64_t{0}, {}, {}, {}, kStoredScriptable},
    {"Visible", ptBoolean, &JWLGetter<C, &C::Visible>, &JWLSetter<C, &C::SetVisible>, true, {}, {}, {}, kStoredScriptable},
    {"Enabled", ptBoolean, &JWLGetter<C, &C::Enabled>, &JWLSetter<C, &C::SetEnabled>, true, {}, {}, {}, kStoredScriptable},
    {"Left", ptSingle, &JWLGetter<C, &C::Left>, &JWLSetter<C, &C::SetLeft>, 0.0, {}, {}, {}, kStoredScriptable},
    {"Top", ptSingle, &JWLGetter<C, &C::Top>, &JWLSetter<C, &C::SetTop>, 0.0, {}, {}, {}, kStoredScriptable},
    {"Width", ptSingle, &JWLGetter<C, &C::Width>, &JWLSetter<C, &C::SetWidth>, 32.0, {}, {}, {}, kStoredScriptable},
    {"Height", ptSingle, &JWLGetter<C, &C::Height>, &JWLSetter<C, &C::SetHeight>, 32.0, {}, {}, {}, kStoredScriptable},
    {"Rotation", ptSingle, &JWLGetter<C, &C::Rotation>, &JWLSetter<C, &C::SetRotation>, 0.0, {}, {}, {},
     kStoredScriptable},
    {"Scale", ptSingle, &JWLGetter<C, &C::Scale>, &JWLSetter<C, &C::SetScale>, 1.0, {}, {}, {},
     pfStored | pfScriptable | pfDebug},
    {"ScaleX", ptSingle, &JWLGetter<C, &C::ScaleX>, &JWLSetter<C, &C::SetScaleX>, 1.0, {}, {}, {}, kStoredOnly,
     kScaleXYVersion},
    {"ScaleY", ptSingle, &JWLGetter<C, &C::ScaleY>, &JWLSetter<C, &C::SetScaleY>, 1.0, {}, {}, {}, kStoredOnly,
     kScaleXYVersion},
    {"Alpha", ptSingle, &JWLGetter<C, &C::Alpha>, &JWLSetter<C, &C::SetAlpha>, 1.0, {}, {}, {}, kStoredScriptable},
    {"Anchor", ptByte, &JWLGetter<C, &C::Anchor>, &JWLSetter<C, &C::SetAnchor>, int64_t{kDefaultAnchors}, 0, 15, {},
     kStoredOnly},
    {"CenterX", ptSingle, [](const C& c) -> TJWLPropertyValue { return double{c.Center().X}; },
     &JWLSetter<C, &C::SetCenterX>, 16.0, {}, {}, {}, kStoredOnly},
    {"CenterY", ptSingle, [](const C& c) -> TJWLPropertyValue { return double{c.Center().Y}; },
     &JWLSetter<C, &C::SetCenterY>, 16.0, {}, {}, {}, kStoredOnly},
    {"OnMouseEntered", ptString, &GetEvent<C::meEntered>, &SetEvent<C::meEntered>, std::string(), {}, {}, {}, kStoredOnly},
    {"OnMouseExited", ptString, &GetEvent<C::meExited>, &SetEvent<C::meExited>, std::string(), {}, {}, {}, kStoredOnly},
    {"OnMousePressed", ptString, &GetEvent<C::mePressed>, &SetEvent<C::mePressed>, std::string(), {}, {}, {},
     kStoredOnly},
    {"OnMouseReleased", ptString, &GetEvent<C::meReleased>, &SetEvent<C::meReleased>, std::string(), {}, {}, {},
     kStoredOnly},
    {"Saveable", ptBoolean, &JWLGetter<C, &C::Saveable>, &JWLSetter<C, &C::SetSaveable>, true, {}, {}, {},
     pfScriptable | pfDebug | pfListed},
    {"AnimationActive", ptBoolean, &GetAnimationActive, nullptr, false, {}, {}, {}, pfScriptable},
    {"ClassName", ptString, &GetClassName, nullptr, std::string(), {}, {}, {}, pfScriptable},
    {"PivotX", ptInteger, [](const C& c) -> TJWLPropertyValue { return int64_t{c.Pivot().X}; },
     [](C& c, const TJWLPropertyValue& v) { c.Pivot().X = static_cast<int32_t>(std::get<int64_t>(v)); }, int64_t{0}, {},
     {}, {}, pfTail},
    {"PivotY", ptInteger, [](const C& c) -> TJWLPropertyValue { return int64_t{c.Pivot().Y}; },
     [](C& c, const TJWLPropertyValue& v) { c.Pivot().Y = static_cast<int32_t>(std::get<int64_t>(v)); }, int64_t{0}, {},
     {}, {}, pfTail},
    {"PivotCenter", ptBoolean, [](const C& c) -> TJWLPropertyValue { return c.Pivot().Center; },
     [](C& c, const TJWLPropertyValue& v) { c.Pivot().Center = std::get<bool>(v); }, true, {}, {}, {}, pfTail},
    {"Polygon", ptString, &GetPolygon, &SetPolygon, std::string(), {}, {}, {}, pfTail},
};

// Must read the same layout in the same order that WriteTail writes: local polygon, world polygon,
// then the pivot's X, Y and Center.
void ReadTail(C& control, TJWLReader& reader, uint32_t version) {
  JWLReadPolygon(reader, &control.LocalPolygon());
  JWLReadPolygon(reader, nullptr);  // the world polygon is recomputed
  if (version >= kPivotVersion) {
    TPivot& pivot = control.Pivot();
    pivot.X = reader.ReadInteger();
    pivot.Y = reader.ReadInteger();
    pivot.Center = reader.ReadBoolean();
  }
  // Comes last so the world polygon is derived with the freshly read local polygon and pivot
  // already in place.
  control.Transform();
}

// Always writes the newest layout with the pivot included. The world polygon is written even
// though ReadTail discards it, so that the reader's two polygon reads line up.
void WriteTail(const C& control, TJWLWriter& writer) {
  JWLWritePolygon(writer, control.LocalPolygon());
  JWLWritePolygon(writer, control.WorldPolygon());
  writer.WriteInteger(control.Pivot().X);
  writer.WriteInteger(control.Pivot().Y);
  writer.WriteBoolean(control.Pivot().Center);
}

}  // namespace

// Has no parent class, so it is the root of every lineage. Only this entry carries tail functions.
const TJWLControlClass TJWLControl::Class = {"TJWLControl", nullptr, &JWLCreateControl<TJWLControl>, kProperties,
                                             &ReadTail, &WriteTail};
