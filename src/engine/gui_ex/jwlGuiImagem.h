// Pictures that move along their own path: TJWLImagem, the unclickable TJWLLayerPath and TAnimation,
// whose clickability is stored.
#pragma once

#include "engine/graphics/jwlPath.h"
#include "engine/graphics/jwlPathState.h"
#include "engine/gui_ex/jwlGuiExLayer.h"

class TJWLImagem : public TJWLLayerBase {
 public:
  static const TJWLControlClass Class;
  // Records from this version on are hit only in design mode.
  static constexpr uint32_t DesignHitVersion = 41;

  explicit TJWLImagem(TJWLGuiEngine& engine);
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
  // Seconds of the path already played: the stored time until a start uses it, then the running time.
  float TimeLoaded() const;
  void SetTimeLoaded(float seconds) { FTimeLoaded = seconds; }
  bool SavePosition() const { return FSavePosition; }
  void SetSavePosition(bool on) { FSavePosition = on; }
  float UpdateInicial() const { return FUpdateInicial; }
  void SetUpdateInicial(float seconds) { FUpdateInicial = seconds; }

  // The values of this frame: from the path while playing, else from the selected key.
  float TempLeft() const { return FTempLeft; }
  float TempTop() const { return FTempTop; }
  float TempAngle() const { return FTempAngle; }
  float TempScale() const { return FTempScale; }
  const TColor4f& TempColor() const { return FTempColor; }
  float TempAlpha() const { return FTempColor.Alpha; }
  // The key shown while not playing; -1 for none (key 0 then).
  int PathSelectedIndex() const { return FPathSelectedIndex; }
  // Seconds until a delayed start; -1 for none.
  float PlayIn() const { return FPlayIn; }

  // Plays the path from its start after delay seconds (hidden until then); with waitDialog the wait
  // holds while a modal control or game dialog is open.
  void Play(bool waitDialog, float delay);
  using TJWLLayerBase::Play;
  void Stop(bool hide);
  void Reset();
  // Removes every key.
  void Clear() { FPath.Items.Clear(); }
  // Starts a picture whose record asks to play by itself; called while the record is read.
  void AutoStart();

  std::string GetDefaultName() const override { return "Imagem"; }
  bool GetFocusable() const override { return HeaderVersion() < DesignHitVersion; }
  void Loaded() override;
  void Update(float frameTime) override;
  void Render() override;

 private:
  void Start();
  // Takes the frame's values from the path state or from a key, and applies those the flags ask for.
  void TakeValues(const TVector3f& position, const TVector3f& rotation, const TColor4f& color,
                  const std::string& pattern);

  mutable TJWLPath FPath;
  TJWLPathState FState;
  bool FAutoPlay = true;
  bool FUpdateAngle = true;
  bool FUpdatePosition = true;
  bool FUpdateScale = true;
  bool FUpdatePattern = true;
  bool FUpdateColor = true;
  std::string FOnAnimationEnded;
  bool FAdditiveBlending = false;
  TPathStatus FPathStatus = psStop;
  float FTimeLoaded = 0;
  bool FSavePosition = false;
  float FUpdateInicial = 0;
  int FPathSelectedIndex = -1;
  float FPlayIn = -1;
  bool FWaitDialog = false;
  TVector2f FOld;
  float FTempLeft = 0, FTempTop = 0, FTempAngle = 0, FTempScale = 1;
  TColor4f FTempColor = clrWhite;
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
