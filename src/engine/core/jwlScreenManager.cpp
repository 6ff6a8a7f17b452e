// Screen registration, the shown stack, transition timing and event routing.
#include "engine/core/jwlScreenManager.h"

#include "platform/bsl_timer.h"

#include <algorithm>
#include <string>

TJWLScreenManager::~TJWLScreenManager() { Clear(); }

TJWLGameScreen* TJWLScreenManager::Add(TJWLScreenClass screenClass, uint32_t ident, void* data) {
  return Add(screenClass(this, data, ident));
}

TJWLGameScreen* TJWLScreenManager::Add(std::unique_ptr<TJWLGameScreen> screen) {
  screen->Init();
  FScreens.push_back(std::move(screen));
  return FScreens.back().get();
}

void TJWLScreenManager::ShowScreen(uint32_t ident) {
  TJWLGameScreen* screen = Find(ident);
  if (!screen) throw std::runtime_error("Unknown screen ident: " + std::to_string(ident));
  screen->FState = scTransitionOn;
  screen->Show();
  FStack.push_back(screen);
  timer_Reset();
  FUpdateCount = 0;
}

void TJWLScreenManager::AdvanceTransition(TJWLGameScreen& screen, float frameTime) {
  switch (screen.FState) {
    case scTransitionOn:
      // A zero time completes at once (and avoids 0 / 0 on a zero frame time).
      if (screen.FTransitionOnTime <= 0) {
        screen.FTransitionPosition = 1;
      } else {
        screen.FTransitionPosition += frameTime / screen.FTransitionOnTime;
      }
      if (screen.FTransitionPosition >= 1) {
        screen.FTransitionPosition = 1;
        screen.FState = scActive;
      }
      break;
    case scActive:
      screen.FTransitionPosition = 1;
      break;
    case scTransitionOff:
      // The on time is the rate of both directions.
      if (screen.FTransitionOnTime <= 0) {
        screen.FTransitionPosition = 0;
      } else {
        screen.FTransitionPosition -= frameTime / screen.FTransitionOnTime;
      }
      if (screen.FTransitionPosition <= 0) {
        RemoveFromStack(&screen);
        screen.Hide();
        screen.FTransitionPosition = 0;
        screen.FState = scHidden;
        if (screen.FNextIdent != 0) {
          const uint32_t next = screen.FNextIdent;
          screen.FNextIdent = 0;
          ShowScreen(next);
        }
      }
      break;
    case scHidden:
      screen.FTransitionPosition = 0;
      break;
  }
}

void TJWLScreenManager::Update(float frameTime) {
  TJWLGameScreen* top = GetActive();
  if (!top) return;
  ++FUpdateCount;
  AdvanceTransition(*top, frameTime);
  top->Update(frameTime);
}

void TJWLScreenManager::Render() {
  // A screen may change the stack while drawing; walk a copy.
  const std::vector<TJWLGameScreen*> stack = FStack;
  for (TJWLGameScreen* screen : stack) {
    if (screen->FState != scHidden) screen->Render();
  }
}

void TJWLScreenManager::HandleEvent(const TJWLEvent& event) {
  if (TJWLGameScreen* top = GetActive()) top->HandleEvent(event);
}

TJWLGameScreen* TJWLScreenManager::GetActive() const { return FStack.empty() ? nullptr : FStack.back(); }

bool TJWLScreenManager::IsActive(uint32_t ident) const {
  const TJWLGameScreen* top = GetActive();
  return top && top->FIdent == ident;
}

bool TJWLScreenManager::IsVisible(uint32_t ident) const {
  return std::any_of(FStack.begin(), FStack.end(), [ident](const TJWLGameScreen* s) { return s->FIdent == ident; });
}

TJWLGameScreen* TJWLScreenManager::Find(uint32_t ident) const {
  for (const auto& screen : FScreens) {
    if (screen->FIdent == ident) return screen.get();
  }
  return nullptr;
}

void TJWLScreenManager::Clear() {
  FStack.clear();
  for (auto& screen : FScreens) screen->Shutdown();
  FScreens.clear();
}

void TJWLScreenManager::RemoveFromStack(TJWLGameScreen* screen) {
  auto it = std::find(FStack.begin(), FStack.end(), screen);
  if (it != FStack.end()) FStack.erase(it);
}
