// The layer-sorted sprite list and its plain sprite.
#include "engine/graphics/bslSpriteEngine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Size of the texture's first frame (the whole texture when it has no frames).
bslTPoint2D FirstFrameSize(const bslTTexture* texture) {
  if (texture == nullptr) return {};
  const size_t first = texture->FramesCoord.size() >= 8 ? 4 : 0;
  if (texture->FramesCoord.size() < first + 4)
    return {static_cast<float>(texture->Width), static_cast<float>(texture->Height)};
  const bslTPoint2D& topLeft = texture->FramesCoord[first];
  const bslTPoint2D& bottomRight = texture->FramesCoord[first + 2];
  return {(bottomRight.X - topLeft.X) * static_cast<float>(texture->StoredWidth),
          (bottomRight.Y - topLeft.Y) * static_cast<float>(texture->StoredHeight)};
}

}  // namespace

// [SECTION] bslCSprite2D

bslCSprite2D::bslCSprite2D(bslCSEngine2D* manager, int32_t id) : ID(id), Manager(manager) {
  // The base's own initialisation: a derived OnInit is not reachable from here and runs when the list adds it.
  bslCSprite2D::OnInit(nullptr, 0);
}

void bslCSprite2D::OnInit(bslTTexture* texture, int32_t layer) {
  Texture = texture;
  Layer = layer;
  X = Y = 0;
  const bslTPoint2D size = FirstFrameSize(texture);
  W = size.X;
  H = size.Y;
  Angle = 0;
  Frame = 1;
  Alpha = 255;
  FxFlags = FX_BLEND;
}

void bslCSprite2D::OnDraw() {
  const float frame = std::clamp(std::round(Frame), 0.0f, 65535.0f);
  asprite2d_Draw(Texture, X, Y, W, H, Angle, static_cast<uint16_t>(frame),
                 static_cast<uint8_t>(std::clamp(Alpha, 0, 255)), FxFlags);
}

// [SECTION] bslCSEngine2D: adding and removing

int32_t bslCSEngine2D::AddSprite() {
  if (static_cast<size_t>(FCount) >= FList.size()) FList.resize(static_cast<size_t>(FCount) + kGrowth);
  return FCount++;
}

bslCSprite2D* bslCSEngine2D::AddSprite(bslTTexture* texture, int32_t layer) {
  const int32_t index = AddSprite();
  SetSprite(index, std::make_unique<bslCSprite2D>(this, index));
  bslCSprite2D* sprite = GetSprite(index);
  sprite->OnInit(texture, layer);
  return sprite;
}

bslCSprite2D* bslCSEngine2D::AddSprite(std::unique_ptr<bslCSprite2D> sprite, int32_t layer) {
  if (!sprite) return nullptr;
  const int32_t index = AddSprite();
  sprite->Manager = this;
  sprite->ID = index;
  bslCSprite2D* stored = sprite.get();
  SetSprite(index, std::move(sprite));
  stored->OnInit(stored->Texture, layer);
  return stored;
}

void bslCSEngine2D::DelSprite(int32_t id) {
  if (id < 0 || id >= FCount) return;
  const auto at = FList.begin() + id;
  std::unique_ptr<bslCSprite2D> removed = std::move(*at);
  std::move(at + 1, FList.begin() + FCount, at);
  --FCount;
  for (int32_t i = id; i < FCount; ++i)
    if (FList[static_cast<size_t>(i)]) FList[static_cast<size_t>(i)]->ID = i;
  // Freed last, so a sprite's OnFree sees the list already consistent.
  if (removed) removed->OnFree();
}

bslCSprite2D* bslCSEngine2D::GetSprite(int32_t index) const {
  if (index < 0 || index >= FCount) return nullptr;
  return FList[static_cast<size_t>(index)].get();
}

void bslCSEngine2D::SetSprite(int32_t index, std::unique_ptr<bslCSprite2D> sprite) {
  if (index < 0 || index >= FCount) return;
  std::unique_ptr<bslCSprite2D> previous = std::exchange(FList[static_cast<size_t>(index)], std::move(sprite));
  if (previous) previous->OnFree();
}

void bslCSEngine2D::ClearAll() {
  std::vector<std::unique_ptr<bslCSprite2D>> freed = std::move(FList);
  const int32_t count = FCount;
  FList.clear();
  FCount = 0;
  for (int32_t i = 0; i < count; ++i)
    if (freed[static_cast<size_t>(i)]) freed[static_cast<size_t>(i)]->OnFree();
}

// [SECTION] bslCSEngine2D: passes

void bslCSEngine2D::Pass(TSpriteCall call) {
  int32_t i = 0;
  while (i < FCount) {
    bslCSprite2D* sprite = FList[static_cast<size_t>(i)].get();
    if (sprite == nullptr) {  // reserved, not stored yet
      ++i;
      continue;
    }
    (sprite->*call)();
    // A sprite that removed others directly may have moved; only a sprite still in place is judged.
    if (i >= FCount || FList[static_cast<size_t>(i)].get() != sprite) continue;
    if (sprite->Kill)
      DelSprite(i);
    else
      ++i;
  }
}

void bslCSEngine2D::Proc() {
  Pass(&bslCSprite2D::OnProc);
  RestoreLayerOrder();
}

void bslCSEngine2D::Draw() { Pass(&bslCSprite2D::OnDraw); }

void bslCSEngine2D::RestoreLayerOrder() {
  if (FCount < 2) return;
  const auto begin = FList.begin(), end = FList.begin() + FCount;
  // A reserved slot not yet filled has no layer; sort once it is stored.
  if (std::any_of(begin, end, [](const auto& sprite) { return !sprite; })) return;
  const bool ordered = std::is_sorted(begin, end, [](const auto& a, const auto& b) { return a->Layer < b->Layer; });
  if (ordered) return;
  SortByLayer(0, FCount - 1);
  // Within a layer, the old indices restore creation order.
  int32_t runStart = 0;
  for (int32_t i = 1; i <= FCount; ++i)
    if (i == FCount || FList[static_cast<size_t>(i)]->Layer != FList[static_cast<size_t>(runStart)]->Layer) {
      SortByID(runStart, i - 1);
      runStart = i;
    }
  for (int32_t i = 0; i < FCount; ++i) FList[static_cast<size_t>(i)]->ID = i;
}

bool bslCSEngine2D::InRange(int32_t first, int32_t last) const {
  if (first < 0 || last >= FCount || first >= last) return false;
  return std::none_of(FList.begin() + first, FList.begin() + last + 1, [](const auto& sprite) { return !sprite; });
}

void bslCSEngine2D::SortByLayer(int32_t first, int32_t last) {
  if (!InRange(first, last)) return;
  std::sort(FList.begin() + first, FList.begin() + last + 1,
            [](const auto& a, const auto& b) { return a->Layer < b->Layer; });
}

void bslCSEngine2D::SortByID(int32_t first, int32_t last) {
  if (!InRange(first, last)) return;
  std::sort(FList.begin() + first, FList.begin() + last + 1,
            [](const auto& a, const auto& b) { return a->ID < b->ID; });
}
