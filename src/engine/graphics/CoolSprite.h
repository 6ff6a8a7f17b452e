// Cut-out sprite animations: textured outline frames on a tree of keyed sprites, computed at a frame and drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/CoolSpriteKeys.h"
#include "engine/graphics/CoolSpriteMatrix.h"
#include "platform/bsl_types.h"

struct clTTexture {
  std::string FileName;
  bslTTexture* Tex = nullptr;  // owned by the texture list
};

// Textures loaded for one animation, each file once; freed with the list.
class clTTextureList {
 public:
  clTTextureList() = default;
  ~clTTextureList();
  clTTextureList(const clTTextureList&) = delete;
  clTTextureList& operator=(const clTTextureList&) = delete;

  // The texture already loaded under exactly this file name, or null.
  bslTTexture* clTexture_Get(const std::string& fileName) const;
  // Loads through the platform; null (and a log line) when the file cannot be read.
  bslTTexture* clTexture_Load(const std::string& fileName);

 private:
  std::vector<clTTexture> FTextures;  // latest first
};

struct clTFrame {
  std::vector<bslTPoint2D> v;        // outline
  std::vector<bslTPoint2D> TriList;  // triangle corners, three per triangle
  std::vector<bslTPoint2D> TexCrds;  // as fractions of the texture's picture
  std::vector<bslTPoint2D> TriPos;   // the corners mapped for drawing
  float CenterX = 0, CenterY = 0;    // pivot
};

struct clTSprite {
  uint16_t ID = 0;
  std::string Name;
  bslTTexture* Texture = nullptr;  // owned by the animation's texture list
  float X = 0, Y = 0;
  float Angle = 0;  // degrees
  float ScaleX = 1, ScaleY = 1;
  bool FlipX = false, FlipY = false;
  clMatrix SMatrix;  // of the current frame
  clMatrix Matrix;   // handed to the children
  bool Visible = true;
  bool InheritVis = true;
  std::vector<clTFrame> Frames;
  clTFrame* CurFrame = nullptr;  // one of Frames
  float Frame = 1.0f;
  int32_t StartFrame = 0, EndFrame = 0;
  bool Animated = false;
  int32_t AnimFPS = 24;
  float AnimSpeed = 1.0f;
  std::vector<clTKeyFrame> PosKF, AngKF, SclKF, FlXKF, FlYKF, VisKF, FrmKF, AnmKF;
  // Transform tree.
  clTSprite* Parent = nullptr;
  std::vector<clTSprite*> Children;
  // Draw tree.
  clTSprite* ParentDraw = nullptr;
  std::vector<clTSprite*> DrawChildren;
};

// One loaded animation: owns every sprite it created (the root first) and their textures.
class clTSpriteTree {
 public:
  clTSpriteTree();
  clTSpriteTree(const clTSpriteTree&) = delete;
  clTSpriteTree& operator=(const clTSpriteTree&) = delete;

  clTSprite* Root() const { return FSprites.front().get(); }
  // A new sprite with the defaults, not yet linked into either tree.
  clTSprite* clSprite_Create();
  int SpriteCount() const { return static_cast<int>(FSprites.size()); }
  clTTextureList Textures;

 private:
  std::vector<std::unique_ptr<clTSprite>> FSprites;
};

// Refused (false) when the sprite is the new parent or one of its ancestors.
bool clSprite_SetParent(clTSprite* sprite, clTSprite* parent);
// The same for the draw tree; the same check keeps the draw tree free of cycles.
bool clSprite_SetParentDraw(clTSprite* sprite, clTSprite* parent);
// Depth first: the sprite itself, then its children in order.
clTSprite* clSprite_GetByID(clTSprite* root, uint16_t id);

// Computes the sprite and its descendants at frame x under the parent matrix.
void cls_Calculate(clTSprite* sprite, const clMatrix& parent, float x);
// Draws the visible sprites of the draw tree.
void cls_Draw(const clTSprite* sprite);
// Whether the sprite shows, its own flag and the ones it inherits.
bool cls_IsVisible(const clTSprite* sprite);

// Places the root (both scales from scale) and computes the tree at the frame.
void clSprite_Calculate(clTSprite* root, bool flipX, float frame, float angle, float scale, float y, float x);
void clSprite_Draw(const clTSprite* root);
