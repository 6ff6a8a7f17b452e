// The extended controls' registration and behaviour: radio groups under clicks, the scene container
// answering the buttons' selection question, the ambient sound through the engine's sound hooks, the
// timer's one-byte minimum, and the script properties of the extended classes.
#include "ex_fixture.h"
#include "file_builder.h"
#include "record_check.h"

#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiButton.h"
#include "engine/gui_ex/jwlGuiCheckBasic.h"
#include "engine/gui_ex/jwlGuiCheckBoxNew.h"
#include "engine/gui_ex/jwlGuiContador.h"
#include "engine/gui_ex/jwlGuiDragObjects.h"
#include "engine/gui_ex/jwlGuiGameContainer.h"
#include "engine/gui_ex/jwlGuiGameDialog.h"
#include "engine/gui_ex/jwlGuiLabelContagem.h"
#include "engine/gui_ex/jwlGuiSFXAmbience.h"
#include "engine/gui_ex/jwlGuiWindowsEx.h"

#include <algorithm>
#include <bit>
#include <cctype>

namespace {

using Strings = std::vector<std::string>;

// Every extended class with its base, in registration order.
constexpr std::pair<std::string_view, std::string_view> kTable[] = {
    {"TJWLButtonFont", "TJWLButton"},
    {"TJWLLabelWriting", "TJWLLabel"},
    {"TJWLLabelStrike", "TJWLLabel"},
    {"TJWLGameContainer", "TJWLContainer"},
    {"TJWLListBoxNew", "TJWLListBox"},
    {"TJWLLayer", "TJWLLayerBase"},
    {"TJWLLayerGoto", "TJWLLayer"},
    {"TJWLLayerAnim", "TJWLLayer"},
    {"TJWLImagem", "TJWLLayerBase"},
    {"TJWLJanela", "TJWLWindow"},
    {"TJWLAnimacao", "TJWLAnimationCtrl"},
    {"TJWLParticle", "TJWLControl"},
    {"TJWLPopUp", "TJWLContainer"},
    {"TJWLWindowFrame", "TJWLWindow"},
    {"TJWLWindowBasic", "TJWLWindow"},
    {"TJWLButtonBasic", "TJWLButton"},
    {"TJWLCheckBoxBasic", "TJWLCheckbox"},
    {"TJWLRadioButtonBasic", "TJWLCheckbox"},
    {"TJWLBackground", "TJWLPicture"},
    {"TDragableObject", "TJWLLayer"},
    {"TDragToPolygon", "TJWLLayer"},
    {"TJWLLayerParticle", "TDragableObject"},
    {"TJWLSparkle", "TJWLLayerParticle"},
    {"TJWLSparkleNew", "TJWLSparkle"},
    {"TJWLLayerPath", "TJWLImagem"},
    {"TJWLDialogEX", "TJWLWindow"},
    {"TJWLDialogEXModal", "TJWLDialog"},
    {"TGameDialog", "TJWLDialogEX"},
    {"TInventoryObject", "TDragableObject"},
    {"TDragToPolygonAttach", "TDragToPolygon"},
    {"TDragToPolygonBalanca", "TDragToPolygon"},
    {"TLayerClickRotate", "TJWLLayer"},
    {"TJWLLayerParallax", "TJWLLayer"},
    {"TJWLRect", "TJWLControl"},
    {"TJWLButtonFontNew", "TJWLButtonFont"},
    {"TJWLWindowNew", "TJWLWindow"},
    {"TJWLDialogNew", "TJWLWindowNew"},
    {"TJWLButtonFontImage", "TJWLButtonFont"},
    {"TJWLButtonFontImagePlus", "TJWLButtonFontImage"},
    {"TGameDialogNew", "TGameDialog"},
    {"TGameDialogNewStretch", "TGameDialogNew"},
    {"TGameDialogNewPedacos", "TGameDialogNew"},
    {"TJWLCheckBoxNew", "TJWLCheckbox"},
    {"TJWLEditNew", "TJWLEdit"},
    {"TJWLRadioBox", "TJWLCheckBoxNew"},
    {"TJWLSliderNew", "TJWLSlider"},
    {"TJWLSliderNewImage", "TJWLSlider"},
    {"TJWLButtonFontAnimation", "TJWLButtonFont"},
    {"TJWLContador", "TJWLControl"},
    {"TAnimation", "TJWLImagem"},
    {"TJWLLayerGrid", "TJWLCamada"},
    {"TJWLLayerGridCortina", "TJWLLayerGrid"},
    {"TJWLColorFrame", "TJWLControl"},
    {"TJWLCamada", "TJWLContainer"},
    {"TWAnimation", "TJWLContainer"},
    {"TWAnimationObject", "TJWLContainer"},
    {"TWAnimationFrame", "TJWLControl"},
    {"TWAnimationGridPoint", "TJWLControl"},
    {"TWAnimationGrid", "TWAnimation"},
    {"TCoolSprite", "TJWLLayer"},
    {"TJwlLayerStretch", "TJWLLayer"},
    {"TJWLLayerVideo", "TJWLLayerBase"},
    {"TJWLLayerVideoMask", "TJWLLayerVideo"},
    {"TJWLPanelPedacos", "TJWLContainer"},
    {"TJWLSparkleSuper", "TJWLSparkle"},
    {"TJWLLayerGetItem", "TJWLLayer"},
    {"TJWLLayerBlackBar", "TJWLLayer"},
    {"TDragToPolygonObject", "TDragToPolygon"},
    {"TJWLLayerNavigation", "TJWLLayer"},
    {"TJWLLayerNavigationHOScene", "TJWLLayerNavigation"},
    {"TJWLSFXAmbience", "TJWLControl"},
    {"TJWLLabelContagem", "TJWLLabel"},
    {"TJWLLayerGetDiaryItem", "TJWLLayer"},
};

// The extended classes come after the standard ones, exactly the table's classes in its order, each on
// its base.
TEST(GuiExRegistration, ExtendedClassesFollowTheStandardOnesInTableOrderOnTheirBases) {
  const TJWLControlFactory factory = ExtendedFactory();
  const size_t standard = TJWLControlFactory::Standard().Count();
  std::vector<std::string_view> registered;
  for (size_t i = standard; i < factory.Count(); ++i) registered.push_back(factory.List()[i]->Name);
  std::vector<std::string_view> expected;
  for (const auto& [name, base] : kTable) {
    const TJWLControlClass* c = factory.Find(name);
    ASSERT_NE(c, nullptr) << name;
    expected.push_back(name);
    ASSERT_NE(c->Parent, nullptr) << name;
    EXPECT_EQ(c->Parent->Name, base) << name;
  }
  EXPECT_EQ(registered, expected);
}

// The text form finds a stored field by its name from the class up to its bases, so a name used twice
// in a lineage hides the base's field from the compiler; pictures and own pattern names must not clash.
TEST(GuiExRegistration, EveryStoredFieldHasANameOfItsOwnInItsClassLineage) {
  const TJWLControlFactory factory = ExtendedFactory();
  for (const TJWLControlClass* c : factory.List()) {
    std::vector<std::string> names;
    for (const TJWLControlClass* level : c->Lineage())
      for (const TJWLPropertyInfo& info : level->Properties)
        if ((info.Flags & pfStored) && info.Set) {
          std::string name(info.Name);
          std::ranges::transform(name, name.begin(), [](unsigned char ch) { return std::tolower(ch); });
          EXPECT_EQ(std::ranges::count(names, name), 0) << info.Name << " twice in " << c->Name;
          names.push_back(name);
        }
  }
}

// An engine that hears the sounds asked of it and hands out ambient stream ids from 7 on.
class TSoundEngine : public TJWLGuiEngine {
 public:
  TSoundEngine() : TJWLGuiEngine(ExtendedFactory()) {}
  void PlaySfx(const std::string& name) override { Heard.push_back("sfx " + name); }
  int32_t PlaySomAmbiente(const std::string& name, bool looped, float volume, float delay) override {
    Heard.push_back("ambient " + name + (looped ? " looped " : " once ") + std::to_string(static_cast<int>(volume)) +
                    " " + std::to_string(static_cast<int>(delay)));
    return volume > 0 ? NextStream++ : 0;
  }
  Strings Take() { return std::exchange(Heard, {}); }

