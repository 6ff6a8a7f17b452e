// The layer-sorted sprite list and its plain sprite: update and draw passes, soft removal by kill flag.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/bsl_render2d.h"
#include "platform/bsl_types.h"

class bslCSEngine2D;

class bslCSprite2D {
 public:
  // Stores both and initialises with no texture on layer 0.
  bslCSprite2D(bslCSEngine2D* manager, int32_t id);
  virtual ~bslCSprite2D() = default;
  bslCSprite2D(const bslCSprite2D&) = delete;
  bslCSprite2D& operator=(const bslCSprite2D&) = delete;

  virtual void OnInit(bslTTexture* texture, int32_t layer);
  virtual void OnDraw();
  virtual void OnProc() {}
  // Run by the list just before it destroys the sprite, while the whole object still exists.
  virtual void OnFree() {}

  int32_t ID = 0;  // the sprite's current index in its list
  bslCSEngine2D* Manager = nullptr;
  bslTTexture* Texture = nullptr;  // not owned
  bool Kill = false;
  int32_t Layer = 0;
  float X = 0, Y = 0;
  float W = 0, H = 0;
  float Angle = 0;  // degrees
  float Frame = 1;  // rounded when drawn
  int32_t Alpha = 255;
  uint32_t FxFlags = FX_BLEND;
};

class bslCSEngine2D {
 public:
  // Capacity grows in steps this large, so additions during play do not allocate.
  static constexpr int32_t kGrowth = 16384;

  bslCSEngine2D() = default;
  ~bslCSEngine2D() { ClearAll(); }
  bslCSEngine2D(const bslCSEngine2D&) = delete;
  bslCSEngine2D& operator=(const bslCSEngine2D&) = delete;

  // Reserves the next index; the caller constructs its sprite with (this, index) and stores it with SetSprite.
  int32_t AddSprite();
  // A plain sprite at the next index, initialised with the texture and layer.
  bslCSprite2D* AddSprite(bslTTexture* texture, int32_t layer);
  // Takes an existing sprite: sets its manager and ID and initialises it with its own texture and the layer.
  bslCSprite2D* AddSprite(std::unique_ptr<bslCSprite2D> sprite, int32_t layer);
  // Frees the sprite and moves the later ones down; an ID out of range changes nothing.
  void DelSprite(int32_t id);
  // Null for an index out of range or a reserved index not yet stored.
  bslCSprite2D* GetSprite(int32_t index) const;
  // Stores a sprite at a reserved index (freeing one already there); ignored out of range.
  void SetSprite(int32_t index, std::unique_ptr<bslCSprite2D> sprite);
  void ClearAll();

  // Updates every sprite, removes the killed ones and restores the layer order.
  void Proc();
  // Draws every sprite in list order and removes the killed ones.
  void Draw();

  // Orders a range (inclusive indices) on Layer, or on ID.
  void SortByLayer(int32_t first, int32_t last);
  void SortByID(int32_t first, int32_t last);

  int32_t FCount = 0;  // sprites in use

 private:
  using TSpriteCall = void (bslCSprite2D::*)();
  void Pass(TSpriteCall call);
  void RestoreLayerOrder();
  bool InRange(int32_t first, int32_t last) const;

  std::vector<std::unique_ptr<bslCSprite2D>> FList;  // capacity may exceed FCount
};
