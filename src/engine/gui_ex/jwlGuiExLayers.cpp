// Class entries and the drawing of the layers built on TJWLLayer.
#include "engine/gui_ex/jwlGuiExLayers.h"

#include "engine/graphics/CoolSpriteFile.h"
#include "engine/graphics/jwlImage.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiPictureProperties.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

using G = TJWLLayerGoto;
const TJWLPropertyInfo kGoto[] = {
    JWLStoredField<G, &G::LevelName, &G::SetLevelName>("LevelName", ptString, std::string()),
    JWLStoredField<G, &G::Angle, &G::SetAngle>("Angle", ptInteger, int64_t{0}),
};

using A = TJWLLayerAnim;
const TJWLPropertyInfo kAnim[] = {
    JWLStoredField<A, &A::Speed, &A::SetSpeed>("Speed", ptSingle, 10.0),
    JWLStoredField<A, &A::Looped, &A::SetLooped>("Looped", ptBoolean, true),
    JWLStoredField<A, &A::AnimName, &A::SetAnimName>("AnimName", ptString, std::string()),
};

using P = TJWLLayerParallax;
constexpr uint8_t kScript = pfScriptable | pfListed;
// MoveX and MoveY bind the same fields as SpeedX and SpeedY under script-only flags without
// pfStored, so scripts can use either name while the record holds the speed once.
const TJWLPropertyInfo kParallax[] = {
    JWLStoredField<P, &P::SpeedX, &P::SetSpeedX>("SpeedX", ptSingle, 0.0),
    JWLStoredField<P, &P::SpeedY, &P::SetSpeedY>("SpeedY", ptSingle, 0.0),
    JWLStoredField<P, &P::Active, &P::SetActive>("Active", ptBoolean, false, 0, pfAll),
    JWLStoredField<P, &P::PositionX, &P::SetPositionX>("PositionX", ptSingle, 0.0, 39, pfAll),
    JWLStoredField<P, &P::PositionY, &P::SetPositionY>("PositionY", ptSingle, 0.0, 39),
    JWLStoredField<P, &P::SpeedX, &P::SetSpeedX>("MoveX", ptSingle, 0.0, 0, kScript),
    JWLStoredField<P, &P::SpeedY, &P::SetSpeedY>("MoveY", ptSingle, 0.0, 0, kScript),
};

using I = TJWLLayerGetItem;
const TJWLPropertyInfo kGetItemOwn[] = {
    JWLStoredField<I, &I::ClosePopUp, &I::SetClosePopUp>("ClosePopUp", ptBoolean, false, 90),
};
// The two picture groups and the own fields are joined in this order, which is also their record
// order.
const std::vector<TJWLPropertyInfo> kGetItem =
    JWLJoinProperties({JWLPictureProperties<I, &I::ImagemAnimacao>("ImagemAnimacao"),
                       JWLPictureProperties<I, &I::ImagemItem>("ImagemItem"), kGetItemOwn});

using D = TJWLLayerGetDiaryItem;
const TJWLPropertyInfo kDiaryItemOwn[] = {
    JWLStoredField<D, &D::ClosePopUp, &D::SetClosePopUp>("ClosePopUp", ptBoolean, false),
    JWLStoredField<D, &D::DiaryEvent, &D::SetDiaryEvent>("DiaryEvent", ptString, std::string()),
};
const std::vector<TJWLPropertyInfo> kDiaryItem =
    JWLJoinProperties({JWLPictureProperties<D, &D::ImagemAnimacao>("ImagemAnimacao"), kDiaryItemOwn});

using S = TCoolSprite;
const TJWLPropertyInfo kCoolSprite[] = {
    JWLStoredField<S, &S::FileName, &S::SetFileName>("FileName", ptString, std::string()),
    JWLStoredField<S, &S::Looped, &S::SetLooped>("Looped", ptBoolean, false, 63),
    JWLStoredField<S, &S::OnAnimationEnded, &S::SetOnAnimationEnded>("OnAnimationEnded", ptString, std::string(), 63),
};

}  // namespace

