// Script functions that play and skip video layers.
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlGuiExScript.h"
#include "engine/gui_ex/jwlGuiLayerVideo.h"

using namespace jwlExScript;

namespace {

// The named control when it is a video layer; null otherwise.
TJWLLayerVideo* VideoLayer(lua_State* L) { return dynamic_cast<TJWLLayerVideo*>(Control(L, 1)); }

int PlayVideo(lua_State* L) {
  TJWLLayerVideo* video = VideoLayer(L);
  if (!video) return 0;
  video->SetLooped(OptBoolean(L, 3, true));
  video->Play(true, static_cast<float>(OptNumber(L, 2, 0)));
  return 0;
}

int JumpVideo(lua_State* L) {
  if (TJWLLayerVideo* video = VideoLayer(L)) video->Jump();
  return 0;
}

}  // namespace

void JWLRegisterVideoFunctions(TJWLGuiEngineEX& engine) {
  Register(engine, {{"PlayVideo", PlayVideo}, {"JumpVideo", JumpVideo}});
}
