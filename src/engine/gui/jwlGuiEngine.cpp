// The engine's life: its project and script, loading GUI files, Init, the frame and script events.
#include "engine/gui/jwlGuiEngine.h"

#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiScriptObjects.h"
#include "platform/bsl_input.h"
#include "platform/bsl_log.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Its address is the Lua registry key under which a script finds its engine.
constexpr char kEngineKey = 0;

// The key is the address of kEngineKey pushed as light userdata, so it cannot clash with any
// string key that other code stores in the registry.
void PushEngineKey(lua_State* L) { lua_pushlightuserdata(L, const_cast<char*>(&kEngineKey)); }

}  // namespace

TJWLGuiEngine::TJWLGuiEngine(TJWLControlFactory factory)
    : FFactory(std::move(factory)), FProject(std::make_unique<TJWLGuiProject>(*this)) {
  // NewScript must run before Init, since Init reads FScript. SetViewport sizes the new empty root
  // to the default viewport, 1024 by 768.
  NewScript();
  SetViewport(FViewport);
}

TJWLGuiEngine::~TJWLGuiEngine() {
  // The tree goes first, while the live set its controls report to still exists.
  FProject.reset();
}

// Each call builds a fresh Lua state, so every global and function from earlier scripts is gone.
// The engine pointer goes into the new registry so FromLua finds it, and script errors are stored
// in FErrorMessage and logged after the script's name.
void TJWLGuiEngine::NewScript() {
  FScript = std::make_unique<TJWLScript>();
  lua_State* L = FScript->LuaState();
  PushEngineKey(L);
  lua_pushlightuserdata(L, this);
  lua_rawset(L, LUA_REGISTRYINDEX);
  FScript->OnError = [this](TJWLScript& script, const std::string& message) {
    FErrorMessage = message;
    log_Add(script.Name() + ": " + message);
  };
}

TJWLGuiEngine* TJWLGuiEngine::FromLua(lua_State* L) {
  PushEngineKey(L);
  // A state that never had the key yields a non-userdata value, for which lua_touserdata gives
  // null. The pop leaves the Lua stack as it was.
  lua_rawget(L, LUA_REGISTRYINDEX);
  auto* engine = static_cast<TJWLGuiEngine*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return engine;
}

// The base engine drops the whole Lua state. Init has to run again to publish the globals and
// rerun the project script.
void TJWLGuiEngine::ClearScript() { NewScript(); }

void TJWLGuiEngine::ControlDestroyed(const TJWLControl& control) {
  // Every reference the engine keeps to the control is dropped here. std::erase removes each
  // occurrence from the lists, not just the first.
  FLive.erase(&control);
  for (TJWLControl** ref : {&FHover, &FFocused, &FPressed, &FDragged})
    if (*ref == &control) *ref = nullptr;
  for (auto* list : {&FModals, &FGamesDialog, &FPopups, &FListeners}) std::erase(*list, &control);
}

bool TJWLGuiEngine::LoadFromFile(const std::string& fileName, bool empty) {
  std::vector<uint8_t> bytes;
  try {
    bytes = JWLLoadFile(fileName);
  } catch (const std::exception& e) {
    log_Add("Could not load the GUI file " + fileName + ": " + e.what());
    return false;
  }
  return LoadFromBytes(bytes, fileName, empty);
}

bool TJWLGuiEngine::LoadFromBytes(std::span<const uint8_t> bytes, const std::string& fileName, bool empty) {
  // Read into a project of its own, so a bad file leaves nothing behind in the running one.
  auto loaded = std::make_unique<TJWLGuiProject>(*this);
  // Known before reading: the controls resolve their fonts and images from it as they are made.
  loaded->FileName = fileName;
  // The stored name uses backslashes, for example "gui/menu.jwl" becomes "gui\menu.jwl".
  std::replace(loaded->FileName.begin(), loaded->FileName.end(), '/', '\\');
  // While this is set, ResolvingProject answers with the project being read, not the running one.
  FReading = loaded.get();
  try {
    TJWLReader reader(bytes);
    loaded->ReadFrom(reader);
  } catch (const std::exception& e) {
    FReading = nullptr;
    log_Add("Could not load the GUI file " + fileName + ": " + e.what());
    loaded->ImagesControlLoading.Items().clear();  // its images belong to whoever loaded them
    return false;
  }
  FReading = nullptr;
  // Cleared on both paths: a replace frees the old controls, and a merge reparents controls these
  // references may point to.
  FHover = FPressed = FFocused = FDragged = nullptr;
  if (empty) {
    // PreLoading runs while the old project still exists; the move-assignment below destroys it.
    PreLoading();
    FProject = std::move(loaded);
    // Restarts the countdown, so the script's update hook waits kWaitFrames frames again for the
    // new project.
    FWaitToUpdate = 0;
    GetRoot().SetSkin(FSkin);
    GetRoot().SetLocale(FLocale);
  } else {
    TJWLGuiProject& project = *FProject;
    if (!loaded->Script.empty())
      project.Script = project.Script.empty() ? loaded->Script : project.Script + "\r" + loaded->Script;
    TJWLContainer& from = loaded->Root();
    // Always index 0: the loop depends on SetParent taking the control out of from's list, so the
    // count falls with each pass.
    while (from.Controls().Count() > 0) {
      TJWLControl& control = from.Controls()[0];
      control.SetSaveable(false);
      control.SetParent(project.Root());
    }
    auto& items = loaded->ImagesControlLoading.Items();
    project.ImagesControlLoading.Items().insert(project.ImagesControlLoading.Items().end(), items.begin(), items.end());
    // The moved items are cleared from the loaded list, as on the failure path, before loaded is
    // destroyed.
    items.clear();
    // Actions are replaced whole, translations are appended, and the size comes from the merged
    // file.
    project.Actions = std::move(loaded->Actions);
    project.Translations.Append(std::move(loaded->Translations));
    project.SetWidth(loaded->Width());
    project.SetHeight(loaded->Height());
  }
  // The viewport is reset to the project's size at the origin; for example, an 800 by 600 project
  // gives {0, 0, 800, 600}.
  SetViewport({0, 0, FProject->Width(), FProject->Height()});
  log_Add("GUI loaded: " + fileName);
  return true;
}

