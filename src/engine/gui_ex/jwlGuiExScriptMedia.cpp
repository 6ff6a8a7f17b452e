// Script functions that play the animated controls: path pictures, key-frame animations, particle layers,
// typewriter labels and frame animations, the scene's fading pictures, and the images of a window.
#include "engine/graphics/jwlImageList.h"
#include "engine/gui/jwlGuiAnimationCtrl.h"
#include "engine/gui/jwlGuiAnimator.h"
#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlGuiExLayer.h"
#include "engine/gui_ex/jwlGuiExScript.h"
#include "engine/gui_ex/jwlGuiImagem.h"
#include "engine/gui_ex/jwlGuiLabelWriting.h"
#include "engine/gui_ex/jwlGuiSparkles.h"
#include "engine/gui_ex/jwlGuiWAnimation.h"

#include <functional>

using namespace jwlExScript;

namespace {

// The named control when it is of class T; null otherwise.
template <class T>
T* Named(lua_State* L, int argument) {
  // Null both when no control has the name and when it has another class.
  return dynamic_cast<T*>(Control(L, argument));
}

float OptSeconds(lua_State* L, int argument, float def) { return static_cast<float>(OptNumber(L, argument, def)); }

// [SECTION] Path pictures

int PlayAnim(lua_State* L) {
  if (auto* picture = Named<TJWLImagem>(L, 1)) {
    // A number third argument sets looping: only exactly 1 loops, while 0 or 2 do not. Any other
    // type leaves Looped unchanged. The second argument is the delay, 0 by default.
    if (lua_type(L, 3) == LUA_TNUMBER) picture->Path().Looped = lua_tonumber(L, 3) == 1;
    picture->Play(false, OptSeconds(L, 2, 0));
  }
  return 0;
}

int StopAnim(lua_State* L) {
  // The optional second argument is passed to Stop and defaults to false.
  if (auto* picture = Named<TJWLImagem>(L, 1)) picture->Stop(OptBoolean(L, 2, false));
  return 0;
}

int ResetAnim(lua_State* L) {
  if (auto* picture = Named<TJWLImagem>(L, 1)) picture->Reset();
  return 0;
}

int AnimClear(lua_State* L) {
  if (auto* picture = Named<TJWLImagem>(L, 1)) picture->Clear();
  return 0;
}

// Path positions are centres: the key sits half the picture's size from the given corner.
int AnimAddFrame(lua_State* L) {
  // All arguments are read before the null check, so they are checked even when no picture has the
  // name.
  auto* picture = Named<TJWLImagem>(L, 1);
  const auto time = static_cast<float>(JWLCheckNumber(L, 2));
  const auto x = static_cast<float>(JWLCheckNumber(L, 3));
  const auto y = static_cast<float>(JWLCheckNumber(L, 4));
  if (!picture) return 0;
  const TJWLGuiPicture& icon = picture->Icon();
  // The key is the centre at the picture's scale: x 100, y 50 and an icon of 40x20 give (120, 60).
  const TVector3f position{x + static_cast<float>(icon.Width()) / 2, y + static_cast<float>(icon.Height()) / 2,
                           picture->Scale()};
  picture->Path().Items.Add(time, position, clrWhite, TVector3f{}, icon.Pattern);
  // Reset after each new key.
  picture->Reset();
  return 0;
}

int CopyAnim(lua_State* L) {
  auto* source = Named<TJWLImagem>(L, 1);
  auto* target = Named<TJWLImagem>(L, 2);
  // Copying a picture onto itself would clear its keys before reading them, so it is skipped.
  if (!source || !target || source == target) return 0;
  TJWLPathKeyList& keys = target->Path().Items;
  keys.Clear();
  for (int i = 0; i < source->Path().Items.Count(); ++i) keys.Add(source->Path().Items.Items(i));
  return 0;
}

// [SECTION] Key-frame animations, particle layers, labels and frame animations

int PlayWAnim(lua_State* L) {
  auto* animation = Named<TWAnimation>(L, 1);
  if (!animation) return 0;
  // With a number delay, the animation's visibility and activity are left as they are; without
  // one, it is shown and activated at once.
  const bool delayed = lua_type(L, 2) == LUA_TNUMBER;
  animation->Reset();
  if (!delayed) {
    animation->SetVisible(true);
    animation->SetActive(true);
  }
  animation->Play(OptSeconds(L, 2, 0));
  return 0;
}

int PlayParticle(lua_State* L) {
  if (auto* layer = Named<TJWLLayerParticle>(L, 1)) layer->Play(OptSeconds(L, 2, 0));
  return 0;
}

int StopParticle(lua_State* L) {
  if (auto* layer = Named<TJWLLayerParticle>(L, 1)) layer->Stop();
  return 0;
}

// Without a delay the label waits its own.
int PlayLabel(lua_State* L) {
  // A number second argument overrides the label's own delay.
  if (auto* label = Named<TJWLLabelWriting>(L, 1)) label->Play(OptSeconds(L, 2, label->Delay()));
  return 0;
}

int ResetaAnimacao(lua_State* L) {
  if (auto* animation = Named<TJWLAnimationCtrl>(L, 1)) animation->SpriteAnimation().Reset();
  return 0;
}

// A picture left behind in the scene that fades away; nothing without a scene container.
int CriaFadeOut(lua_State* L) {
  // The arguments are read before the scene lookup, so they are checked even when there is no
  // scene.
  const auto x = static_cast<float>(JWLCheckNumber(L, 1));
  const auto y = static_cast<float>(JWLCheckNumber(L, 2));
  const std::string image = JWLCheckString(L, 3);
  const std::string pattern = JWLCheckString(L, 4);
  const auto duration = static_cast<float>(JWLCheckNumber(L, 5));
  TJWLGuiEngineEX& engine = Engine(L);
  auto* scene = dynamic_cast<TJWLContainer*>(engine.ComponentByType("TJWLGameContainer"));
  if (!scene) return 0;
  // The new layer is added to the scene container; it is not saved with the scene and takes no
  // focus.
  auto& layer = static_cast<TJWLLayer&>(scene->Controls().Add(std::make_unique<TJWLLayer>(engine)));
  layer.SetSaveable(false);
  layer.SetFocusable(false);
  layer.SetLeft(x);
  layer.SetTop(y);
  layer.Icon().SetImage(image);
  layer.Icon().SetPattern(pattern);
  // Resolved at once so the layer's size can come from the icon.
  layer.Icon().Resolve(engine);
  layer.SetWidth(static_cast<float>(layer.Icon().Width()));
  layer.SetHeight(static_cast<float>(layer.Icon().Height()));
  // Alpha goes from 1 to 0 over the given duration.
  layer.Animation().AnimateAlpha(1, 0, 0, duration, false);
  return 0;
}

// [SECTION] The images of a window

// Calls visit for every layer in the named container's subtree.
void ForEachLayer(lua_State* L, const std::function<void(TJWLLayerBase&)>& visit) {
  // The first argument names the container; any other control, or none, visits nothing.
  auto* container = dynamic_cast<TJWLContainer*>(Control(L, 1));
  if (!container) return;
  std::vector<TJWLControl*> controls;
  // ListControls fills the whole subtree; only layers are visited.
  container->ListControls(controls);
  for (TJWLControl* control : controls)
    if (auto* layer = dynamic_cast<TJWLLayerBase*>(control)) visit(*layer);
}

int LoadWindowImages(lua_State* L) {
  TJWLGuiEngineEX& engine = Engine(L);
  ForEachLayer(L, [&engine](TJWLLayerBase& layer) {
    TJWLGuiPicture& icon = layer.Icon();
    if (icon.Image.empty()) return;
    // The image is selected or loaded, then the icon's own names are set again and resolved, so
    // the icon finds the loaded image.
    engine.SelectOrLoadImage(icon.Image, true);
    icon.SetImage(icon.Image);
    icon.SetPattern(icon.Pattern);
    icon.Resolve(engine);
  });
  return 0;
}

// Every picture control of the tree that drew the image lets it go, not only those of the window.
void ForgetImage(TJWLGuiEngine& engine, const TJWLImage* image) {
  std::vector<TJWLControl*> controls;
  engine.GetRoot().ListControls(controls);
  // Matches by the resolved pointer, so every picture drawing that image object is reset, whatever
  // its name.
  for (TJWLControl* control : controls)
    if (auto* picture = dynamic_cast<TJWLPicture*>(control); picture && picture->Icon().ResolvedImage() == image)
      picture->Icon().SetImage(picture->Icon().Image);
}

int UnloadWindowImages(lua_State* L) {
  TJWLGuiEngineEX& engine = Engine(L);
  TJWLImageList* images = engine.Images();
  ForEachLayer(L, [&engine, images](TJWLLayerBase& layer) {
    // Without an image list, nothing is unloaded.
    if (!images) return;
    const TJWLAutoLoadImage* entry = engine.Project().ImagesControlLoading.Find(layer.Icon().Image);
    // Only images whose loading entry has DefaultUnloadBehavior 1 are found and removed; other
    // images of the window stay loaded.
    TJWLImage* image = entry && entry->DefaultUnloadBehavior == 1 ? images->Find(layer.Icon().Image) : nullptr;
    if (!image) return;
    // Pictures forget the image before it leaves the list.
    ForgetImage(engine, image);
    images->Remove(image);
  });
  return 0;
}

}  // namespace

void JWLRegisterMediaFunctions(TJWLGuiEngineEX& engine) {
  // Each name becomes a script global calling the function beside it.
  Register(engine, {{"PlayAnim", PlayAnim}, {"StopAnim", StopAnim}, {"ResetAnim", ResetAnim}, {"AnimClear", AnimClear},
                    {"AnimAddFrame", AnimAddFrame}, {"CopyAnim", CopyAnim}, {"PlayWAnim", PlayWAnim},
                    {"PlayParticle", PlayParticle}, {"StopParticle", StopParticle}, {"PlayLabel", PlayLabel},
                    {"ResetaAnimacao", ResetaAnimacao}, {"CriaFadeOut", CriaFadeOut},
                    {"LoadWindowImages", LoadWindowImages}, {"UnloadWindowImages", UnloadWindowImages}});
}
