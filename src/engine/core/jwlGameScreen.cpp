// Screen base: exits, forwarding to the manager, event dispatch.
#include "engine/core/jwlGameScreen.h"

#include "engine/core/jwlScreenManager.h"
#include "platform/bsl_log.h"

#include <string>

TJWLGameScreen::TJWLGameScreen(TJWLScreenManager* manager, void* /*data*/, uint32_t ident)
    : FManager(manager), FIdent(ident) {}

void TJWLGameScreen::ExitScreen(uint32_t next) {
  // Leaving for a screen that does not exist would leave none shown: the screen stays.
  const bool showsNext = next != 0 || FTransitionOffTime <= 0;
  if (showsNext && !FManager->Find(next)) {
    log_Add("Unknown screen ident: " + std::to_string(next) + "; the screen is not left");
    return;
  }
  if (FTransitionOffTime > 0) {
    FState = scTransitionOff;
    FNextIdent = next;
    isExiting = true;
    return;
  }
  FManager->RemoveFromStack(this);
  Hide();
  FManager->ShowScreen(next);
}

void TJWLGameScreen::ShowScreen(uint32_t ident) { FManager->ShowScreen(ident); }

bool TJWLGameScreen::GetActive() const {
  return FManager->GetActive() == this && (FState == scTransitionOn || FState == scActive);
}

void TJWLGameScreen::HandleEvent(const TJWLEvent& event) { DispatchInputEvent(*this, event); }
