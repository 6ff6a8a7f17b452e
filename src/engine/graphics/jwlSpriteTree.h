// The hierarchical sprite tree: sprites owning their children, a draw list ordered by Z, queued removal.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/jwlTypes.h"

class TJWLImage;
class TJWLImageList;
class TJWLFontList;
class TSpriteEngine;

enum TCollideMode : uint8_t { cmCircle = 0, cmRect = 1, cmQuadrangle = 2, cmPolygon = 3 };
enum TRotationType : uint8_t { rotX, rotY, rotZ };

class TSprite {
 public:
  // Links the sprite to the parent's engine; Create attaches it to the parent, which then owns it.
  explicit TSprite(TSprite* parent);
  virtual ~TSprite();
  TSprite(const TSprite&) = delete;
  TSprite& operator=(const TSprite&) = delete;

  // A sprite of type T made with (parent, args...), appended to the parent's children and its draw list.
  template <typename T = TSprite, typename... Args>
  static T* Create(TSprite* parent, Args&&... args) {
    auto sprite = std::make_unique<T>(parent, std::forward<Args>(args)...);
    T* created = sprite.get();
    parent->Add(std::move(sprite));
    return created;
  }

  virtual void Draw();
  virtual void DrawFrente();
  virtual void DrawCamera();
  virtual void DrawCameraFrente();
  virtual void SetVisible(bool visible) { FVisible = visible; }
  virtual void doDraw();
  virtual void doDrawFrente() {}
  virtual void doDrawCamera() {}
  virtual void doDrawCameraFrente() {}
  virtual void doMove(float) {}
  virtual void DoCollision(TSprite*) {}
  virtual void SetName(const std::string& name) { FName = name; }
  // Also looks the image up in the engine's image list, when it has one.
  virtual void SetImageName(const std::string& name);
  virtual void SetPatternIndex(int32_t index) { FPatternIndex = index; }
  virtual void SetX(float x) { FX = x; }
  virtual void SetY(float y) { FY = y; }
  // Keeps the parent's draw list ordered by Z.
  virtual void SetZ(int32_t z);
  // Circle mode: both collide, neither is queued for freeing, and the circles overlap.
  virtual void Collision(TSprite* other);
  // Marks the sprite dead and queues it for freeing by the engine (never an immortal one).
  virtual void Dead();

  // Moves this sprite and then every child that takes part and is alive, in child order.
  void Move(float dt);

  TSprite* Parent() const { return FParent; }
  TSpriteEngine* Engine() const { return FEngine; }
  int ChildCount() const { return static_cast<int>(FList.size()); }
  TSprite* Child(int index) const { return FList[static_cast<size_t>(index)].get(); }
  const std::vector<TSprite*>& DrawList() const { return FDrawList; }

  std::string FName;
  float FWorldX = 0, FWorldY = 0;
  bool FVisible = true;
  bool FDoCollision = false;
  bool FCollisioned = false;
  std::string FImageName;
  int32_t FPatternIndex = -1;
  int32_t FImageIndex = 0;
  bool FMoved = true;  // takes part in Move
  TVector2i FCollidePos;
  int32_t FCollideRadius = 0;
  TRecti FCollideRect;
  int32_t FTag = 0;
  TCollideMode FCollideMode = cmCircle;
  TJWLImage* FImage = nullptr;  // not owned
  bool FMorreAutomatico = false;
  bool FMorto = false;  // dead
  TColor4f FColor = clrWhite;
  float FScale = 1;
  TRotationType FRotationType = rotZ;
  bool FDrawAutomatico = true;
  bool FImortal = false;
  bool FDrawSempre = false;
  float FAngle = 0;
  std::string FPatternName;
  int32_t FSpriteIndex = 0;
  float FX = 200, FY = 200;
  int32_t FZ = 0;  // 1 for a sprite made with a parent

 protected:
  // Frees every child (used by the engine before its own lists go).
  void FreeChildren();

 private:
  friend class TSpriteEngine;
  using TDrawCall = void (TSprite::*)();

  void Add(std::unique_ptr<TSprite> child);
  void FreeChild(TSprite* child);
  void PlaceInDrawList();
  void DrawPass(TDrawCall own, TDrawCall pass);

  TSpriteEngine* FEngine = nullptr;
  TSprite* FParent = nullptr;
  std::vector<std::unique_ptr<TSprite>> FList;  // children, owned
  std::vector<TSprite*> FDrawList;              // the same children ordered by FZ
  bool FDeaded = false;                         // queued for freeing
  bool FZSet = false;                           // present in the parent's draw list
  bool FAttached = false;                       // owned by the parent and counted by the engine
};

class TSpriteEngine : public TSprite {
 public:
  explicit TSpriteEngine(TSprite* parent = nullptr);
  ~TSpriteEngine() override;

  void Draw() override;
  // Frees the sprites queued by Dead, the last queued first.
  void Dead() override;
  void KillAll();
  virtual void SetGroupCount(int count);
  // Null for an index out of range.
  virtual std::vector<TSprite*>* GetGroup(int index);
  void SetImages(TJWLImageList* images) { FImages = images; }
  void SetFonts(TJWLFontList* fonts) { FFonts = fonts; }

  int32_t FAllCount = 0;  // sprites in the tree
  int32_t FDrawCount = 0;
  int32_t FObjectsSelected = 0;
  int32_t FGroupCount = 0;
  int32_t FVisibleWidth = 800, FVisibleHeight = 600;
  bool FDoMouseEvent = false;
  int32_t FZCounter = 3;
  TJWLImageList* FImages = nullptr;  // not owned
  TJWLFontList* FFonts = nullptr;    // not owned

 private:
  friend class TSprite;
  // Drops every reference the engine holds to a sprite that is being freed.
  void Forget(TSprite* sprite);

  std::vector<TSprite*> FDeadList;
  std::vector<std::vector<TSprite*>> FGroups;
  std::vector<TSprite*> FCurrentSelected;
};
