// TLuaEvents: the one instance, the registration of its functions, and the lookups they share.
#include "game/app/screens/game_lua.h"

#include "engine/gui/jwlGuiCheckbox.h"
#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiSlider.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "game/app/Game.h"
#include "game/globals/Game_Global.h"
#include "platform/bsl_log.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

// The current instance, which AccessInstance hands out and the destructor clears.
TLuaEvents* sInstance = nullptr;
// True only while AccessInstance(1) runs new, which is what lets the constructor succeed.
bool sCreating = false;

// The instance goes with the program, after everything that may still use it.
struct TInstanceRelease {
  // Runs during static destruction, and deletes whatever instance is current at that point.
  ~TInstanceRelease() { TLuaEvents::ReleaseInstance(); }
} sInstanceRelease;

}  // namespace

TLuaEvents::TLuaEvents() {
  if (!sCreating) throw std::logic_error("Access class TLuaEvents through Instance only");
}

// Only the current instance clears the pointer. Deleting one that request 2 detached leaves
// sInstance alone.
TLuaEvents::~TLuaEvents() {
  if (sInstance == this) sInstance = nullptr;
}

TLuaEvents& TLuaEvents::Instance() { return *AccessInstance(1); }

TLuaEvents* TLuaEvents::AccessInstance(int request) {
  switch (request) {
    case 0:
      return sInstance;
    case 1:
      if (!sInstance) {
        sCreating = true;
        sInstance = new TLuaEvents;
        sCreating = false;
      }
      return sInstance;
    case 2:
      // Returns the old pointer and leaves none, so the next request 1 builds a fresh instance.
      return std::exchange(sInstance, nullptr);
    default:
      throw std::invalid_argument("Illegal request " + std::to_string(request) + " in AccessInstance");
  }
}

// The destructor nulls sInstance, so a second call deletes nothing.
void TLuaEvents::ReleaseInstance() { delete sInstance; }

void TLuaEvents::RegisterDefaultEvents() {
  TJWLGuiEngineEX* engine = Engine("RegisterDefaultEvents");
  if (!engine) return;
  using TEvent = int (TLuaEvents::*)(lua_State*);
  // Lua global names paired with member functions. Each one is registered against this instance.
  static constexpr std::pair<const char*, TEvent> kEvents[] = {
      {"LoadOptions", &TLuaEvents::LoadOptions},
      {"OptionsOk", &TLuaEvents::OptionsOk},
      {"OptionsCancel", &TLuaEvents::OptionsCancel},
      {"OptionsShow", &TLuaEvents::OptionsShow},
      {"ChangeFullScreen", &TLuaEvents::ChangeFullScreen},
      {"ChangeMusicVolume", &TLuaEvents::ChangeMusicVolume},
      {"ChangeSfxVolume", &TLuaEvents::ChangeSfxVolume},
      {"ChangeCustomCursor", &TLuaEvents::ChangeCustomCursor},
      {"Credits", &TLuaEvents::Credits},
      {"Awards", &TLuaEvents::Awards},
  };
  for (const auto& [name, event] : kEvents) engine->Script().RegisterFunction(name, *this, event);
}

TGame* TLuaEvents::GameFor(std::string_view function) {
  // Logged per call, naming the Lua function that found no game.
  if (!Game) log_Add(std::string(function) + ": there is no game, nothing done");
  return Game;
}

TJWLGuiEngineEX* TLuaEvents::Engine(std::string_view function) {
  // The game is checked first, so a missing game logs only the GameFor message, not the engine
  // one.
  if (!GameFor(function)) return nullptr;
  if (!GuiEngineEX) log_Add(std::string(function) + ": there is no current GUI engine, nothing done");
  return GuiEngineEX;
}

TPlayer* TLuaEvents::Player(std::string_view function) {
  // A missing game, a missing FPlayer and no active player all end in the same log line.
  TPlayer* player = Game && Game->FPlayer ? Game->FPlayer->ActivePlayer() : nullptr;
  if (!player) log_Add(std::string(function) + ": there is no active player, nothing done");
  return player;
}

TJWLControl* TLuaEvents::Named(TJWLGuiEngineEX& engine, std::string_view name) {
  return engine.GetRoot().ComponentByName(name);
}

void TLuaEvents::ReportMissing(std::string_view name, std::string_view kind) {
  // emplace succeeds only for a name not seen before, so each missing name is logged once,
  // whatever kind is asked for.
  if (FMissingControls.emplace(name).second)
    log_Add("The GUI has no " + std::string(kind) + " named " + std::string(name) +
            "; the steps that need it are skipped");
}

int TLuaEvents::SliderPercent(TJWLGuiEngineEX& engine, std::string_view name) {
  const auto* slider = Control<TJWLSlider>(engine, name, "slider");
  // Rounds half away from zero: 49.5 gives 50. A missing slider gives -1, which callers take as
  // "do nothing".
  return slider ? static_cast<int>(std::lround(slider->Position())) : -1;
}

void TLuaEvents::SetChecked(TJWLGuiEngineEX& engine, std::string_view name, bool checked) {
  if (auto* box = Control<TJWLCheckbox>(engine, name, "check box")) box->SetChecked(checked);
}

TJWLControl* TLuaEvents::Window(TJWLGuiEngineEX& engine, std::string_view name) {
  return Control<TJWLControl>(engine, name, "window");
}

void TLuaEvents::HideOptions(TJWLGuiEngineEX& engine) {
  // A missing window is logged and nothing is hidden.
  if (TJWLControl* window = Window(engine, "formOptions")) engine.HideWindow(*window, anFade, kWindowTime);
}
