// Drag-and-drop classes of hidden-object scenes, by role and record: the dragable layer and the
// inventory item, and the drop targets. Their scene logic is not part of this game.
#pragma once

#include "engine/gui/jwlGuiPicture.h"
#include "engine/gui_ex/jwlGuiExLayer.h"

// A layer the player can drag to a destination polygon; the loaded position is where it returns to.
class TDragableObject : public TJWLLayer {
 public:
  static const TJWLControlClass Class;

  using TJWLLayer::TJWLLayer;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiPolygon& DestinationPolygon() const { return FDestinationPolygon; }
  const std::string& OnDraggedToDestination() const { return FOnDraggedToDestination; }
  void SetOnDraggedToDestination(const std::string& function) { FOnDraggedToDestination = function; }
  bool Dragable() const { return FDragable; }
  void SetDragable(bool on) { FDragable = on; }
  const std::string& OnReleasedOnSomeObject() const { return FOnReleasedOnSomeObject; }
  void SetOnReleasedOnSomeObject(const std::string& function) { FOnReleasedOnSomeObject = function; }
  const std::string& AttachedInName() const { return FAttachedInName; }
  void SetAttachedInName(const std::string& name) { FAttachedInName = name; }
  bool DropByCenter() const { return FDropByCenter; }
  void SetDropByCenter(bool on) { FDropByCenter = on; }
  bool CanBacktoOrigin() const { return FCanBacktoOrigin; }
  void SetCanBacktoOrigin(bool on) { FCanBacktoOrigin = on; }
  TVector2f OriginalPos() const { return FOriginalPos; }
  void SetOriginalPos(TVector2f position) { FOriginalPos = position; }

 private:
  mutable TJWLGuiPolygon FDestinationPolygon;
  std::string FOnDraggedToDestination;
  bool FDragable = false;
  std::string FOnReleasedOnSomeObject;
  std::string FAttachedInName;
  bool FDropByCenter = false;
  bool FCanBacktoOrigin = false;
  TVector2f FOriginalPos;
};

// The inventory item being dragged.
class TInventoryObject : public TDragableObject {
 public:
  static const TJWLControlClass Class;

  using TDragableObject::TDragableObject;
  const TJWLControlClass& ClassInfo() const override { return Class; }
};

// A drop target.
class TDragToPolygon : public TJWLLayer {
 public:
  static const TJWLControlClass Class;

  using TJWLLayer::TJWLLayer;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  const std::string& OnObjectDragged() const { return FOnObjectDragged; }
  void SetOnObjectDragged(const std::string& function) { FOnObjectDragged = function; }
  const std::string& SfxName() const { return FSfxName; }
  void SetSfxName(const std::string& name) { FSfxName = name; }

 private:
  std::string FOnObjectDragged;
  std::string FSfxName;
};

// A drop target that keeps the dropped object attached.
class TDragToPolygonAttach : public TDragToPolygon {
 public:
  static const TJWLControlClass Class;

  using TDragToPolygon::TDragToPolygon;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  const std::string& CorrectObjectName() const { return FCorrectObjectName; }
  void SetCorrectObjectName(const std::string& name) { FCorrectObjectName = name; }
  // The name of the object attached to it; empty when none.
  const std::string& AttachedObject() const { return FAttachedObject; }
  void SetAttachedObject(const std::string& name) { FAttachedObject = name; }
  bool CorrectObjectAttached() const { return !FAttachedObject.empty() && FAttachedObject == FCorrectObjectName; }

 private:
  std::string FCorrectObjectName;
  std::string FAttachedObject;
};

// A scale pan that sums the weights dropped on it.
class TDragToPolygonBalanca : public TDragToPolygon {
 public:
  static const TJWLControlClass Class;

  using TDragToPolygon::TDragToPolygon;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  int32_t BalancaIndex() const { return FBalancaIndex; }
  void SetBalancaIndex(int32_t index) { FBalancaIndex = index; }
  // The weight on the pan.
  int32_t Peso() const { return FPeso; }
  void AddPeso(int32_t weight) { FPeso += weight; }

 private:
  int32_t FBalancaIndex = 0;
  int32_t FPeso = 0;
};

// A drop target that wants one particular object.
class TDragToPolygonObject : public TDragToPolygon {
 public:
  static const TJWLControlClass Class;

  using TDragToPolygon::TDragToPolygon;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  const std::string& BlackBarText() const { return FBlackBarText; }
  void SetBlackBarText(const std::string& text) { FBlackBarText = text; }
  const std::string& OnCorrectObjectDragged() const { return FOnCorrectObjectDragged; }
  void SetOnCorrectObjectDragged(const std::string& function) { FOnCorrectObjectDragged = function; }
  TJWLGuiPicture& ObjectToDrag() const { return FObjectToDrag; }
  TJWLGuiPicture& ObjectToWinAfterDrag() const { return FObjectToWinAfterDrag; }
  bool GastaItemInventario() const { return FGastaItemInventario; }
  void SetGastaItemInventario(bool on) { FGastaItemInventario = on; }

 private:
  std::string FBlackBarText;
  std::string FOnCorrectObjectDragged;
  mutable TJWLGuiPicture FObjectToDrag;
  mutable TJWLGuiPicture FObjectToWinAfterDrag;
  bool FGastaItemInventario = false;
};
