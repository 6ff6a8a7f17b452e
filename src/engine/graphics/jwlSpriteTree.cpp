// The hierarchical sprite tree: ownership, Z order, moves, drawing, queued removal and collisions.
#include "engine/graphics/jwlSpriteTree.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/jwlImage.h"
#include "engine/graphics/jwlImageList.h"

// [SECTION] TSprite: ownership

TSprite::TSprite(TSprite* parent) : FParent(parent) {
  // A root sprite has no engine and Z 0. Otherwise the engine comes from the parent, or is the
  // parent itself when the parent is an engine.
  if (parent == nullptr) return;
  FEngine = parent->FEngine != nullptr ? parent->FEngine : dynamic_cast<TSpriteEngine*>(parent);
  FZ = 1;
}

// Children are freed first. Only attached sprites were counted, so the decrement keeps FAllCount
// balanced.
TSprite::~TSprite() {
  FreeChildren();
  if (FAttached && FEngine != nullptr) {
    FEngine->Forget(this);
    --FEngine->FAllCount;
  }
}

// PlaceInDrawList works on FParent's draw list, so the child must have been built with this sprite
// as its parent, which Create ensures.
void TSprite::Add(std::unique_ptr<TSprite> child) {
  TSprite* added = child.get();
  FList.push_back(std::move(child));
  added->FAttached = true;
  if (added->FEngine != nullptr) ++added->FEngine->FAllCount;
  added->PlaceInDrawList();
}

// The owner is moved out before both lists drop the child, so its destructor runs only at the end
// of this function, after the child is out of both lists. A sprite that is not a child is ignored.
void TSprite::FreeChild(TSprite* child) {
  const auto owned = std::find_if(FList.begin(), FList.end(), [&](const auto& c) { return c.get() == child; });
  if (owned == FList.end()) return;
  std::unique_ptr<TSprite> freed = std::move(*owned);
  FList.erase(owned);
  std::erase(FDrawList, child);
}

// Freeing from the back means each erase does not shift the remaining children.
void TSprite::FreeChildren() {
  while (!FList.empty()) FreeChild(FList.back().get());
}

// [SECTION] TSprite: order, moves and drawing

void TSprite::SetZ(int32_t z) {
  // An unchanged Z does nothing. An unattached sprite only records its Z and is placed when it is
  // added.
  if (z == FZ) return;
  FZ = z;
  if (FAttached) PlaceInDrawList();
}

void TSprite::PlaceInDrawList() {
  std::vector<TSprite*>& list = FParent->FDrawList;
  // The old entry is removed first so that re-placing the sprite does not duplicate it.
  if (FZSet) std::erase(list, this);
  // After the sprites of lower Z, before the first of equal or higher Z.
  const auto at = std::lower_bound(list.begin(), list.end(), FZ, [](const TSprite* s, int32_t z) { return s->FZ < z; });
  // Example: into Z values [1, 1, 3], a sprite with Z 1 goes in at index 0, and one with Z 2 at
  // index 2.
  list.insert(at, this);
  FZSet = true;
}

void TSprite::Move(float dt) {
  // Dead clears FMoved, so a queued sprite and its whole subtree stop moving.
  if (!FMoved) return;
  doMove(dt);
  // By index: a move may add children.
  for (size_t i = 0; i < FList.size(); ++i) {
    TSprite* child = FList[i].get();
    if (child->FMoved && !child->FMorto) child->Move(dt);
  }
}

void TSprite::DrawPass(TDrawCall own, TDrawCall pass) {
  if (!FVisible) return;
  // A root engine has no engine of its own, so it skips its own draw call but still passes the
  // call to its children. An invisible sprite hides its whole subtree.
  if (FEngine != nullptr) (this->*own)();
  for (size_t i = 0; i < FDrawList.size(); ++i) (FDrawList[i]->*pass)();
}

// Each pass calls the matching do method on this sprite, then the same pass on its children in Z
// order.
void TSprite::Draw() { DrawPass(&TSprite::doDraw, &TSprite::Draw); }
void TSprite::DrawFrente() { DrawPass(&TSprite::doDrawFrente, &TSprite::DrawFrente); }
void TSprite::DrawCamera() { DrawPass(&TSprite::doDrawCamera, &TSprite::DrawCamera); }
void TSprite::DrawCameraFrente() { DrawPass(&TSprite::doDrawCameraFrente, &TSprite::DrawCameraFrente); }