void TJWLGuiEngine::RunPendingLoad() {
  if (FPendingLoad.empty()) return;
  // The request is taken out before loading, so a Load asked for during this load's Init is kept
  // for a later call instead of being lost.
  const std::string fileName = std::move(FPendingLoad);
  FPendingLoad.clear();
  // Init runs only after a successful load. A failed load keeps the running project and still
  // drops the request.
  if (LoadFromFile(fileName, true)) Init(true);
}

void TJWLGuiEngine::SetViewport(const TJWLGuiViewport& viewport) {
  FViewport = viewport;
  // Only the width and height reach the root; X and Y are just stored.
  GetRoot().SetWidth(static_cast<float>(viewport.Width));
  GetRoot().SetHeight(static_cast<float>(viewport.Height));
}

void TJWLGuiEngine::SetSkin(TJWLSkin* skin) {
  FSkin = skin;
  GetRoot().SetSkin(skin);
}

void TJWLGuiEngine::SetLocale(const std::string& locale) {
  FLocale = locale;
  GetRoot().SetLocale(locale);
}

void TJWLGuiEngine::Init(bool callLoaded) {
  // The modal and dialog stacks may point into a tree that has been replaced, so they are emptied
  // first.
  FModals.clear();
  FGamesDialog.clear();
  GetRoot().SetSkin(FSkin);
  SetViewport(FViewport);
  lua_State* L = FScript->LuaState();
  JWLPushEngine(L, this);
  lua_setglobal(L, "TJWLGuiEngine");
  // Only the root's direct children that have a name become globals. They are published before the
  // project script runs, so its top-level code can use them.
  for (const auto& child : GetRoot().Controls()) {
    if (child->Name().empty()) continue;
    JWLPushControl(L, child.get());
    lua_setglobal(L, child->Name().c_str());
  }
  if (!FProject->Script.empty()) FScript->RunString(FProject->Script);
  if (callLoaded) {
    // The tree gets Loaded before the script's own Loaded function runs. That function gets a null
    // sender.
    GetRoot().Loaded();
    ExecuteEvent(nullptr, "Loaded");
  }
}

void TJWLGuiEngine::ExecuteScript(std::string_view text) {
  if (!text.empty()) FScript->RunString(text);
  // A Load asked for by this text takes effect only after the text has finished running.
  RunPendingLoad();
}

int TJWLGuiEngine::ExecuteEvent(TJWLControl* sender, std::string_view functionName) {
  if (functionName.empty()) return 0;
  const std::string notFound = "The function " + std::string(functionName) + " not found in the script.";
  // A missing handler only records the message and returns 0; it is never reported through
  // OnError.
  if (!FScript->IsFunction(functionName)) {
    FErrorMessage = notFound;
    return 0;
  }
  try {
    return FScript->CallFunction(functionName, [sender](lua_State* L) { JWLPushControl(L, sender); });
  } catch (const std::exception& e) {
    // A handler never stops the GUI; its message, with chunk name and line, takes the script's error path.
    if (FScript->OnError) FScript->OnError(*FScript, std::string("Script error: ") + e.what());
    FErrorMessage = notFound;
    return 0;
  }
}

