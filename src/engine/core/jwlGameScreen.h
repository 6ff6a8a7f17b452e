// Base of every full-screen state: ident, transition state and the input handlers.
#pragma once

#include "engine/core/jwlEvent.h"

#include <cstdint>

class TJWLScreenManager;

enum TJWLScreenState : uint8_t { scTransitionOn = 0, scActive = 1, scTransitionOff = 2, scHidden = 3 };

class TJWLGameScreen {
 public:
  // The data pointer is accepted for the screens that want it and not stored here.
  TJWLGameScreen(TJWLScreenManager* manager, void* data, uint32_t ident);
  virtual ~TJWLGameScreen() = default;
  TJWLGameScreen(const TJWLGameScreen&) = delete;
  TJWLGameScreen& operator=(const TJWLGameScreen&) = delete;

  TJWLScreenManager* FManager;
  uint32_t FIdent;
  TJWLScreenState FState = scTransitionOn;
  float FTransitionOffTime = 1.0f;
  float FTransitionOnTime = 1.0f;
  float FTransitionPosition = 0.0f;
  uint32_t FNextIdent = 0;
  bool isExiting = false;

  virtual void Init() = 0;
  virtual void Shutdown() = 0;
  virtual void Update(float frameTime) = 0;
  virtual void Render() = 0;
  virtual void Show() {}
  virtual void Hide() {}
  virtual void MousePressed(int /*x*/, int /*y*/, int /*button*/, TJWLShiftSet /*shift*/) {}
  virtual void MouseMoved(int /*x*/, int /*y*/, TJWLShiftSet /*shift*/) {}
  virtual void MouseReleased(int /*x*/, int /*y*/, int /*button*/, TJWLShiftSet /*shift*/) {}
  virtual void HandleEvent(const TJWLEvent& event);
  virtual void KeyPressed(int /*key*/, TJWLShiftSet /*shift*/) {}
  virtual void KeyReleased(int /*key*/, TJWLShiftSet /*shift*/) {}

  // Leaves for the screen with ident next, animated when the off time is positive; an ident that was never
  // registered is logged and the screen stays.
  void ExitScreen(uint32_t next);
  void ShowScreen(uint32_t ident);
  // This screen is on top and transitioning on or active.
  bool GetActive() const;
};