void TSprite::doDraw() {
  // Drawing needs an image and a pattern index of 0 or more, and each sprite drawn adds one to the
  // engine's count.
  if (!FVisible || !FDrawAutomatico || FImage == nullptr || FPatternIndex < 0) return;
  DrawCompleto(*FImage, FPatternIndex, FX, FY, FColor, FAngle, FScale, false, dfNormal);
  if (FEngine != nullptr) ++FEngine->FDrawCount;
}

void TSprite::SetImageName(const std::string& name) {
  FImageName = name;
  // Without an engine or an image list, only the name is stored and FImage is left unchanged.
  if (FEngine != nullptr && FEngine->FImages != nullptr) FImage = FEngine->FImages->Find(name);
}

// [SECTION] TSprite: removal and collisions

void TSprite::Dead() {
  // FMorto is set even without an engine, but only a sprite with an engine is queued. FDeaded
  // keeps it from being queued twice.
  if (FImortal) return;
  FMorto = true;
  if (FDeaded || FEngine == nullptr) return;
  FDeaded = true;
  FMoved = false;
  FEngine->FDeadList.push_back(this);
}

void TSprite::Collision(TSprite* other) {
  if (other == nullptr || other == this || !FCollisioned || !other->FCollisioned || FDeaded || other->FDeaded) return;
  if (FCollideMode != cmCircle || other->FCollideMode != cmCircle) return;
  const double dx = static_cast<double>(FCollidePos.X) - other->FCollidePos.X;
  const double dy = static_cast<double>(FCollidePos.Y) - other->FCollidePos.Y;
  // The test is in double, and circles that merely touch do not collide. Example: centres (0, 0)
  // and (3, 4) are 5 apart, so radii 2 and 3 do not collide but radii 3 and 3 do.
  if (std::hypot(dx, dy) >= static_cast<double>(FCollideRadius) + other->FCollideRadius) return;
  DoCollision(other);
  // Both sprites are told: this one first, then the other.
  other->DoCollision(this);
}

// [SECTION] TSpriteEngine

TSpriteEngine::TSpriteEngine(TSprite* parent) : TSprite(parent) { SetGroupCount(10); }

TSpriteEngine::~TSpriteEngine() {
  // Children reach back into the engine's lists while they are freed.
  FreeChildren();
}

// The draw count starts at zero before each pass counts the sprites drawn.
void TSpriteEngine::Draw() {
  FDrawCount = 0;
  TSprite::Draw();
}

void TSpriteEngine::Dead() {
  // Freeing a sprite also unqueues its queued descendants, so the list is read afresh each time.
  while (!FDeadList.empty()) {
    TSprite* sprite = FDeadList.back();
    FDeadList.pop_back();
    // FreeChild destroys the sprite, whose destructor calls Forget for itself and its descendants,
    // removing them from FDeadList.
    sprite->FParent->FreeChild(sprite);
  }
}

void TSpriteEngine::KillAll() {
  // Only direct children are queued, and immortal ones are skipped. Nothing is freed until the
  // engine's Dead runs.
  for (size_t i = 0; i < FList.size(); ++i) FList[i]->Dead();
}

void TSpriteEngine::SetGroupCount(int count) {
  // A negative count becomes 0. Resizing keeps the existing groups up to the new count.
  FGroupCount = std::max(count, 0);
  FGroups.resize(static_cast<size_t>(FGroupCount));
}

std::vector<TSprite*>* TSpriteEngine::GetGroup(int index) {
  if (index < 0 || index >= FGroupCount) return nullptr;
  return &FGroups[static_cast<size_t>(index)];
}

void TSpriteEngine::Forget(TSprite* sprite) {
  // std::erase removes every occurrence, so a sprite listed twice is fully dropped.
  std::erase(FDeadList, sprite);
  std::erase(FCurrentSelected, sprite);
  for (std::vector<TSprite*>& group : FGroups) std::erase(group, sprite);
}
