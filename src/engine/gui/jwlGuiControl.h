// TJWLControl: the base of every GUI control. Fields are private and change through setters that redo
// layout, so a value set from a file, a script or a test takes the same path.
#pragma once

#include "engine/core/jwlEvent.h"
#include "engine/gui/jwlGuiClass.h"
#include "engine/gui/jwlGuiTypes.h"
#include "engine/script/jwlScriptable.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TJWLContainer;
class TJWLGuiAnimator;
class TJWLGuiEngine;
class TJWLSkin;

class TJWLControl : public TJWLScriptable {
 public:
  static const TJWLControlClass Class;
  // The record version the writer stores and the newest the reader takes.
  static constexpr uint32_t RecordVersion = 97;

  // Throws "Cannot create a TJWLGuiControl with a null engine." without an engine.
  explicit TJWLControl(TJWLGuiEngine* engine);
  explicit TJWLControl(TJWLGuiEngine& engine) : TJWLControl(&engine) {}
  TJWLControl(const TJWLControl&) = delete;
  TJWLControl& operator=(const TJWLControl&) = delete;
  // Tells the engine, so no input reference outlives the control.
  ~TJWLControl() override;

  virtual const TJWLControlClass& ClassInfo() const { return Class; }
  bool InheritsFrom(std::string_view className) const { return ClassInfo().InheritsFrom(className); }

  TJWLGuiEngine& Engine() const { return *FEngine; }
  TJWLContainer* Parent() const { return FParent; }