  Strings Heard;
  int32_t NextStream = 7;
};

class GuiExInteraction : public ::testing::Test {
 protected:
  GuiExInteraction() {
    Engine.SetViewport({0, 0, 1024, 768});
    Engine.Script().OnPrint = [this](TJWLScript&, const std::string& text) { Engine.Heard.push_back(text); };
    Engine.Script().OnError = [this](TJWLScript&, const std::string& text) { Engine.Heard.push_back("error " + text); };
  }
  ~GuiExInteraction() override { Engine.GetRoot().Clear(); }

  template <class T>
  T& Make(TJWLContainer& parent, const std::string& name, float x, float y, float w = 40, float h = 20) {
    return Place(static_cast<T&>(*Engine.Factory().CreateControl(T::Class.Name, Engine, parent)), name, x, y, w, h);
  }
  void Click(const TJWLControl& control) {
    const TRectf r = control.GetClientRect();
    const auto x = static_cast<int32_t>((r.Left + r.Right) / 2), y = static_cast<int32_t>((r.Top + r.Bottom) / 2);
    Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_MOVED, x, y, 0));
    Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_PRESSED, x, y, 0));
    Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_RELEASED, x, y, 0));
  }

  TSoundEngine Engine;
};

// The count climbs MaxValue / Duration per second, plays its sound on every counting update, shows the
// rounded value through the format and stops at the maximum; a delay holds it; a maximum of 0 never counts.
TEST_F(GuiExInteraction, CountingLabelCountsToItsMaximumThroughTheFormat) {
  auto& label = Make<TJWLLabelContagem>(Engine.GetRoot(), "Count", 0, 0);
  label.SetCaption("-");
  Engine.Take();
  label.Play(0.5f);
  label.Update(0.25f);
  EXPECT_EQ(label.CaptionLocalized(), "-") << "still waiting";
  label.Update(0.25f);
  EXPECT_EQ(label.CaptionLocalized(), "x 13") << "starts counting in the update that ends the wait";
  label.Update(0.75f);
  EXPECT_EQ(label.CaptionLocalized(), "x 50");
  label.Update(1.5f);
  EXPECT_EQ(label.CaptionLocalized(), "x 100");
  EXPECT_FALSE(label.Active());
  EXPECT_EQ(Engine.Take(), (Strings(3, "sfx sfx-results-number-increase")));
  label.Update(1);
  EXPECT_EQ(Engine.Take(), Strings{}) << "stopped";

  label.SetTextFormat("%s %d%%");
  label.SetMaxValue(8);
  label.Play(0);
  label.Update(1);
  EXPECT_EQ(label.CaptionLocalized(), "%s 4%") << "only one integer is formatted";

  label.SetMaxValue(0);
  label.Play(0);
  label.Update(1);
  EXPECT_FALSE(label.Active());
  EXPECT_EQ(label.CaptionLocalized(), "%s 4%");
}

