// Class entries of the drag-and-drop scene classes.
#include "engine/gui_ex/jwlGuiDragObjects.h"

#include "engine/gui/jwlGuiPolygonRecord.h"
#include "engine/gui/jwlGuiPictureProperties.h"
#include "engine/gui_ex/jwlGuiExRecord.h"

namespace {

constexpr uint8_t kStored = pfStored | pfDebug;

using D = TDragableObject;

TJWLPropertyInfo DestinationProperty() {
  // Text form for the getter and setter; ReadRecord and WriteRecord below replace it for records
  // with the polygon reader and writer.
  TJWLPropertyInfo info{"DestinationPolygon", ptString,
                        [](const TJWLControl& c) -> TJWLPropertyValue {
                          return JWLPolygonText(static_cast<const D&>(c).DestinationPolygon());
                        },
                        [](TJWLControl& c, const TJWLPropertyValue& v) {
                          JWLSetPolygonText(static_cast<D&>(c).DestinationPolygon(), std::get<std::string>(v));
                        },
                        std::string(), {}, {}, {}, kStored};
  info.ReadRecord = [](TJWLControl& c, TJWLReader& reader) {
    JWLReadPolygon(reader, &static_cast<D&>(c).DestinationPolygon());
  };
  info.WriteRecord = [](const TJWLControl& c, TJWLWriter& writer) {
    JWLWritePolygon(writer, static_cast<const D&>(c).DestinationPolygon());
  };
  return info;
}

// The trailing numbers, like the named version constants of the other classes, are the versions
// these entries come with.
const TJWLPropertyInfo kDragable[] = {
    DestinationProperty(),
    {"OnDraggedToDestination", ptString, &JWLGetter<D, &D::OnDraggedToDestination>,
     &JWLSetter<D, &D::SetOnDraggedToDestination>, std::string(), {}, {}, {}, kStored},
    {"Dragable", ptBoolean, &JWLGetter<D, &D::Dragable>, &JWLSetter<D, &D::SetDragable>, false, {}, {}, {}, kStored},
    {"OnReleasedOnSomeObject", ptString, &JWLGetter<D, &D::OnReleasedOnSomeObject>,
     &JWLSetter<D, &D::SetOnReleasedOnSomeObject>, std::string(), {}, {}, {}, kStored, 6},
    JWLReservedByte(6),
    {"AttachedInName", ptString, &JWLGetter<D, &D::AttachedInName>, &JWLSetter<D, &D::SetAttachedInName>,
     std::string(), {}, {}, {}, kStored, 13},
    {"DropByCenter", ptBoolean, &JWLGetter<D, &D::DropByCenter>, &JWLSetter<D, &D::SetDropByCenter>, false, {}, {},
     {}, kStored, 15},
    {"CanBacktoOrigin", ptBoolean, &JWLGetter<D, &D::CanBacktoOrigin>, &JWLSetter<D, &D::SetCanBacktoOrigin>, false,
     {}, {}, {}, kStored, 17},
};

// The loaded position is where the object goes back to.
void ReadDragableTail(TJWLControl& control, TJWLReader&, uint32_t) {
  // Reader and version go unused: the Left and Top just read become OriginalPos, so the loaded
  // position is where the object returns.
  static_cast<D&>(control).SetOriginalPos({control.Left(), control.Top()});
}

using T = TDragToPolygon;
const TJWLPropertyInfo kDragTo[] = {
    {"OnObjectDragged", ptString, &JWLGetter<T, &T::OnObjectDragged>, &JWLSetter<T, &T::SetOnObjectDragged>,
     std::string(), {}, {}, {}, kStored},
    {"SfxName", ptString, &JWLGetter<T, &T::SfxName>, &JWLSetter<T, &T::SetSfxName>, std::string(), {}, {}, {},
     kStored, 22},
};

using A = TDragToPolygonAttach;
const TJWLPropertyInfo kAttach[] = {
    {"CorrectObjectName", ptString, &JWLGetter<A, &A::CorrectObjectName>, &JWLSetter<A, &A::SetCorrectObjectName>,
     std::string(), {}, {}, {}, kStored, 16},
    {"AttachedObject", ptString, &JWLGetter<A, &A::AttachedObject>, nullptr, std::string(), {}, {}, {},
     pfScriptable | pfDebug},
    {"CorrectObjectAttached", ptBoolean, &JWLGetter<A, &A::CorrectObjectAttached>, nullptr, false, {}, {}, {},
     pfScriptable | pfDebug},
};

using B = TDragToPolygonBalanca;
const TJWLPropertyInfo kBalanca[] = {
    {"BalancaIndex", ptInteger, &JWLGetter<B, &B::BalancaIndex>, &JWLSetter<B, &B::SetBalancaIndex>, int64_t{0}, {},
     {}, {}, kStored},
    {"Peso", ptInteger, &JWLGetter<B, &B::Peso>, nullptr, int64_t{0}, {}, {}, {}, pfScriptable | pfDebug},
};

using O = TDragToPolygonObject;
const TJWLPropertyInfo kObjectOwn[] = {
    {"BlackBarText", ptString, &JWLGetter<O, &O::BlackBarText>, &JWLSetter<O, &O::SetBlackBarText>, std::string(), {},
     {}, {}, kStored},
    {"OnCorrectObjectDragged", ptString, &JWLGetter<O, &O::OnCorrectObjectDragged>,
     &JWLSetter<O, &O::SetOnCorrectObjectDragged>, std::string(), {}, {}, {}, kStored},
};
// Kept apart from kObjectOwn so that, in the join below, GastaItemInventario comes after both
// picture groups.
const TJWLPropertyInfo kObjectVersioned[] = {
    {"GastaItemInventario", ptBoolean, &JWLGetter<O, &O::GastaItemInventario>,
     &JWLSetter<O, &O::SetGastaItemInventario>, false, {}, {}, {}, kStored, 80},
};
// Order: the own entries, ObjectToDrag's picture entries, ObjectToWinAfterDrag's picture entries,
// then GastaItemInventario.
const std::vector<TJWLPropertyInfo> kObject = JWLJoinProperties(
    {kObjectOwn,
     JWLPictureProperties<O, &O::ObjectToDrag>("ObjectToDrag"),
     JWLPictureProperties<O, &O::ObjectToWinAfterDrag>("ObjectToWinAfterDrag"),
     kObjectVersioned});

}  // namespace

// ReadDragableTail runs for this class after its entries are read.
const TJWLControlClass TDragableObject::Class = {"TDragableObject", &TJWLLayer::Class, &JWLCreateControl<D>,
                                                 kDragable, &ReadDragableTail};
// The empty list adds nothing; the dragable entries come from the parent class.
const TJWLControlClass TInventoryObject::Class = {"TInventoryObject", &TDragableObject::Class,
                                                  &JWLCreateControl<TInventoryObject>, {}};
// The three classes below name this one as parent, so each has OnObjectDragged and SfxName before
// its own entries.
const TJWLControlClass TDragToPolygon::Class = {"TDragToPolygon", &TJWLLayer::Class, &JWLCreateControl<T>, kDragTo};
const TJWLControlClass TDragToPolygonAttach::Class = {"TDragToPolygonAttach", &TDragToPolygon::Class,
                                                      &JWLCreateControl<A>, kAttach};
const TJWLControlClass TDragToPolygonBalanca::Class = {"TDragToPolygonBalanca", &TDragToPolygon::Class,
                                                       &JWLCreateControl<B>, kBalanca};
const TJWLControlClass TDragToPolygonObject::Class = {"TDragToPolygonObject", &TDragToPolygon::Class,
                                                      &JWLCreateControl<O>, kObject};
