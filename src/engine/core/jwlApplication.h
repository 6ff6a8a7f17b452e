// Base of the application object: termination and the dispatch of events to virtual handlers.
#pragma once

#include "engine/core/jwlEvent.h"

class TJWLApplication {
 public:
  virtual ~TJWLApplication() = default;

  bool Terminated = false;

  virtual void Init() {}
  virtual void Shutdown() {}
  virtual void Update(float moveCount) = 0;
  virtual void Render() {}
  virtual void HandleResized(int /*width*/, int /*height*/) {}
  virtual void HandleEvent(const TJWLEvent& event);
  virtual void MousePressed(int /*x*/, int /*y*/, int /*button*/, TJWLShiftSet /*shift*/) {}
  virtual void MouseMoved(int /*x*/, int /*y*/, TJWLShiftSet /*shift*/) {}
  virtual void MouseReleased(int /*x*/, int /*y*/, int /*button*/, TJWLShiftSet /*shift*/) {}
  virtual void KeyPressed(int /*key*/, TJWLShiftSet /*shift*/) {}
  virtual void KeyReleased(int /*key*/, TJWLShiftSet /*shift*/) {}

  // Sends a quit event through HandleEvent.
  void Terminate();
};