// Counted in whole frames the label shows half its maximum at half its duration and the maximum at the
// end; a duration of 0 lands on the target at once and a negative target is counted down to, both ending
// the count instead of running on forever.
TEST_F(GuiExInteraction, CountingLabelEndsForAnyDurationAndTarget) {
  const struct {
    int32_t MaxValue;
    float Duration;
    float Half, End;  // seconds
    const char *AtHalf, *AtEnd;
  } cases[] = {
      {100, 2, 1, 2, "x 50", "x 100"},
      {100, 0, 0.05f, 0.05f, "x 100", "x 100"},
      {-10, 1, 0.5f, 1, "x -5", "x -10"},
  };
  auto& label = Make<TJWLLabelContagem>(Engine.GetRoot(), "Count", 0, 0);
  for (const auto& c : cases) {
    label.SetMaxValue(c.MaxValue);
    label.SetDuration(c.Duration);
    label.Play(0);
    float t = 0;
    for (; t < c.Half - 0.025f; t += 0.05f) label.Update(0.05f);
    EXPECT_EQ(label.CaptionLocalized(), c.AtHalf) << c.MaxValue << " in " << c.Duration;
    for (; t < c.End - 0.025f; t += 0.05f) label.Update(0.05f);
    EXPECT_EQ(label.CaptionLocalized(), c.AtEnd) << c.MaxValue << " in " << c.Duration;
    label.Update(0.05f);
    EXPECT_FALSE(label.Active()) << c.MaxValue << " in " << c.Duration;
    EXPECT_EQ(label.CaptionLocalized(), c.AtEnd) << c.MaxValue << " in " << c.Duration;
  }
}