void TJWLGuiEngine::Update(float frameTime) {
  // This counts down in seconds. The mouse handlers ignore input while it is above 0, and it may
  // fall below 0.
  if (FTravaGuiTickCont > 0) FTravaGuiTickCont -= frameTime;
  // A failing hook is raised once the frame's own work is done, so the controls keep running.
  std::optional<EJWLScriptError> hookError;
  // For the first kWaitFrames (50) frames after construction or a replacing load, the script's
  // update hook is skipped; it is called from the 51st frame on.
  if (FWaitToUpdate < kWaitFrames) {
    ++FWaitToUpdate;
  } else {
    try {
      FScript->CallUpdate(frameTime);
    } catch (const EJWLScriptError& e) {
      FErrorMessage = e.what();
      if (FScript->OnError) FScript->OnError(*FScript, FErrorMessage);
      hookError = e;
    }
  }
  GetRoot().Update(frameTime);
  // When Enter is held and an Enter button ran, the camera does not ease on that frame.
  if (!(key_Press(K_ENTER) && RunEnterButton())) UpdateCamera(frameTime);
  RunPendingLoad();
  if (hookError) throw *hookError;
}

bool TJWLGuiEngine::RunEnterButton() {
  if (!FFocused || !FFocused->Parent()) return false;
  auto isEnterButton = [](const TJWLControl& c) {
    return c.InheritsFrom("TJWLButton") && JWLControlFlag(c, "EnterButtonExecute");
  };
  // The focused control is among its parent's children, so it can be the Enter button itself. Only
  // the first match runs. Matches found among a focused container's children all run, but the
  // result stays false.
  for (const auto& sibling : FFocused->Parent()->Controls()) {
    if (!isEnterButton(*sibling)) continue;
    ExecuteEvent(sibling.get(), JWLControlText(*sibling, "OnClick"));
    return true;
  }
  if (auto* container = dynamic_cast<TJWLContainer*>(FFocused))
    for (const auto& child : container->Controls())
      if (isEnterButton(*child)) ExecuteEvent(child.get(), JWLControlText(*child, "OnClick"));
  return false;
}

void TJWLGuiEngine::UpdateCamera(float frameTime) {
  if (!FCameraNeedReset) return;
  // Steps towards the target without passing it, and reports whether the value moved.
  auto towards = [](float& value, float target, float step) {
    const float before = value;
    value = value < target ? std::min(target, value + step) : std::max(target, value - step);
    return value != before;
  };
  // Zoom moves 1 unit per second, and panning (500 units per second) starts only once neither zoom
  // moved. For example, ZoomX 1.5 with a 0.1 s frame gives 1.4 and X stays put, then X 120 becomes
  // 70 once the zoom reaches 1.
  const bool zoomedX = towards(Camera.ZoomX, 1, frameTime);
  const bool zoomedY = towards(Camera.ZoomY, 1, frameTime);
  if (!zoomedX && !zoomedY) {
    towards(Camera.X, 0, 500 * frameTime);
    towards(Camera.Y, 0, 500 * frameTime);
  }
  if (Camera.X == 0 && Camera.Y == 0 && std::fabs(Camera.ZoomX - 1) < 0.0001f && std::fabs(Camera.ZoomY - 1) < 0.0001f)
    FCameraNeedReset = false;
}

// With now false, UpdateCamera eases the camera back over the next frames. With now true, the
// values snap but FCameraNeedReset is left as it was.
void TJWLGuiEngine::ResetaCamera(bool now) {
  if (!now) {
    FCameraNeedReset = true;
    return;
  }
  Camera.ZoomX = Camera.ZoomY = 1;
  Camera.X = Camera.Y = 0;
}

void TJWLGuiEngine::Render() {
  if (!GetRoot().Visible()) return;
  GetRoot().Render();
  // RenderFront is called after the normal pass, so what it draws is drawn later.
  RenderFront();
}

void TJWLGuiEngine::RenderFront() { GetRoot().RenderFront(); }

TJWLControl* TJWLGuiEngine::ComponentByName(std::string_view name) const {
  TJWLControl* found = FProject->Root().ComponentByName(name);
  // A miss is logged with the project's file name, and null is returned.
  if (!found) log_Add(FProject->FileName + " - Component " + std::string(name) + " not found...");
  return found;
}

TJWLControl* TJWLGuiEngine::ComponentByType(std::string_view className) const {
  return FProject->Root().ComponentByType(className);
}

namespace {

const TJWLPropertyInfo* AnyProperty(const TJWLControl& control, std::string_view name) {
  // pfAll searches every kind of property the class declares.
  return control.ClassInfo().FindProperty(name, pfAll);
}

}  // namespace

bool JWLControlFlag(const TJWLControl& control, std::string_view property) {
  const TJWLPropertyInfo* info = AnyProperty(control, property);
  // A property that exists but is not a boolean also gives false.
  if (!info || info->Type != ptBoolean) return false;
  return std::get<bool>(info->Get(control));
}

std::string JWLControlText(const TJWLControl& control, std::string_view property) {
  const TJWLPropertyInfo* info = AnyProperty(control, property);
  // An empty string is returned when the property is missing or is not a string.
  if (!info || info->Type != ptString) return {};
  return std::get<std::string>(info->Get(control));
}
