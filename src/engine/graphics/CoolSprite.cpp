// Cut-out sprite animations: textures, the two sprite trees, computing a frame and drawing.
#include "engine/graphics/CoolSprite.h"

#include <algorithm>
#include <cmath>

#include "platform/bsl_log.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_textures.h"

namespace {

// pi / 180; turns the sprite's Angle, kept in degrees, into the radians that clM_FromAngle hands
// to cos and sin.
constexpr float kDegToRad = 0.017453292f;

// Sets only the offset entries a13 and a23 of a default-constructed matrix, through clM_SetPos.
clMatrix Translation(float x, float y) {
  clMatrix m;
  clM_SetPos(m, x, y);
  return m;
}

// Multiplies only the diagonal entries a11 and a22 of a default-constructed matrix, through
// clM_Scale.
clMatrix Scaling(float sx, float sy) {
  clMatrix m;
  clM_Scale(m, sx, sy);
  return m;
}

// Walks upward from sprite along the given link member (Parent or ParentDraw) and reports whether
// candidate is met, sprite itself included.
bool IsAncestorOrSelf(const clTSprite* candidate, const clTSprite* sprite, clTSprite* clTSprite::*link) {
  for (const clTSprite* s = sprite; s != nullptr; s = s->*link)
    if (s == candidate) return true;
  return false;
}

// Serves both trees through pointers to members. It refuses a null sprite, a null parent, or a
// sprite that is the parent or one of its ancestors. For example, with B a child of A, Relink(A,
// B) walks B, A, finds A and returns false, so no cycle forms.
bool Relink(clTSprite* sprite, clTSprite* parent, clTSprite* clTSprite::*link,
            std::vector<clTSprite*> clTSprite::*children) {
  if (sprite == nullptr || parent == nullptr || IsAncestorOrSelf(sprite, parent, link)) return false;
  // The sprite leaves its old list before it joins the new one, so relinking to the same parent
  // moves it to the end of that list rather than listing it twice.
  if (clTSprite* old = sprite->*link) std::erase(old->*children, sprite);
  sprite->*link = parent;
  (parent->*children).push_back(sprite);
  return true;
}

// Frame numbers far outside any list would overflow an integer; they simply select no frame.
clTFrame* FrameAt(clTSprite& sprite) {
  // Without frames there is no frame to point at, so CalculateOne skips the pivot and corner
  // mapping and DrawOne draws nothing.
  if (sprite.Frames.empty()) return nullptr;
  // The frame is 1-based and truncated in double before it is compared, so the size_t conversion
  // only ever sees an in-range value. Frame 2.7 gives position 2, which is Frames[1].
  const double position = std::trunc(static_cast<double>(sprite.Frame));
  if (position >= 1 && position <= static_cast<double>(sprite.Frames.size()))
    return &sprite.Frames[static_cast<size_t>(position) - 1];
  // Any position outside 1 .. size, such as 0.5 or size + 1, falls back to the first frame.
  return &sprite.Frames.front();
}

// Each key list overrides its fields only when cls_CalcKF returns true, that is, when the list has
// keys. Otherwise the value read from the file or set by the caller stays. Position and scale take
// both values; the angle takes only the first.
void EvaluateKeys(clTSprite& s, float x) {
  float v1 = 0, v2 = 0;
  if (cls_CalcKF(s.PosKF, x, v1, v2)) {
    s.X = v1;
    s.Y = v2;
  }
  if (cls_CalcKF(s.AngKF, x, v1, v2)) s.Angle = v1;
  if (cls_CalcKF(s.SclKF, x, v1, v2)) {
    s.ScaleX = v1;
    s.ScaleY = v2;
  }
  // Flags round the first value to the nearest integer, and any nonzero result is true: 0.4 gives
  // false, 0.6 and -1 give true.
  const auto flag = [&](const std::vector<clTKeyFrame>& keys, bool& target) {
    if (cls_CalcKF(keys, x, v1, v2)) target = std::lround(v1) != 0;
  };
  flag(s.FlXKF, s.FlipX);
  flag(s.FlYKF, s.FlipY);
  flag(s.VisKF, s.Visible);
  flag(s.AnmKF, s.Animated);
}

// The frame to show: keyed, then advanced while animated and wrapped into 1 .. EndFrame.
void UpdateFrame(clTSprite& s, float x) {
  // f starts at 1 rather than at s.Frame, so an animated sprite without frame keys counts from
  // frame 1.
  float f = 1, unused = 0;
  if (cls_CalcKF(s.FrmKF, x, f, unused)) s.Frame = f;
  // A sprite that is not animated keeps the keyed frame, or the stored one when it has no frame
  // keys.
  if (!s.Animated) return;
  float k0 = 0;
  // k0 is the frame number of the last key in list order at or below x, or 0 when there is none.
  // For example, a key at 10 with value 3, x = 14 and speed 0.5 give (14 - 10) * 0.5 + 3 = 5.
  for (const clTKeyFrame& key : s.FrmKF)
    if (static_cast<float>(key.N) <= x) k0 = static_cast<float>(key.N);
  s.Frame = (x - k0) * s.AnimSpeed + f;
  // Without frames there is nothing to wrap into (and the wrap would divide by zero).
  if (s.EndFrame > 0 && s.Frame > static_cast<float>(s.EndFrame)) {
    const double end = s.EndFrame;
    // With EndFrame 4, frame 9.5 truncates to 9. (9 - 1) / 4 floors to 2, so the frame becomes 9.5
    // - 8 = 1.5. Frame 4.5 gives 0 turns and stays 4.5, which FrameAt shows as frame 4.
    const double turns = std::floor((std::trunc(static_cast<double>(s.Frame)) - 1) / end);
    s.Frame = static_cast<float>(static_cast<double>(s.Frame) - turns * end);
  }
}

// The steps run in order: keys, then the frame, then the matrices. Matrix is parent * move *
// rotate * scale, so a point is scaled (negated on a flipped axis), rotated, moved, then placed by
// the parent. Children inherit the flip through Matrix.
void CalculateOne(clTSprite& s, const clMatrix& parent, float x) {
  EvaluateKeys(s, x);
  UpdateFrame(s, x);
  s.CurFrame = FrameAt(s);
  const float sx = s.FlipX ? -s.ScaleX : s.ScaleX;
  const float sy = s.FlipY ? -s.ScaleY : s.ScaleY;
  s.Matrix =
      clM_Mul(clM_Mul(clM_Mul(parent, Translation(s.X, s.Y)), clM_FromAngle(s.Angle * kDegToRad)), Scaling(sx, sy));
  // Without a frame, Matrix is still updated so the children are placed, but SMatrix and TriPos
  // keep their earlier contents.
  if (s.CurFrame == nullptr) return;
  // Shifting by minus the pivot puts the frame's pivot at the sprite's position.
  s.SMatrix = clM_Mul(s.Matrix, Translation(-s.CurFrame->CenterX, -s.CurFrame->CenterY));
  clTFrame& frame = *s.CurFrame;
  // TriPos is rebuilt from TriList on every call. It relies on TriPos being at least as long as
  // TriList, which the reader ensures by copying TriList into it.
  for (size_t i = 0; i < frame.TriList.size(); ++i) frame.TriPos[i] = clM_VMul(frame.TriList[i], s.SMatrix);
}

void DrawOne(const clTSprite& s) {
  // Drawing needs a texture, a current frame and at least one triangle (three corners).
  if (s.Texture == nullptr || s.CurFrame == nullptr || s.CurFrame->TriPos.size() < 3) return;
  // Visibility follows the transform tree's Parent chain, not the draw tree.
  if (!cls_IsVisible(&s)) return;
  const clTFrame& frame = *s.CurFrame;
  pr2d_TriList(s.Texture, frame.TriPos.data(), frame.TexCrds.data(), 0, static_cast<int>(frame.TriPos.size()) - 1,
               0xFFFFFF, 255, FX_BLEND);
}

}  // namespace

