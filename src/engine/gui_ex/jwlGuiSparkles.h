// Particle layers and the sparkle hints of hidden-object scenes; here their records and script
// properties. The sparkles' scene logic is not part of this game.
#pragma once

#include "engine/gui_ex/jwlGuiDragObjects.h"

#include <string>
#include <vector>

class TJWLParticleSystem;

// A particle effect placed in the GUI, emitting at (ParticleX, ParticleY) from its corner. Its system
// comes from the extended engine's manual particle manager and is advanced and drawn by the layer.
class TJWLLayerParticle : public TDragableObject {
 public:
  static const TJWLControlClass Class;

  explicit TJWLLayerParticle(TJWLGuiEngine& engine);
  ~TJWLLayerParticle() override;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  int32_t ParticleX() const { return FParticleX; }
  void SetParticleX(int32_t x) { FParticleX = x; }
  int32_t ParticleY() const { return FParticleY; }
  void SetParticleY(int32_t y) { FParticleY = y; }
  const std::string& ParticleName() const { return FParticleName; }
  // Loads the effect and starts a new system of it in place of the current one, emitting when AutoPlay
  // is set.
  void SetParticleName(const std::string& name);
  bool AutoPlay() const { return FAutoPlay; }
  // Also turns the emission of the current system on or off.
  void SetAutoPlay(bool on);
  const std::string& OnParticleEnded() const { return FOnParticleEnded; }
  void SetOnParticleEnded(const std::string& function) { FOnParticleEnded = function; }
  float Speed() const { return FSpeed; }
  void SetSpeed(float speed) { FSpeed = speed; }
  // The running system; null once it has ended or when the effect is unknown.
  TJWLParticleSystem* System() const { return FSystem; }
  bool Ended() const { return FEnded; }
  // Seconds until a delayed start; -1 for none.
  float PlayIn() const { return FPlayIn; }

  // Starts the effect anew after delay seconds, shown.
  using TDragableObject::Play;
  void Play(float delay);
  void Stop();
  // Hiding the layer stops it.
  void SetVisible(bool visible) override;
  void Update(float frameTime) override;

 protected:
  void RenderLayer() override;

 private:
  // The system goes back to the manager's pool at its next update.
  void ReleaseSystem();
  void PlaceSystem();

  int32_t FParticleX = 10;
  int32_t FParticleY = 10;
  std::string FParticleName;
  bool FAutoPlay = true;
  std::string FOnParticleEnded;
  float FSpeed = 1;
  TJWLParticleSystem* FSystem = nullptr;  // owned by the manager's pool
  // Whether the system has been active while the layer was shown.
  bool FEmitted = false;
  float FPlayIn = -1;
  bool FEnded = false;
  bool FPlayNow = false;
};

// A sparkle hint that may follow another control.
class TJWLSparkle : public TJWLLayerParticle {
 public:
  static const TJWLControlClass Class;

  using TJWLLayerParticle::TJWLLayerParticle;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  float WaitTime() const { return FWaitTime; }
  void SetWaitTime(float seconds) { FWaitTime = seconds; }
  const std::string& AttachedTo() const { return FAttachedTo; }
  void SetAttachedTo(const std::string& name) { FAttachedTo = name; }

 private:
  float FWaitTime = 0;
  std::string FAttachedTo;
};

// A sparkle tied to inventory and scene items.
class TJWLSparkleNew : public TJWLSparkle {
 public:
  static const TJWLControlClass Class;

  using TJWLSparkle::TJWLSparkle;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  int32_t HintPos() const { return FHintPos; }
  void SetHintPos(int32_t position) { FHintPos = position; }
  bool Active() const { return FActive; }
  void SetActive(bool on) { FActive = on; }
  const std::string& ItemInventario() const { return FItemInventario; }
  void SetItemInventario(const std::string& item) { FItemInventario = item; }
  const std::string& ItemNaCena() const { return FItemNaCena; }
  void SetItemNaCena(const std::string& item) { FItemNaCena = item; }
  const std::string& OnHint() const { return FOnHint; }
  void SetOnHint(const std::string& function) { FOnHint = function; }

 private:
  int32_t FHintPos = 0;
  bool FActive = false;
  std::string FItemInventario;
  std::string FItemNaCena;
  std::string FOnHint;
};

// What must hold for a super sparkle to show.
struct TJWLSparkleSuperCondicoes {
  std::vector<std::string> ItemsInventario;
  std::vector<std::string> ItemsNaCena;
  std::vector<std::string> VariaveisIntegerValendoZero;
};

// A sparkle shown when its conditions hold, which may load a level or open a pop-up.
class TJWLSparkleSuper : public TJWLSparkle {
 public:
  static const TJWLControlClass Class;

  using TJWLSparkle::TJWLSparkle;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  bool Active() const { return FActive; }
  void SetActive(bool on) { FActive = on; }
  TJWLSparkleSuperCondicoes& Condicoes() const { return FCondicoes; }
  const std::string& BlackBarText() const { return FBlackBarText; }
  void SetBlackBarText(const std::string& text) { FBlackBarText = text; }
  const std::string& LevelToLoad() const { return FLevelToLoad; }
  void SetLevelToLoad(const std::string& file) { FLevelToLoad = file; }
  const std::string& PopUp() const { return FPopUp; }
  void SetPopUp(const std::string& name) { FPopUp = name; }

 private:
  bool FActive = false;
  mutable TJWLSparkleSuperCondicoes FCondicoes;
  std::string FBlackBarText;
  std::string FLevelToLoad;
  std::string FPopUp;
};
