// The test-only control classes and the fixture.
#include "gui_fixture.h"

#include "platform/backend/window_backend.h"
#include "platform/bsl_input.h"
#include "platform/bsl_log.h"
#include "platform/internal/bsl_frame_hooks.h"
#include "platform/internal/bsl_log_internal.h"

#include <fstream>
#include <sstream>

namespace {

using B = TTestButton;

// One row per button property. The Level row has a default of 50 and carries 0 and 100 beside it;
// Style takes its words from StyleWords.
const TJWLPropertyInfo kButtonProperties[] = {
    {"Caption", ptString, &JWLGetter<B, &B::Caption>, &JWLSetter<B, &B::SetCaption>, std::string(), {}, {}, {}, pfAll},
    {"OnClick", ptString, &JWLGetter<B, &B::OnClick>, &JWLSetter<B, &B::SetOnClick>, std::string(), {}, {}, {},
     pfStored | pfDebug},
    {"EnterButtonExecute", ptBoolean, &JWLGetter<B, &B::EnterButtonExecute>, &JWLSetter<B, &B::SetEnterButtonExecute>,
     false, {}, {}, {}, pfStored | pfDebug, 51},
    {"Level", ptInteger, &JWLGetter<B, &B::Level>, &JWLSetter<B, &B::SetLevel>, int64_t{50}, 0, 100, {}, pfAll},
    {"Style", ptEnumeration, &JWLGetter<B, &B::Style>, &JWLSetter<B, &B::SetStyle>, int64_t{0}, {}, {},
     B::StyleWords, pfAll},
};

// A boolean property with the given name, bound to T's Flag and SetFlag, so each test class shows
// one flag under a name of its own.
template <class T>
TJWLPropertyInfo kNamedFlag(std::string_view name) {
  return {name, ptBoolean, &JWLGetter<T, &T::Flag>, &JWLSetter<T, &T::SetFlag>, false, {}, {}, {}, pfAll};
}

const TJWLPropertyInfo kButtonFontProperties[] = {kNamedFlag<TTestButtonFont>("FocusableWithGameDialog")};
const TJWLPropertyInfo kDialogProperties[] = {kNamedFlag<TTestGameDialog>("Modal")};
const TJWLPropertyInfo kGameContainerProperties[] = {kNamedFlag<TTestGameContainer>("ObjectSelected")};

}  // namespace

// Each test class takes the engine's class name and parent (TJWLButton, TGameDialog...), so saved
// projects and CreateControl by name build these test classes.
const TJWLControlClass TTestButton::Class = {"TJWLButton", &TJWLControl::Class, &JWLCreateControl<TTestButton>,
                                             kButtonProperties};
const TJWLControlClass TTestButtonFont::Class = {"TJWLButtonFont", &TTestButton::Class,
                                                 &JWLCreateControl<TTestButtonFont>, kButtonFontProperties};
const TJWLControlClass TTestPanel::Class = {"TTestPanel", &TJWLContainer::Class, &JWLCreateControl<TTestPanel>, {}};
const TJWLControlClass TTestGameDialog::Class = {"TGameDialog", &TJWLContainer::Class,
                                                 &JWLCreateControl<TTestGameDialog>, kDialogProperties};
const TJWLControlClass TTestCamada::Class = {"TJWLCamada", &TJWLContainer::Class, &JWLCreateControl<TTestCamada>, {}};
const TJWLControlClass TTestRadio::Class = {"TJWLRadioBox", &TJWLControl::Class, &JWLCreateControl<TTestRadio>, {}};
const TJWLControlClass TTestGameContainer::Class = {"TJWLGameContainer", &TJWLContainer::Class,
                                                    &JWLCreateControl<TTestGameContainer>, kGameContainerProperties};

// The click tracker sees the press before the recording base.
void TTestButton::mousePressed(const TJWLMouseEvent& e) {
  FClick.Pressed(*this);
  TRecording::mousePressed(e);
}

void TTestButton::mouseReleased(const TJWLMouseEvent& e) {
  TRecording::mouseReleased(e);
  // Only a release that FClick accepts as a click writes '<name> clicked' and runs the OnClick
  // script. The cast needs the engine to be a TTestEngine.
  if (FClick.Released(*this, e)) {
    static_cast<TTestEngine&>(Engine()).Heard.push_back(Name() + " clicked");
    Engine().ExecuteEvent(this, FOnClick);
  }
}

namespace {

// The stand-ins come first, so their names find them before the engine's own classes of the same name.
TJWLControlFactory TestFactory() {
  TJWLControlFactory factory;
  for (const TJWLControlClass* c : {&TTestButton::Class, &TTestButtonFont::Class, &TTestPanel::Class,
                                    &TTestGameDialog::Class, &TTestCamada::Class, &TTestRadio::Class,
                                    &TTestGameContainer::Class})
    factory.Add(*c);
  const TJWLControlFactory standard = TJWLControlFactory::Standard();
  for (const TJWLControlClass* c : standard.List()) factory.Add(*c);
  return factory;
}

}  // namespace

// Every TTestEngine builds its controls from the test factory.
TTestEngine::TTestEngine() : TJWLGuiEngine(TestFactory()) {}

// The key is down for exactly one update, then the input state is cleared, so the next frame sees
// no key.
void UpdateWithKeyDown(TJWLGuiEngine& engine, int key) {
  bsl::TWindowEvent down;
  down.Kind = bsl::TWindowEventKind::KeyDown;
  down.Key = key;
  bsl::InputHandleEvent(down);
  engine.Update(0.01f);
  key_ClearState();
}

TGuiTest::TGuiTest() { Engine.SetViewport({0, 0, 1024, 768}); }

// Returns the events heard so far and empties the list.
std::vector<std::string> TGuiTest::Heard() { return std::exchange(Engine.Heard, {}); }

TGuiLog::TGuiLog() {
  // Drops lines waiting from earlier logging, so the file holds only what happens while this
  // object lives.
  bsl::DropPendingLogLines();
  log_Init(FFolder.Path("log.txt"));
}

TGuiLog::~TGuiLog() { log_Close(); }

std::string TGuiLog::Text() const {
  // Read back as binary, whole, so the text is exactly as logged.
  std::ifstream in(FFolder.Path("log.txt"), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
