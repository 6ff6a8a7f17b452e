// The particle layer's playing: its system from the extended engine's manual manager, a delayed start,
// stopping, and the end of the effect.
#include "engine/graphics/jwlImage.h"
#include "engine/graphics/jwlParticleSystem.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlGuiSparkles.h"
#include "platform/bsl_textures.h"

#include <algorithm>
#include <cctype>

namespace {

// The extended engine, or null while the layer belongs to another engine (or to one being destroyed).
TJWLGuiEngineEX* Extended(TJWLGuiEngine& engine) { return dynamic_cast<TJWLGuiEngineEX*>(&engine); }

// The image named after the effect's texture file without its extension; the two particle sheets are
// cut into their frame grids.
TJWLImage* EffectTexture(TJWLGuiEngine& engine, const TJWLParticleEffect& effect) {
  std::string name = effect.TextureName.substr(0, effect.TextureName.rfind('.'));
  TJWLImage* image = name.empty() ? nullptr : engine.SelectOrLoadImage(name, true);
  if (!image || !image->Texture()) return image;
  std::ranges::transform(name, name.begin(), [](unsigned char ch) { return std::tolower(ch); });
  if (name == "particles") tex_SetFrameSize(image->Texture(), 32, 32);
  else if (name == "particlesol") tex_SetFrameSize(image->Texture(), 64, 64);
  return image;
}

}  // namespace

TJWLLayerParticle::TJWLLayerParticle(TJWLGuiEngine& engine) : TDragableObject(engine) {
  SetWidth(20);
  SetHeight(20);
  SetFocusable(false);
}

TJWLLayerParticle::~TJWLLayerParticle() { ReleaseSystem(); }

void TJWLLayerParticle::ReleaseSystem() {
  // While the engine is being destroyed its managers are already gone and so is the system.
  if (FSystem && Extended(Engine())) {
    FSystem->Active = false;
    FSystem->Alive = false;
  }
  FSystem = nullptr;
}

void TJWLLayerParticle::SetParticleName(const std::string& name) {
  FParticleName = name;
  ReleaseSystem();
  TJWLGuiEngineEX* engine = Extended(Engine());
  if (!engine || name.empty()) return;
  engine->loadParticleEffect(name);
  TJWLParticleManager& manager = engine->ParticlesManuais();
  const TJWLParticleEffect* effect = manager.Effects().Find(name);
  if (!effect || !manager.AddSystem(name, FSystem)) return;
  FSystem->Texture = EffectTexture(*engine, *effect);
  FSystem->Active = FAutoPlay;
  FEmitted = false;
  FEnded = false;
  PlaceSystem();
}

void TJWLLayerParticle::SetAutoPlay(bool on) {
  FAutoPlay = on;
  if (FSystem) FSystem->Active = on;
}

void TJWLLayerParticle::PlaceSystem() {
  const TRectf client = GetClientRect();
  FSystem->Position = {client.Left + static_cast<float>(FParticleX), client.Top + static_cast<float>(FParticleY), 1};
}

void TJWLLayerParticle::Play(float delay) {
  FPlayIn = delay;
  SetEnabled(true);
  FPlayNow = true;
  SetVisible(true);
}

void TJWLLayerParticle::Stop() {
  if (FSystem) FSystem->Active = false;
  if (!JWLInDesignMode(Engine())) FAutoPlay = false;
  FEnded = true;
  FPlayIn = -1;
}

void TJWLLayerParticle::SetVisible(bool visible) {
  TDragableObject::SetVisible(visible);
  if (!visible) Stop();
}

void TJWLLayerParticle::Update(float frameTime) {
  TDragableObject::Update(frameTime);
  if (FSystem) PlaceSystem();
  if (FPlayIn >= 0 && ((Visible() && Enabled()) || FPlayNow)) {
    FPlayIn -= frameTime;
    if (FPlayIn < 0) {
      FPlayIn = -1;
      FPlayNow = false;
      SetParticleName(FParticleName);
      if (FSystem) {
        FSystem->Active = true;
        if (FSystem->Effect()->EmissionRepeats != 0) FAutoPlay = true;
      }
      SetVisible(true);
    }
  }
  if (!FSystem) return;
  if (!Visible()) FSystem->Active = false;
  // A system that never ran (hidden or not playing by itself since it was made) has not ended.
  FEmitted = FEmitted || FSystem->Active;
  if (!FEmitted) return;
  FSystem->Alpha = GetFinalAlpha();
  FSystem->Update(frameTime * FSpeed);
  if (FSystem->Alive) return;
  FSystem = nullptr;  // the manager takes it back at its next update
  if (!FOnParticleEnded.empty() && !JWLInDesignMode(Engine())) Engine().ExecuteEvent(this, FOnParticleEnded);
}

void TJWLLayerParticle::RenderLayer() {
  TDragableObject::RenderLayer();
  if (FSystem && Visible()) FSystem->Render();
}