const TJWLControlClass TJWLLayerGoto::Class = {"TJWLLayerGoto", &TJWLLayer::Class, &JWLCreateControl<G>, kGoto};
const TJWLControlClass TJWLLayerAnim::Class = {"TJWLLayerAnim", &TJWLLayer::Class, &JWLCreateControl<A>, kAnim};
// These classes add no properties and use the layer's properties as they are.
const TJWLControlClass TLayerClickRotate::Class = {"TLayerClickRotate", &TJWLLayer::Class,
                                                   &JWLCreateControl<TLayerClickRotate>, {}};
const TJWLControlClass TJWLLayerParallax::Class = {"TJWLLayerParallax", &TJWLLayer::Class, &JWLCreateControl<P>,
                                                   kParallax};
const TJWLControlClass TJwlLayerStretch::Class = {"TJwlLayerStretch", &TJWLLayer::Class,
                                                  &JWLCreateControl<TJwlLayerStretch>, {}};
const TJWLControlClass TJWLLayerBlackBar::Class = {"TJWLLayerBlackBar", &TJWLLayer::Class,
                                                   &JWLCreateControl<TJWLLayerBlackBar>, {}};
const TJWLControlClass TJWLLayerGetItem::Class = {"TJWLLayerGetItem", &TJWLLayer::Class, &JWLCreateControl<I>,
                                                  kGetItem};
const TJWLControlClass TJWLLayerGetDiaryItem::Class = {"TJWLLayerGetDiaryItem", &TJWLLayer::Class,
                                                       &JWLCreateControl<D>, kDiaryItem};
const TJWLControlClass TCoolSprite::Class = {"TCoolSprite", &TJWLLayer::Class, &JWLCreateControl<S>, kCoolSprite};

// [SECTION] Frame animation

int TJWLLayerAnim::Frame(const TJWLImage& image) const {
  // Frames are the patterns AnimName1, AnimName2 and so on, counted up to the first gap: with
  // "a1", "a2" and "a4" there are 2 frames.
  int frames = 0;
  while (image.Patterns.IndexOf(FAnimName + std::to_string(frames + 1)) >= 0) ++frames;
  if (frames == 0) return -1;
  // A negative speed is clamped to 0 and holds frame 0. Example: speed 10 at time 1.05 gives frame
  // 10; with 4 frames a loop shows 10 % 4 = 2, and without a loop it stops at 3.
  const int frame = static_cast<int>(std::floor(FTime * std::max(FSpeed, 0.0f)));
  return FLooped ? frame % frames : std::min(frame, frames - 1);
}

void TJWLLayerAnim::Update(float frameTime) {
  TJWLLayer::Update(frameTime);
  // The time grows after the layer's own update and is read on the next draw.
  FTime += frameTime;
}

int TJWLLayerAnim::LayerPattern(const TJWLImage& image) const {
  const int frame = Frame(image);
  // Pattern names are 1-based, so frame 0 is drawn as AnimName1.
  return frame < 0 ? -1 : image.Patterns.IndexOf(FAnimName + std::to_string(frame + 1));
}

// [SECTION] Parallax

void TJWLLayerParallax::Update(float frameTime) {
  TJWLLayer::Update(frameTime);
  // Speeds are per second, and the position moves only while Active.
  if (!FActive) return;
  FPosition.X += FSpeed.X * frameTime;
  FPosition.Y += FSpeed.Y * frameTime;
}