template <class TRadio>
std::string CheckedOnes(const std::vector<TRadio*>& radios) {
  std::string names;
  for (const TRadio* radio : radios)
    if (radio->Checked()) names += radio->Name();
  return names;
}

// A radio box click checks it and unchecks the radio boxes of its group among its siblings only; its
// OnChange runs when it was unchecked. A flat radio button reaches its group anywhere inside its parent.
TEST_F(GuiExInteraction, RadioClicksUncheckTheOthersOfTheirGroup) {
  TJWLContainer& panel = Make<TJWLContainer>(Engine.GetRoot(), "Panel", 0, 0, 400, 300);
  TJWLContainer& inner = Make<TJWLContainer>(panel, "Inner", 0, 200, 400, 100);
  auto& a = Make<TJWLRadioBox>(panel, "A", 0, 0);
  auto& b = Make<TJWLRadioBox>(panel, "B", 50, 0);
  auto& c = Make<TJWLRadioBox>(panel, "C", 100, 0);
  auto& d = Make<TJWLRadioBox>(inner, "D", 0, 0);
  for (TJWLRadioBox* r : {&a, &b, &d}) r->SetGroup(1);
  c.SetGroup(2);
  for (TJWLRadioBox* r : {&a, &c, &d}) r->SetChecked(true);
  a.SetOnChange("Changed");
  b.SetOnChange("Changed");
  Engine.Init(false);
  Engine.Script().RunString("function Changed(s) Print(s.Name, s.Checked) end");
  Engine.Take();

  Click(b);
  EXPECT_EQ(CheckedOnes<TJWLRadioBox>({&a, &b, &c, &d}), "BCD");
  EXPECT_EQ(Engine.Take(), (Strings{"B", "false", "sfx click"}));
  Click(b);
  EXPECT_EQ(CheckedOnes<TJWLRadioBox>({&a, &b, &c, &d}), "BCD") << "a checked radio box stays checked";
  EXPECT_EQ(Engine.Take(), (Strings{"sfx click"}));
  b.SetEnabled(false);
  Click(b);
  EXPECT_EQ(Engine.Take(), Strings{});

  TJWLContainer& box = Make<TJWLContainer>(Engine.GetRoot(), "Box", 500, 0, 400, 300);
  TJWLContainer& nested = Make<TJWLContainer>(box, "Nested", 500, 200, 400, 100);
  auto& e = Make<TJWLRadioButtonBasic>(box, "E", 500, 0);
  auto& f = Make<TJWLRadioButtonBasic>(nested, "F", 500, 250);
  auto& g = Make<TJWLRadioButtonBasic>(nested, "G", 600, 250);
  g.SetGroup(2);
  for (TJWLRadioButtonBasic* r : {&f, &g}) r->SetChecked(true);
  Engine.Init(false);
  Click(e);
  EXPECT_EQ(CheckedOnes<TJWLRadioButtonBasic>({&e, &f, &g}), "EG");
}