// [SECTION] Textures

clTTextureList::~clTTextureList() {
  // Every stored texture is freed here. Sprites hold the same pointers without owning them, so
  // they must not be drawn after the list is gone.
  for (clTTexture& texture : FTextures) tex_Del(texture.Tex);
}

// An exact, case-sensitive comparison of the whole path, newest entry first.
bslTTexture* clTTextureList::clTexture_Get(const std::string& fileName) const {
  for (const clTTexture& texture : FTextures)
    if (texture.FileName == fileName) return texture.Tex;
  return nullptr;
}

// No check for an earlier entry is made, so callers look the name up with clTexture_Get first, as
// ReadTexture does. A second load of the same name adds a second entry.
bslTTexture* clTTextureList::clTexture_Load(const std::string& fileName) {
  bslTTexture* texture = tex_LoadFromFile(fileName, TEX_NO_COLORKEY);
  // A failed load hands back the shared stand-in; a cut-out part without its picture draws nothing instead.
  if (texture == nullptr || texture == tex_Default() || texture->Width == 0) {
    log_Add("CoolSprite: cannot load texture " + fileName);
    tex_Del(texture);
    return nullptr;
  }
  // Inserting at the front keeps the list latest first.
  FTextures.insert(FTextures.begin(), clTTexture{fileName, texture});
  return texture;
}