void TJWLLayerParallax::RenderLayer() {
  if (!BlinkShows()) return;
  const TJWLGuiPicture& picture = Icon();
  const auto width = static_cast<float>(picture.Width()), height = static_cast<float>(picture.Height());
  // A zero size would never advance the tiling loops below, so this falls back to a single plain
  // draw.
  if (width <= 0 || height <= 0) {
    TJWLLayer::RenderLayer();  // resolves the picture
    return;
  }
  // The picture and its copies cover the layer wherever the scroll stands.
  const TRectf client = GetClientRect();
  // Example: width 100 and position 250 give fmod 50 minus 100, so tiles start at Left - 50;
  // position -30 starts at Left - 30 with no shift, so the first tile always begins at or left of
  // Left.
  const float startX = client.Left + std::fmod(FPosition.X, width) - (FPosition.X > 0 ? width : 0);
  const float startY = client.Top + std::fmod(FPosition.Y, height) - (FPosition.Y > 0 ? height : 0);
  // Tiles repeat until they pass the layer's right and bottom edges, so the final copies may
  // overhang them.
  for (float y = startY; y < client.Top + Height(); y += height)
    for (float x = startX; x < client.Left + Width(); x += width) DrawLayerAt({x, y});
}

// [SECTION] Fitting

float TJwlLayerStretch::LayerScale(const TJWLImage&) const {
  const auto width = static_cast<float>(Icon().Width()), height = static_cast<float>(Icon().Height());
  // Without a picture size the layer's own scale is used unchanged.
  if (width <= 0 || height <= 0) return Scale();
  // The picture is only ever shrunk to fit, never enlarged: one that already fits keeps Scale.
  if (width * Scale() <= Width() && height * Scale() <= Height()) return Scale();
  // Example: a 400 x 200 picture in a 200 x 200 layer at Scale 1 gives min(0.5, 1) = 0.5.
  return std::min(Width() / width, Height() / height) * Scale();
}

// [SECTION] Cut-out animation

TCoolSprite::TCoolSprite(TJWLGuiEngine& engine) : TJWLLayer(engine) {}
TCoolSprite::~TCoolSprite() = default;

void TCoolSprite::SetFileName(const std::string& name) {
  FFileName = name;
  // The tree is dropped first, so an empty name or a missing file leaves the sprite with no tree.
  FTree.reset();
  // The parent directory and the name are joined as plain strings, with no separator added between
  // them.
  const std::string path = Engine().GetParentDirectory() + name;
  std::error_code error;
  // The error_code overload keeps a failing file check from throwing; that case simply counts as
  // no file.
  if (!name.empty() && std::filesystem::is_regular_file(path, error)) FTree = clSprite_LoadFromFile(path);
}

void TCoolSprite::Update(float frameTime) {
  TJWLLayer::Update(frameTime);
  if (!FTree) return;
  // While hidden the frame resets to 0, so the animation restarts from there when the sprite shows
  // again.
  if (!Visible()) {
    FFrame = 0;
    return;
  }
  const clTSprite& root = *FTree->Root();
  // The frame advances by the root's frames per second times the frame time.
  FFrame += frameTime * static_cast<float>(root.AnimFPS);
  if (FFrame <= static_cast<float>(root.EndFrame)) return;
  // A looped sprite jumps back to StartFrame as soon as it passes EndFrame.
  if (FLooped) {
    FFrame = static_cast<float>(root.StartFrame);
    return;
  }
  // An unlooped sprite is held on EndFrame and then runs its OnAnimationEnded script.
  FFrame = static_cast<float>(root.EndFrame);
  Engine().ExecuteEvent(this, FOnAnimationEnded);
}

void TCoolSprite::RenderLayer() {
  // The layer picture, gated by the blink, is drawn first; the sprite tree is then drawn over it
  // without going through BlinkShows.
  TJWLLayer::RenderLayer();
  if (!FTree) return;
  const TRectf client = GetClientRect();
  // The tree is laid out for the current frame, rotation, ScaleX and client position before it is
  // drawn.
  clSprite_Calculate(FTree->Root(), false, FFrame, Rotation(), ScaleX(), client.Top, client.Left);
  clSprite_Draw(FTree->Root());
}
