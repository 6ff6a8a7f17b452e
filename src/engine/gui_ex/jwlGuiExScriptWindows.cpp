// Script functions that show, hide and order windows, pop-ups and dialogs.
#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiScriptObjects.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlGuiExScript.h"
#include "engine/gui_ex/jwlGuiGameContainer.h"

using namespace jwlExScript;

namespace {

// The named control, or without a name the modal control or else the modal game dialog.
TJWLControl* NamedOrModal(lua_State* L) {
  // The type test lets a call with no name, or with nil, fall through to the modal target.
  if (lua_type(L, 1) == LUA_TSTRING) return Control(L, 1);
  return Engine(L).ModalTarget();
}

int ShowWindow(lua_State* L) {
  const std::string name = JWLCheckString(L, 1);
  const auto duration = static_cast<float>(JWLCheckNumber(L, 2));
  // Only a value equal to anFade chooses the fade. Every other number, the default 0 included,
  // gives anMove.
  const TShowHideWindowAnimation animation = static_cast<int>(OptNumber(L, 3, 0)) == anFade ? anFade : anMove;
  TJWLGuiEngineEX& engine = Engine(L);
  // Argument 4 defaults to 1, and any nonzero number passes true.
  engine.CenterWindow(name, true, OptNumber(L, 4, 1) != 0, animation, duration);
  // After centring, the control the engine reports as focused is given focus again.
  if (TJWLControl* window = engine.Focused()) window->Focus();
  return 0;
}

int CloseWindow(lua_State* L) {
  if (TJWLControl* window = NamedOrModal(L))
    Engine(L).HideWindow(*window, anMove, static_cast<float>(OptNumber(L, 2, 0.2)));
  return 0;
}

int ShowWindowNew(lua_State* L) {
  if (TJWLControl* window = Control(L, 1))
    Engine(L).ShowWindowNew(*window, static_cast<int>(OptNumber(L, 2, 1)), OptBoolean(L, 4, true),
                            static_cast<float>(OptNumber(L, 3, 0.3)));
  return 0;
}

int HideWindowNew(lua_State* L) {
  if (TJWLControl* window = NamedOrModal(L))
    Engine(L).HideWindowNew(*window, static_cast<int>(OptNumber(L, 2, 1)), static_cast<float>(OptNumber(L, 3, 0.3)));
  return 0;
}

int ShowPopUp(lua_State* L) {
  if (TJWLControl* popUp = Control(L, 1)) Engine(L).ShowPopUp(*popUp, true);
  return 0;
}

int ClosePopUp(lua_State* L) {
  // The delay defaults to 0.
  if (TJWLControl* popUp = Control(L, 1)) Engine(L).ClosePopUp(*popUp, static_cast<float>(OptNumber(L, 2, 0)));
  return 0;
}

int CloseModal(lua_State* L) {
  // With no argument, CloseModal gets an empty string.
  Engine(L).CloseModal(OptString(L, 1, ""));
  return 0;
}

int SetVisible(lua_State* L) {
  // The delay is checked before the control is looked up, so a missing number raises an error even
  // when the name matches nothing.
  const auto delay = static_cast<float>(JWLCheckNumber(L, 2));
  if (TJWLControl* control = Control(L, 1)) control->SetControlVisible(delay);
  return 0;
}

int SetInvisible(lua_State* L) {
  // Hides at once, with no delay or animation.
  if (TJWLControl* control = Control(L, 1)) control->SetVisible(false);
  return 0;
}

int MoveToFront(lua_State* L) {
  if (TJWLControl* control = Control(L, 1)) control->MoveToFront();
  return 0;
}

int SendToBack(lua_State* L) {
  if (TJWLControl* control = Control(L, 1)) control->SendToBack();
  return 0;
}

int ChangeParent(lua_State* L) {
  TJWLControl* control = Control(L, 1);
  // The new parent must be a container. A non-container or missing name leaves the tree unchanged.
  auto* parent = dynamic_cast<TJWLContainer*>(Control(L, 2));
  if (!control || !parent) return 0;
  // Any selection in the game container is dropped before the control moves.
  if (auto* scene = dynamic_cast<TJWLGameContainer*>(Engine(L).ComponentByType("TJWLGameContainer")))
    scene->SetObjectSelected(false);
  control->SetParent(*parent);
  return 0;
}

int ControlByName(lua_State* L) {
  // The lookup starts at the engine root, so any control in the tree can be found by name.
  JWLPushControl(L, Engine(L).GetRoot().ComponentByName(JWLCheckString(L, 1)));
  return 1;
}

int Exists(lua_State* L) {
  // Scripts call this as lower-case "exists".
  lua_pushboolean(L, Engine(L).GetRoot().ComponentByName(JWLCheckString(L, 1)) != nullptr);
  return 1;
}

int Hover(lua_State* L) {
  JWLPushControl(L, Engine(L).Hover());
  return 1;
}

int EngineRoot(lua_State* L) {
  JWLPushControl(L, &Engine(L).GetRoot());
  return 1;
}

int AnimationActive(lua_State* L) {
  TJWLControl* control = Control(L, 1);
  // A missing control reports false rather than raising an error.
  lua_pushboolean(L, control && control->AnimationActive());
  return 1;
}

// One long update lands every running animation on its end, and the control is hidden.
int StopAnimation(lua_State* L) {
  if (TJWLControl* control = Control(L, 1)) {
    // 1000 is passed as the elapsed time, so animations running shorter than that finish in this
    // one step.
    control->Update(1000);
    control->SetVisible(false);
  }
  return 0;
}

int TemGameDialog(lua_State* L) {
  // True while ModalTarget finds a modal control or game dialog.
  lua_pushboolean(L, Engine(L).ModalTarget() != nullptr);
  return 1;
}

}  // namespace

void JWLRegisterWindowFunctions(TJWLGuiEngineEX& engine) {
  Register(engine, {{"ShowWindow", ShowWindow}, {"CloseWindow", CloseWindow}, {"ShowWindowNew", ShowWindowNew},
                    {"HideWindowNew", HideWindowNew}, {"ShowPopUp", ShowPopUp}, {"ClosePopUp", ClosePopUp},
                    {"CloseModal", CloseModal}, {"SetVisible", SetVisible}, {"SetInvisible", SetInvisible},
                    {"MoveToFront", MoveToFront}, {"SendToBack", SendToBack}, {"ChangeParent", ChangeParent},
                    {"ControlByName", ControlByName}, {"exists", Exists}, {"Hover", Hover},
                    {"EngineRoot", EngineRoot}, {"AnimationActive", AnimationActive},
                    {"StopAnimation", StopAnimation}, {"TemGameDialog", TemGameDialog}});
}