  // [SECTION] Properties
  const std::string& Name() const { return FName; }
  // Empty, or a letter or '_' followed by letters, digits and '_'; else throws
  // "<name> is not a valid name for the control."
  void SetName(const std::string& name);
  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& hint) { FHint = hint; }
  int32_t Tag() const { return FTag; }
  void SetTag(int32_t tag) { FTag = tag; }
  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool visible);
  bool Enabled() const { return FEnabled; }
  virtual void SetEnabled(bool enabled) { FEnabled = enabled; }
  bool Saveable() const { return FSaveable; }
  void SetSaveable(bool saveable) { FSaveable = saveable; }
  float Left() const { return FPosition.X; }
  float Top() const { return FPosition.Y; }
  virtual void SetLeft(float left);
  virtual void SetTop(float top);
  float Width() const { return FSize.X; }
  float Height() const { return FSize.Y; }
  void SetWidth(float width);
  void SetHeight(float height);
  float Rotation() const { return FRotation; }
  void SetRotation(float degrees);
  float Scale() const { return FScale; }
  void SetScale(float scale);
  float ScaleX() const { return FScaleX; }
  void SetScaleX(float scale);
  float ScaleY() const { return FScaleY; }
  void SetScaleY(float scale);
  float Alpha() const { return FAlpha; }
  // Also shows the control when alpha > 0 and hides it otherwise.
  void SetAlpha(float alpha);
  TJWLAnchors Anchor() const { return FAnchor; }
  // Records the distances anchoring keeps, measured against the current reference size.
  void SetAnchor(TJWLAnchors anchor);
  void ApplyAnchor();
  TVector2f Center() const { return FCenter; }
  void SetCenterX(float x) { FCenter.X = x; }
  void SetCenterY(float y) { FCenter.Y = y; }
  TVector2f AnchorSize() const { return FAnchorSize; }
  bool UseCamera() const { return FUseCamera; }
  void SetUseCamera(bool useCamera) { FUseCamera = useCamera; }
  TPivot& Pivot() { return FPivot; }
  const TPivot& Pivot() const { return FPivot; }
  TJWLGuiPolygon& LocalPolygon() { return FLocalPolygon; }
  const TJWLGuiPolygon& LocalPolygon() const { return FLocalPolygon; }
  const TJWLGuiPolygon& WorldPolygon() const { return FWorldPolygon; }
  const TJWLGuiTransform& WorldTransform() const { return FWorldTransform; }
  // The record version this control was last read from (the writer's own for a new control).
  uint32_t HeaderVersion() const { return FHeaderVersion; }
  void SetHeaderVersion(uint32_t version) { FHeaderVersion = version; }

  // The names of the script functions run for the four mouse events; empty runs nothing.
  enum TMouseEventName : uint8_t { meEntered, meExited, mePressed, meReleased };
  const std::string& OnMouseEvent(TMouseEventName which) const { return FOnMouse[which]; }
  void SetOnMouseEvent(TMouseEventName which, const std::string& function) { FOnMouse[which] = function; }

  TJWLControlStates ControlStates() const { return FControlStates; }
  bool HasState(TJWLControlState state) const { return (FControlStates & state) != 0; }
  // The engine's way in; controls override it to react to hover, press and focus.
  virtual void SetControlStates(TJWLControlStates states) { FControlStates = states; }
  void IncludeState(TJWLControlState state) { SetControlStates(FControlStates | state); }
  void ExcludeState(TJWLControlState state) { SetControlStates(FControlStates & ~state); }

  bool IsDead() const { return FDead; }
  // Soft removal: hidden, disabled, skipped by searches; with really, no longer saved either.
  void Dead(bool really);
  // Visible after delay seconds.
  void SetControlVisible(float delay) { FDelaySetControlVisible = delay; }
  // The control's tweens, created on first use.
  TJWLGuiAnimator& Animation();
  bool AnimationActive() const;
  // Starts what the control plays; only particle layers have something to start.
  virtual void Play() {}

  // [SECTION] Tree and geometry
  virtual std::string GetDefaultName() const { return std::string(ClassInfo().Name); }
  virtual bool GetFocusable() const { return true; }
  void SetParent(TJWLContainer& parent);
  void Focus();
  void MoveUp();
  void MoveDown();
  void MoveToFront();
  void SendToBack();
  float GetFinalAlpha() const;
  float GetClientAngle() const;
  virtual TRectf GetClientRect() const;
  // A control may claim more than its rectangle (an open drop-down list).
  virtual bool PointInControl(float x, float y) const;
  TVector2f ClientToScreen(TVector2f p) const;
  TVector2f ScreenToClient(TVector2f p) const;
  // True when control is null, this control or one of its ancestors.
  bool IsChildOf(const TJWLControl* control) const;
  bool InModalControl() const;
  void SaveProperties();
  void LoadProperties();
  virtual void Transform();

  // [SECTION] Script and record
  virtual void EnumProperties(std::vector<std::string>& names) const;
  bool PushProperty(TJWLScriptProperty& prop) override;
  bool ReadProperty(TJWLScriptProperty& prop) override;
  // One control record: the class lineage's stored properties and hand-written parts.
  void LoadFromStream(TJWLReader& reader);
  void SaveToStream(TJWLWriter& writer) const;
  virtual void Loaded() {}
  // Before the tree is saved as a scene: pending work is finished so the stored state is final.
  virtual void BeforeSave();

  // [SECTION] Context handed down the tree by the engine
  // The shown texts follow the locale (empty: the stored captions).
  virtual void SetLocale(const std::string&) {}
  // Resolves the control's skin elements against skin (null: the empty skin, nothing drawn).
  virtual void SetSkin(TJWLSkin*) {}
  // Moves the control (a container: its subtree) to another engine, whose live controls and input
  // references then know it; the old engine forgets it.
  virtual void SetEngine(TJWLGuiEngine& engine);
  // This control and, for a container, every control below it, in tree order.
  virtual void ListControls(std::vector<TJWLControl*>& list) { list.push_back(this); }
  // Called by the child list once it gave the control a generated name; captions start as that name.
  virtual void NameGenerated() {}

  // [SECTION] Design-mode drawing; the engine's own controls draw nothing here
  virtual void RenderName() {}
  // True when the control drew its own focus mark, or its own selection frame.
  virtual bool DrawFoco() { return false; }
  virtual bool DrawSelection() { return false; }

  // [SECTION] Frame and input hooks
  virtual void Update(float frameTime);
  virtual void Render() {}
  virtual void RenderFront() {}
  virtual void Show() {}
  virtual void Hide() {}
  virtual void Moved() {}
  virtual void Resized() {}
  virtual void mouseEntered(const TJWLMouseEvent& event);
  virtual void mouseExited(const TJWLMouseEvent& event);
  virtual void mousePressed(const TJWLMouseEvent& event);
  virtual void mouseReleased(const TJWLMouseEvent& event);
  virtual void mouseMoved(const TJWLMouseEvent&) {}
  virtual void mouseDragged(const TJWLMouseEvent&) {}
  // True when the control used the wheel; the engine offers it to the parents until one does.
  virtual bool mouseWheel(const TJWLMouseEvent&) { return false; }
  virtual void controlDragged(const TJWLMouseEvent&, TJWLControl*) {}
  virtual void controlDropped(const TJWLMouseEvent&, TJWLControl*) {}
  virtual void keyPressed(const TJWLKeyboardEvent&) {}
  virtual void keyReleased(const TJWLKeyboardEvent&) {}
  virtual void keyCharacter(const TJWLTextEvent&) {}

 private:
  friend class TJWLControlList;
  friend class TJWLGuiAnimator;  // writes the alpha without the visibility rule of SetAlpha

  // The size anchoring measures against: the parent's, or the viewport's for the root's children.
  TVector2f AnchorReference() const;
  void RunMouseEvent(TMouseEventName which);
  // Stores a position or rotation field and, when it changed, tells the control and recomputes.
  void Place(float& field, float value);

  TJWLGuiEngine* FEngine;
  TJWLContainer* FParent = nullptr;
  TJWLControlStates FControlStates = 0;
  std::string FName;
  std::string FHint;
  int32_t FTag = 0;
  bool FVisible = true;
  bool FEnabled = true;
  TVector2f FSize{32, 32};
  float FScale = 1;
  float FRotation = 0;
  TJWLAnchors FAnchor = kDefaultAnchors;
  TVector2f FCenter{16, 16};
  std::array<std::string, 4> FOnMouse;
  TVector2f FAnchorSize;
  TJWLGuiPolygon FLocalPolygon;
  TJWLGuiPolygon FWorldPolygon;
  bool FSaveable = true;
  bool FDead = false;
  TPivot FPivot;
  float FScaleX = 1;
  float FScaleY = 1;
  bool FUseCamera = false;
  struct TSnapshot {
    TVector2f Position;
    float Alpha = 1, ScaleX = 1, ScaleY = 1, Rotation = 0;
    bool Visible = true;
  } FSaved;
  TJWLGuiTransform FLocalTransform;
  TJWLGuiTransform FWorldTransform;
  TVector2f FPosition;
  float FAlpha = 1;
  float FDelaySetControlVisible = 0;
  uint32_t FHeaderVersion = RecordVersion;
  std::unique_ptr<TJWLGuiAnimator> FAnimation;
};
