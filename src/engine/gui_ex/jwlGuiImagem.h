// Pictures that move along their own path: TJWLImagem, the unclickable TJWLLayerPath and TAnimation,
// whose clickability is stored. Here their records, script properties and hit testing.
#pragma once

#include "engine/graphics/jwlPath.h"
#include "engine/gui_ex/jwlGuiExLayer.h"

class TJWLImagem : public TJWLLayerBase {
 public:
  static const TJWLControlClass Class;
  // Records from this version on are hit only in design mode.
  static constexpr uint32_t DesignHitVersion = 41;

  using TJWLLayerBase::TJWLLayerBase;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLPath& Path() const { return FPath; }
  // The path record as hexadecimal text, for the text form of GUI files.
  std::string PathText() const;
  void SetPathText(const std::string& text);
  bool AutoPlay() const { return FAutoPlay; }
  void SetAutoPlay(bool on) { FAutoPlay = on; }
  bool UpdateAngle() const { return FUpdateAngle; }
  void SetUpdateAngle(bool on) { FUpdateAngle = on; }
  bool UpdatePosition() const { return FUpdatePosition; }
  void SetUpdatePosition(bool on) { FUpdatePosition = on; }
  bool UpdateScale() const { return FUpdateScale; }
  void SetUpdateScale(bool on) { FUpdateScale = on; }
  bool UpdatePattern() const { return FUpdatePattern; }
  void SetUpdatePattern(bool on) { FUpdatePattern = on; }
  bool UpdateColor() const { return FUpdateColor; }
  void SetUpdateColor(bool on) { FUpdateColor = on; }
  const std::string& OnAnimationEnded() const { return FOnAnimationEnded; }
  void SetOnAnimationEnded(const std::string& function) { FOnAnimationEnded = function; }
  bool AdditiveBlending() const { return FAdditiveBlending; }
  void SetAdditiveBlending(bool on) { FAdditiveBlending = on; }
  TPathStatus PathStatus() const { return FPathStatus; }
  void SetPathStatus(TPathStatus status) { FPathStatus = status; }
  bool Playing() const { return FPathStatus == psPlaying; }
  // Seconds of the path already played when the record was written.
  float TimeLoaded() const { return FTimeLoaded; }
  void SetTimeLoaded(float seconds) { FTimeLoaded = seconds; }
  bool SavePosition() const { return FSavePosition; }
  void SetSavePosition(bool on) { FSavePosition = on; }
  float UpdateInicial() const { return FUpdateInicial; }
  void SetUpdateInicial(float seconds) { FUpdateInicial = seconds; }

  std::string GetDefaultName() const override { return "Imagem"; }
  bool GetFocusable() const override { return HeaderVersion() < DesignHitVersion; }

 private:
  mutable TJWLPath FPath;
  bool FAutoPlay = true;
  bool FUpdateAngle = false;
  bool FUpdatePosition = false;
  bool FUpdateScale = false;
  bool FUpdatePattern = false;
  bool FUpdateColor = false;
  std::string FOnAnimationEnded;
  bool FAdditiveBlending = false;
  TPathStatus FPathStatus = psStop;
  float FTimeLoaded = 0;
  bool FSavePosition = false;
  float FUpdateInicial = 0;
};

class TJWLLayerPath : public TJWLImagem {
 public:
  static const TJWLControlClass Class;

  using TJWLImagem::TJWLImagem;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  bool GetFocusable() const override { return true; }
};

class TAnimation : public TJWLImagem {
 public:
  static const TJWLControlClass Class;

  using TJWLImagem::TJWLImagem;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  bool Focusable() const { return FFocusable; }
  void SetFocusable(bool on) { FFocusable = on; }

  bool GetFocusable() const override { return FFocusable; }

 private:
  bool FFocusable = true;
};