// Buttons ask whether the root's first control is a scene container with an object selected; the
// scene container answers, and while it holds an object a button cannot become the hover.
TEST_F(GuiExInteraction, TheSceneContainerAnswersTheButtonsSelectionQuestion) {
  auto& button = Make<TJWLButton>(Engine.GetRoot(), "Play", 600, 600);
  EXPECT_EQ(Engine.GameSelection(), TJWLGuiEngine::gsNoGame);
  auto& scene = Make<TJWLGameContainer>(Engine.GetRoot(), "Scene", 0, 0);
  EXPECT_EQ(Engine.GameSelection(), TJWLGuiEngine::gsNoGame) << "only the first control counts";
  scene.SendToBack();
  ASSERT_EQ(&Engine.GetRoot().Controls()[0], &scene);
  EXPECT_EQ(Engine.GameSelection(), TJWLGuiEngine::gsNothingSelected);
  Engine.SetHover(&button);
  EXPECT_EQ(Engine.Hover(), &button);
  Engine.SetHover(nullptr);

  scene.SetObjectSelected(true);
  EXPECT_EQ(Engine.GameSelection(), TJWLGuiEngine::gsObjectSelected);
  Engine.SetHover(&button);
  EXPECT_EQ(Engine.Hover(), nullptr);
}

// Active, the ambient control starts its sound once through the engine and keeps the stream; turned off
// it silences that sound with a volume of 0, and turned on again it starts it anew.
TEST_F(GuiExInteraction, AmbientSoundStartsOnceWhileActiveAndIsSilencedWhenTurnedOff) {
  auto& ambience = Make<TJWLSFXAmbience>(Engine.GetRoot(), "Birds", 0, 0);
  ambience.SetSfxName("birds");
  ambience.SetVolume(40);
  ambience.Update(0.1f);
  EXPECT_EQ(Engine.Take(), Strings{}) << "inactive";

  Engine.Init(false);
  Engine.Script().RunString("Birds.Active = true");
  ambience.Update(0.1f);
  ambience.Update(0.1f);
  EXPECT_EQ(Engine.Take(), (Strings{"ambient birds looped 40 0"}));
  EXPECT_EQ(ambience.Stream(), 7);

  Engine.Script().RunString("Birds.Active = false; Print(Birds.Active)");
  ambience.Update(0.1f);
  EXPECT_EQ(Engine.Take(), (Strings{"ambient birds looped 0 0", "false"}));
  EXPECT_EQ(ambience.Stream(), 0);
  ambience.SetActive(true);
  ambience.Update(0.1f);
  EXPECT_EQ(Engine.Take(), (Strings{"ambient birds looped 40 0"}));
  EXPECT_EQ(ambience.Stream(), 8);
}

// The timer's record holds only the lowest byte of MinValue's float32: writing keeps that byte, reading
// puts it under the other bytes of the field, which are 0 in a new timer.
TEST_F(GuiEx, TimerRecordsKeepOneByteOfTheMinimum) {
  auto& timer = Make<TJWLContador>("Clock");
  timer.SetMinValue(std::bit_cast<float>(0x3FC000ABu));
  TJWLWriter w;
  timer.SaveToStream(w);
  auto& loaded = Make<TJWLContador>("Loaded");
  ReadAndWriteBack(loaded, w.Bytes());
  loaded.SetName("Loaded");
  EXPECT_EQ(std::bit_cast<uint32_t>(loaded.MinValue()), 0xABu);
  EXPECT_EQ(loaded.MaxValue(), 10.0f);

  EXPECT_EQ(Run("Clock.Valor = 2.5; Print(Clock.Valor)"), Strings{"2.5"});
  EXPECT_EQ(timer.Valor(), 2.5f);
}

// A dragable object returns to where its record put it.
TEST_F(GuiEx, ADragableObjectRemembersItsLoadedPosition) {
  auto& source = Make<TDragableObject>("Source", 120, 45);
  TJWLWriter w;
  source.SaveToStream(w);
  auto& loaded = Make<TDragableObject>("Loaded");
  ReadAndWriteBack(loaded, w.Bytes());
  EXPECT_EQ(loaded.OriginalPos().X, 120);
  EXPECT_EQ(loaded.OriginalPos().Y, 45);
}

struct TScriptCase {
  const char* ClassName;
  const char* Statement;  // run with the control named Ctl
  Strings Printed;
};

