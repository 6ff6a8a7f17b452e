// The screen manager: every registered screen, the stack of those shown, and transitions.
#pragma once

#include "engine/core/jwlGameScreen.h"

#include <memory>
#include <stdexcept>
#include <vector>

// The virtual constructor of a screen class.
using TJWLScreenClass = std::unique_ptr<TJWLGameScreen> (*)(TJWLScreenManager* manager, void* data, uint32_t ident);

template <class TScreen>
std::unique_ptr<TJWLGameScreen> CreateScreen(TJWLScreenManager* manager, void* data, uint32_t ident) {
  return std::make_unique<TScreen>(manager, data, ident);
}

class TJWLScreenManager {
 public:
  TJWLScreenManager() = default;
  virtual ~TJWLScreenManager();
  TJWLScreenManager(const TJWLScreenManager&) = delete;
  TJWLScreenManager& operator=(const TJWLScreenManager&) = delete;

  TJWLGameScreen* Add(TJWLScreenClass screenClass, uint32_t ident, void* data = nullptr);
  TJWLGameScreen* Add(std::unique_ptr<TJWLGameScreen> screen);
  template <class TScreen>
  TScreen* Add(uint32_t ident, void* data = nullptr) {
    return static_cast<TScreen*>(Add(&CreateScreen<TScreen>, ident, data));
  }

  // Raises "Unknown screen ident: %d" for an ident that was never registered.
  void ShowScreen(uint32_t ident);
  void Update(float frameTime);
  void Render();
  virtual void HandleEvent(const TJWLEvent& event);

  TJWLGameScreen* GetActive() const;
  bool IsActive(uint32_t ident) const;
  bool IsVisible(uint32_t ident) const;
  TJWLGameScreen* Find(uint32_t ident) const;
  void Clear();

  void RemoveFromStack(TJWLGameScreen* screen);
  int UpdateCount() const { return FUpdateCount; }

 private:
  std::vector<std::unique_ptr<TJWLGameScreen>> FScreens;
  std::vector<TJWLGameScreen*> FStack;  // bottom first
  int FUpdateCount = 0;

  void AdvanceTransition(TJWLGameScreen& screen, float frameTime);
};