// [SECTION] Sprites and trees

clTSpriteTree::clTSpriteTree() { FSprites.push_back(std::make_unique<clTSprite>()); }

// Each sprite sits behind its own unique_ptr, so the returned pointer stays valid while the vector
// grows, for as long as the tree lives.
clTSprite* clTSpriteTree::clSprite_Create() { return FSprites.emplace_back(std::make_unique<clTSprite>()).get(); }

bool clSprite_SetParent(clTSprite* sprite, clTSprite* parent) {
  return Relink(sprite, parent, &clTSprite::Parent, &clTSprite::Children);
}

bool clSprite_SetParentDraw(clTSprite* sprite, clTSprite* parent) {
  return Relink(sprite, parent, &clTSprite::ParentDraw, &clTSprite::DrawChildren);
}

// Children are pushed in reverse so they pop in order, giving a depth-first, parent-first search
// in which the first match wins. The root keeps ID 0, so an ID of 0 always finds the root, before
// any sprite that was never given an ID.
clTSprite* clSprite_GetByID(clTSprite* root, uint16_t id) {
  // An explicit stack: a long chain of parents must not exhaust the call stack.
  std::vector<clTSprite*> pending{root};
  while (!pending.empty()) {
    clTSprite* sprite = pending.back();
    pending.pop_back();
    if (sprite == nullptr) continue;
    if (sprite->ID == id) return sprite;
    pending.insert(pending.end(), sprite->Children.rbegin(), sprite->Children.rend());
  }
  return nullptr;
}

// [SECTION] Computing and drawing

void cls_Calculate(clTSprite* sprite, const clMatrix& parent, float x) {
  // The given sprite uses the caller's matrix. Each descendant uses its Parent's Matrix, which is
  // already computed, because a sprite is popped and computed before its children are pushed.
  if (sprite == nullptr) return;
  CalculateOne(*sprite, parent, x);
  std::vector<clTSprite*> pending(sprite->Children.rbegin(), sprite->Children.rend());
  while (!pending.empty()) {
    clTSprite* s = pending.back();
    pending.pop_back();
    // Parent is never null here: Relink sets Parent whenever it adds a sprite to a Children list.
    CalculateOne(*s, s->Parent->Matrix, x);
    pending.insert(pending.end(), s->Children.rbegin(), s->Children.rend());
  }
}

// A hidden sprite on the way up hides the sprite. A sprite with InheritVis false ends the walk
// after its own flag. For example, a visible, inheriting child under a hidden parent is not
// visible.
bool cls_IsVisible(const clTSprite* sprite) {
  for (const clTSprite* s = sprite; s != nullptr; s = s->Parent) {
    if (!s->Visible) return false;
    if (!s->InheritVis) return true;
  }
  return true;
}

// A parent draws before its draw children, so they paint over it; siblings draw in list order.
void cls_Draw(const clTSprite* sprite) {
  std::vector<const clTSprite*> pending{sprite};
  while (!pending.empty()) {
    const clTSprite* s = pending.back();
    pending.pop_back();
    if (s == nullptr) continue;
    DrawOne(*s);
    pending.insert(pending.end(), s->DrawChildren.rbegin(), s->DrawChildren.rend());
  }
}

// Note the order y then x. FlipY is left as it is, and any key lists on the root would still
// override these values in EvaluateKeys.
void clSprite_Calculate(clTSprite* root, bool flipX, float frame, float angle, float scale, float y, float x) {
  if (root == nullptr) return;
  root->X = x;
  root->Y = y;
  root->Angle = angle;
  root->ScaleX = scale;
  root->ScaleY = scale;
  root->FlipX = flipX;
  cls_Calculate(root, clM_Identity, frame);
}

void clSprite_Draw(const clTSprite* root) { cls_Draw(root); }