const TScriptCase kScriptCases[] = {
    {"TJWLLabelStrike", "Ctl.Strike = true; Print(Ctl.Strike)", {"true"}},
    {"TJWLCheckBoxNew", "Ctl.Focusable = false; Print(Ctl.Focusable)", {"false"}},
    {"TJWLRadioBox", "Print(Ctl.Focusable, Ctl.Checked)", {"true", "false"}},
    {"TGameDialog", "Ctl.Modal = false; Print(Ctl.Modal)", {"false"}},
    {"TGameDialogNewStretch", "Print(Ctl.Modal, Ctl.Image ~= nil)", {"true", "true"}},
    {"TJWLGameContainer", "Print(Ctl.Image ~= nil)", {"true"}},
    {"TJWLImagem", "Ctl.AutoPlay = false; Ctl.UpdateColor = true; Print(Ctl.AutoPlay, Ctl.UpdateColor, Ctl.Playing)",
     {"false", "true", "false"}},
    {"TJWLLayerParticle", "Ctl.AutoPlay = false; Print(Ctl.AutoPlay)", {"false"}},
    {"TJWLSparkleNew", "Ctl.Active = true; Print(Ctl.Active)", {"true"}},
    {"TJWLSparkleSuper", "Ctl.PopUp = 'pop'; Ctl.BlackBarText = 'look'; Print(Ctl.PopUp, Ctl.BlackBarText)",
     {"pop", "look"}},
    {"TDragToPolygonAttach", "Print(Ctl.AttachedObject, Ctl.CorrectObjectAttached)", {"", "false"}},
    {"TDragToPolygonBalanca", "Print(Ctl.Peso)", {"0"}},
    {"TJWLSFXAmbience", "Ctl.Active = true; Print(Ctl.Active)", {"true"}},
};

TEST_F(GuiEx, ExtendedScriptPropertiesReadAndWrite) {
  for (const TScriptCase& c : kScriptCases) {
    SCOPED_TRACE(c.ClassName);
    TJWLControl* control = Engine.Factory().CreateControl(c.ClassName, Engine, Engine.GetRoot());
    control->SetName("Ctl");
    EXPECT_EQ(Run(c.Statement), c.Printed);
    control->SetName(std::string("Done") + c.ClassName);
  }
}

// A game dialog whose Modal is off does not count as the open game dialog that limits input.
TEST_F(GuiEx, OnlyModalGameDialogsLimitInput) {
  auto& dialog = Make<TGameDialog>("Dialog");
  Engine.GamesDialog().push_back(&dialog);
  EXPECT_EQ(Engine.GetGameDialog(), &dialog);
  dialog.SetModal(false);
  EXPECT_EQ(Engine.GetGameDialog(), nullptr);
  Engine.GamesDialog().clear();
}

// A picture dialog pops in when shown: it grows from nothing and fades in within 0.3 s, and runs OnShow.
TEST_F(GuiEx, APictureDialogPopsInWhenShown) {
  auto& dialog = Make<TJWLDialogEX>("Pop");
  dialog.SetOnShow("Shown");
  Run("function Shown(s) Print('shown ' .. s.Name) end");
  dialog.Show();
  EXPECT_EQ(std::exchange(Printed, {}), Strings{"shown Pop"});
  dialog.Update(0.15f);
  EXPECT_GT(dialog.Scale(), 0.0f);
  EXPECT_LT(dialog.Scale(), 1.0f);
  EXPECT_GT(dialog.Alpha(), 0.0f);
  EXPECT_LT(dialog.Alpha(), 1.0f);
  Advance(dialog, 0.2f);
  EXPECT_EQ(dialog.Scale(), 1.0f);
  EXPECT_EQ(dialog.Alpha(), 1.0f);
}

// An attach target knows when the object attached is the one it wants.
TEST(GuiExScene, AnAttachTargetKnowsWhenTheRightObjectIsAttached) {
  TJWLGuiEngine engine(ExtendedFactory());
  TDragToPolygonAttach target(engine);
  target.SetCorrectObjectName("Key");
  EXPECT_FALSE(target.CorrectObjectAttached());
  target.SetAttachedObject("Spoon");
  EXPECT_FALSE(target.CorrectObjectAttached());
  target.SetAttachedObject("Key");
  EXPECT_TRUE(target.CorrectObjectAttached());
}

}  // namespace
