// The GUI compiler's text form: decompiling and compiling again gives the same bytes, for the shipped
// demonstration and for a project holding every kind of value, and faulty sources are refused at the
// file, line and column of the fault.
#include "content_paths.h"
#include "tool_run.h"

#include "common/source_reader.h"
#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui_ex/jwlGuiExControls.h"
#include "gui_text.h"
#include "support/property_values.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A container class of the test's own, with one field of every kind a record holds; the compiler has
// never heard of it.
class TSampleBox : public TJWLContainer {
 public:
  static const TJWLControlClass Class;
  static constexpr std::string_view StyleWords[] = {"Flat", "Raised", "Sunken"};
  using TJWLContainer::TJWLContainer;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  uint8_t Style() const { return FStyle; }
  void SetStyle(uint8_t v) { FStyle = v; }
  uint8_t Level() const { return FLevel; }
  void SetLevel(uint8_t v) { FLevel = v; }
  int32_t Count() const { return FCount; }
  void SetCount(int32_t v) { FCount = v; }
  float Ratio() const { return FRatio; }
  void SetRatio(float v) { FRatio = v; }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& v) { FCaption = v; }
  bool Checked() const { return FChecked; }
  void SetChecked(bool v) { FChecked = v; }

 private:
  uint8_t FStyle = 0;
  uint8_t FLevel = 50;
  int32_t FCount = 0;
  float FRatio = 0.5f;
  std::string FCaption;
  bool FChecked = false;
};

using B = TSampleBox;
const TJWLPropertyInfo kSampleProperties[] = {
    {"Style", ptEnumeration, &JWLGetter<B, &B::Style>, &JWLSetter<B, &B::SetStyle>, int64_t{0}, {}, {}, B::StyleWords},
    {"Level", ptByte, &JWLGetter<B, &B::Level>, &JWLSetter<B, &B::SetLevel>, int64_t{50}, 0, 100, {}},
    {"Count", ptInteger, &JWLGetter<B, &B::Count>, &JWLSetter<B, &B::SetCount>, int64_t{0}, {}, {}, {}},
    {"Ratio", ptSingle, &JWLGetter<B, &B::Ratio>, &JWLSetter<B, &B::SetRatio>, 0.5, {}, {}, {}},
    {"Caption", ptString, &JWLGetter<B, &B::Caption>, &JWLSetter<B, &B::SetCaption>, std::string(), {}, {}, {}},
    {"Checked", ptBoolean, &JWLGetter<B, &B::Checked>, &JWLSetter<B, &B::SetChecked>, false, {}, {}, {}},
};
const TJWLControlClass TSampleBox::Class = {"TSampleBox", &TJWLContainer::Class, &JWLCreateControl<B>,
                                            kSampleProperties, nullptr, nullptr};

TJWLControlFactory SampleFactory() {
  TJWLControlFactory factory = TJWLControlFactory::Standard();
  factory.Add(TSampleBox::Class);
  return factory;
}

// The file as the engine writes it once it has read it.
std::vector<uint8_t> ReadAndWrite(std::span<const uint8_t> bytes, const TJWLControlFactory& factory) {
  TJWLGuiEngine engine(factory);
  TJWLReader reader(bytes);
  engine.Project().ReadFrom(reader);
  return engine.Project().SaveToBytes();
}

// A project with every header field, every kind of property value, texts that need quoting, line
// breaks in every place a text may hold them, and scripts that look like the text form's own words.
std::vector<uint8_t> EveryKindOfValue(const TJWLControlFactory& factory) {
  TJWLGuiEngine engine(factory);
  TJWLGuiProject& p = engine.Project();
  p.Name = "Every \"kind\" of \\ value";
  p.Author = "line one\r\nline two";
  p.Version = "tab\there";
  p.SetWidth(1024);
  p.SetHeight(768);
  p.GuiDefaultPath = "gui/";
  p.Cursor = {"cursors", "arrow"};
  p.ImagesControlLoading.Items() = {{1, "images/tiles.jwlimg", "tiles", 0}, {0, "b.png", "b", 1}};
  p.Script = "-- \"quoted\" # not a comment\nfunction F(s)\n\n  s.Left = 1\nLUA\nend\n";
  TJWLAction& quit = p.Actions.Add();
  quit.Name = "Quit";
  quit.Caption = "Quit the game";
  quit.Hint = "Leaves";
  quit.Category = "File";
  quit.Enabled = false;
  quit.Script = "Leave()\r\n";
  quit.Icon = {"icons", "quit"};
  p.Actions.Add().Name = "Plain";
  auto& english = p.Translations.Add("English", "en");
  english.Add("Hello", "Hello\nworld\n");
  english.Add("Empty", "");
  p.Translations.Add("Deutsch", "de");

  auto& box = static_cast<TSampleBox&>(*factory.CreateControl("TSampleBox", engine, p.Root()));
  box.SetName("Box");
  box.SetStyle(2);
  box.SetLevel(99);
  box.SetCount(-2147483647 - 1);
  box.SetRatio(0.1f);
  box.SetCaption("a \"b\"\tc\n");
  box.SetChecked(true);
  box.SetLeft(12.25f);
  box.SetWidth(300);
  box.SetHeight(200);
  box.SetMarginLeft(3);
  box.SetMarginBottom(-4);
  TJWLControl& child = *factory.CreateControl("TJWLControl", engine, box);
  child.SetName("Child");
  child.SetHint("two\nlines");
  child.SetTag(0x7FFFFFFF);
  child.SetRotation(33.3f);
  child.SetScaleX(1e-7f);
  child.SetScaleY(-2.5f);
  child.SetAnchor(anRight | anBottom);
  child.SetOnMouseEvent(TJWLControl::mePressed, "F");
  child.Pivot() = {4, false, -5};
  child.LocalPolygon().CreateCircle(5, 10.1f);
  child.SetAlpha(0);
  TJWLControl& empty = *factory.CreateControl("TJWLContainer", engine, box);
  empty.SetName("");
  return ReadAndWrite(p.SaveToBytes(), factory);
}

TEST(GuiCompiler, DecompilingAndCompilingGivesTheSameBytes) {
  const TJWLControlFactory factory = SampleFactory();
  const std::vector<uint8_t> every = EveryKindOfValue(factory);
  ASSERT_EQ(ReadAndWrite(every, factory), every) << "the engine's own writing is where the bytes settle";
  const std::string text = DecompileGui(every, factory);
  EXPECT_EQ(CompileGuiText(text, "every.gui", factory), every) << text;
  for (const char* line : {"  Style Sunken\n", "  Checked yes\n", "  Caption <<END\n  a \"b\"\tc\n  END\n",
                           "    Hint \"two\" lf \"lines\"\n", "    PivotCenter no\n", "author \"line one\" cr lf"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  EXPECT_NE(text.find("script <<LUA2\n"), std::string::npos) << "a block ends on a word its text does not hold";

  const std::vector<uint8_t> demo = ReadBytes(kDataFolder + "gui/demo.jwlgui");
  EXPECT_EQ(CompileGuiText(DecompileGui(demo), "demo.gui"), demo);
}

// Compiles the text, expects it back from the compiled file, and loads that file into the engine.
void CompileAndLoad(const std::string& text, TJWLGuiEngine& engine) {
  const std::vector<uint8_t> bytes = CompileGuiText(text, "controls.gui", engine.Factory());
  EXPECT_EQ(DecompileGui(bytes, engine.Factory()), text);
  ASSERT_TRUE(engine.LoadFromBytes(bytes, "controls.jwlgui"));
}

// Labels and pictures in their text form: colours in hex, the alignment by its word, a caption that must
// be given because it is not the generated name, and one that is left out because it is.
TEST(GuiCompiler, LabelsAndPicturesCompileFromTextAndDecompileToTheSameText) {
  const std::string text =
      "project \"Labels\"\nsize 1024 768\n"
      "\ncontrol TJWLLabel Title\n  Caption \"Score\"\n  Alignment alCenter\n  FontName \"arial8px\"\n"
      "  FontColor1 0x80FF0010\n  FontColor2 0xFF000000\n  FontOffsetX 1.5\n  DropShadow yes\n  MultiLine no\nend\n"
      "\ncontrol TJWLLabel Blank\n  Left 4\n  Caption \"\"\nend\n"
      "\ncontrol TJWLLabel Label3\nend\n"
      "\ncontrol TJWLPicture Logo\n  ImageName \"icons\"\n  PatternName \"star\"\nend\n";
  TJWLGuiEngine engine;
  ASSERT_NO_FATAL_FAILURE(CompileAndLoad(text, engine));
  EXPECT_EQ(engine.ComponentByName("Blank")->ClassInfo().Name, "TJWLLabel");
  EXPECT_EQ(JWLControlText(*engine.ComponentByName("Blank"), "Caption"), "");
  EXPECT_EQ(JWLControlText(*engine.ComponentByName("Label3"), "Caption"), "Label1");
}

// Windows and their kin in the text form: their own fields after the container's, children inside, the
// colours in hex; a message box and a page control have nothing of their own to say.
TEST(GuiCompiler, WindowsAndTheirKinCompileFromTextAndDecompileToTheSameText) {
  const std::string text =
      "project \"Windows\"\nsize 1024 768\n"
      "\ncontrol TJWLWindow Win\n  MarginTop 8\n  Movable yes\n  OnShow \"Shown\"\n"
      "  control TJWLSpinner Busy\n    Progress 0.5\n    Color2 0xFF0000FF\n    SkinSpoke \"My.Spoke\"\n  end\n"
      "end\n"
      "\ncontrol TJWLDialog Ask\n  Resizable yes\n  OnClose \"Closed\"\n  OverlayEnabled no\n"
      "  OverlayColor 0x40102030\nend\n"
      "\ncontrol TJWLAnimationCtrl Flame\n  OnAnimationEnd \"Burnt\"\n  Animation \"Fire\"\nend\n"
      "\ncontrol TJWLMessageBox News\nend\n"
      "\ncontrol TJWLPageControl Tabs\nend\n"
      "\ncontrol TJWLPanel3D Stage\n  FontName \"arial8px\"\nend\n";
  const std::vector<uint8_t> bytes = CompileGuiText(text, "windows.gui");
  EXPECT_EQ(DecompileGui(bytes), text);

  TJWLGuiEngine engine;
  ASSERT_TRUE(engine.LoadFromBytes(bytes, "windows.jwlgui"));
  EXPECT_TRUE(JWLControlFlag(*engine.ComponentByName("Win"), "Movable"));
  EXPECT_EQ(engine.ComponentByName("Busy")->Parent(), engine.ComponentByName("Win"));
  EXPECT_EQ(JWLControlText(*engine.ComponentByName("Flame"), "OnAnimationEnd"), "Burnt");
  EXPECT_EQ(engine.ComponentByName("Tabs")->ClassInfo().Name, "TJWLPageControl");
}

// Buttons and their kin; an action bar's buttons as a block of "<shortcut> <action name>" lines.
TEST(GuiCompiler, ButtonsCheckBoxesKeyBindersAndActionBarsCompileFromTextAndDecompileToTheSameText) {
  const std::string text =
      "project \"Controls\"\nsize 1024 768\n"
      "\ncontrol TJWLButton Play\n  Caption \"Play\"\n  OnClick \"OnPlay\"\n  SkinHover \"glow\"\n"
      "  TransitionDuration 0.5\n  TransitionEnabled yes\n  ActionName \"Go\"\n  EnterButtonExecute yes\n"
      "  Sfx \"sfx-boom\"\nend\n"
      "\ncontrol TJWLCheckbox Music\n  Caption \"Music\"\n  Checked yes\nend\n"
      "\ncontrol TJWLKeyBinder Keys\n  InputKey 4161\nend\n"
      "\ncontrol TJWLActionBar Bar\n  Buttons <<END\n  65 Fire\n  66 Heal\n  END\nend\n";
  TJWLGuiEngine engine;
  ASSERT_NO_FATAL_FAILURE(CompileAndLoad(text, engine));
  EXPECT_EQ(engine.ComponentByName("Bar")->ClassInfo().Name, "TJWLActionBar");
  EXPECT_EQ(JWLControlText(*engine.ComponentByName("Bar"), "Buttons"), "65 Fire\n66 Heal\n");
  EXPECT_TRUE(JWLControlFlag(*engine.ComponentByName("Play"), "EnterButtonExecute"));
}

// The input controls in their text form: the list box's items as one text with CR LF, the scroll bar's
// kind by its word, skin element names, and the fields left at their defaults left out.
TEST(GuiCompiler, InputControlsCompileFromTextAndDecompileToTheSameText) {
  const std::string text =
      "project \"Inputs\"\nsize 1024 768\n"
      "\ncontrol TJWLEdit Player\n  Text \"Zoë\"\n  SelStart 1\n  SelLength 2\n  MaxLength 12\n"
      "  OnChange \"NameChanged\"\n  SkinCursor \"Caret\"\nend\n"
      "\ncontrol TJWLComboBox Quality\n  Text \"High\"\n  FontName \"arial8px\"\nend\n"
      "\ncontrol TJWLSlider Music\n  Max 10\n  Min 2\n  Position 4.5\nend\n"
      "\ncontrol TJWLListBox Modes\n  ItemIndex 1\n  ItemHeight 20\n  ScrollbarName \"ModesBar\"\n"
      "  ItemsText \"a\" cr lf \"b\"\n  MarginTop 3\nend\n"
      "\ncontrol TJWLScrollBar ModesBar\n  Width 128\n  Height 16\n  Kind skHorisontal\n  Max 7\n"
      "  SkinDecPressed \"Down\"\nend\n";
  TJWLGuiEngine engine;
  ASSERT_NO_FATAL_FAILURE(CompileAndLoad(text, engine));
  EXPECT_EQ(JWLControlText(*engine.ComponentByName("Player"), "Text"), "Zoë");
  EXPECT_EQ(JWLControlText(*engine.ComponentByName("Modes"), "ItemsText"), "a\r\nb");
  EXPECT_EQ(engine.ComponentByName("ModesBar")->Width(), 128) << "the kind read from the file swaps nothing";
}

// Each source is a whole file; the message is the compiler's, file:line:column first.
struct TBadSource {
  const char* Source;
  const char* Message;
};

const TBadSource kBadSources[] = {
    {"project \"A\"\nsize 800\n", "bad.gui:2:9: height expected"},
    {"colour red\n", "bad.gui:1:1: unknown keyword \"colour\""},
    {"control TJWLButon A\nend\n", "bad.gui:1:9: unknown control class \"TJWLButon\""},
    {"control TJWLControl A\n  Widht 3\nend\n", "bad.gui:2:3: TJWLControl has no property \"Widht\""},
    {"control TJWLControl A\n  Width abc\nend\n", "bad.gui:2:9: Width: \"abc\" is not a number"},
    {"control TJWLControl A\n  Anchor 16\nend\n", "bad.gui:2:10: Invalid value 16 for the property Anchor."},
    {"control TJWLControl A\n  Visible maybe\nend\n", "bad.gui:2:11: Visible is yes or no, not \"maybe\""},
    {"control TJWLControl A\n  Hint \"a\" b\nend\n",
     "bad.gui:2:12: \"b\" is neither a quoted text nor one of cr, lf and tab"},
    {"control TJWLControl A\n  Left 1\n  Left 2\nend\n", "bad.gui:3:3: Left is given twice, first on line 2"},
    {"control TJWLControl A\n  Polygon \"1 2 3\"\nend\n",
     "bad.gui:2:11: Invalid polygon \"1 2 3\": a point lacks its y."},
    {"control TJWLControl 9lives\nend\n", "bad.gui:1:21: 9lives is not a valid name for the control."},
    {"control TJWLContainer P\n  control TJWLControl A\n  end\n  control TJWLControl a\n  end\nend\n",
     "bad.gui:4:23: a control named a is already in P"},
    {"control TJWLControl A\n  control TJWLControl B\n  end\nend\n", "bad.gui:2:3: TJWLControl holds no controls"},
    {"control TJWLContainer A\n  Left 1\n", "bad.gui:2: the control A opened on line 1 has no end"},
    {"script <<LUA\nfunction F() end\n", "bad.gui:1:8: <<LUA has no line LUA to end it"},
    {"action \"Quit\"\n  colour red\nend\n", "bad.gui:2:3: an action has no field \"colour\""},
    {"language \"English\" \"en\"\n  \"tag\"\nend\n", "bad.gui:2:8: text expected"},
    {"control TJWLControl A\n  Visible no\nend\n",
     "bad.gui:2:11: Visible no does not hold once the file is read: the reader makes it yes"},
    {"control TSampleBox A\n  Style Bent\nend\n", "bad.gui:2:9: Invalid value \"Bent\" for the property Style."},
    {"control TSampleBox A\n  Level 101\nend\n", "bad.gui:2:9: Invalid value 101 for the property Level."},
    {"control TJWLActionBar A\n  Buttons \"Fire\"\nend\n",
     "bad.gui:2:11: \"Fire\" is not an action button (a shortcut, a space, an action name)."},
    {"control TJWLLabel A\n  FontColor1 red\nend\n", "bad.gui:2:14: \"red\" is not a colour (0x and eight hex digits)"},
    {"control TJWLLabel A\n  FontColor1 0x1FFFFFFFF\nend\n",
     "bad.gui:2:14: Invalid value 8589934591 for the property FontColor1."},
};

TJWLControlFactory ExtendedFactory() {
  TJWLControlFactory factory = TJWLControlFactory::Standard();
  JWLAddExtendedControls(factory);
  return factory;
}

// Image-drawn controls, radio groups, game dialogs and scene classes in the text form: string lists and
// polygons as blocks and quoted points, enumerations by their words.
TEST(GuiCompiler, ImageControlsDialogsAndSceneClassesCompileFromTextAndDecompileToTheSameText) {
  const std::string text =
      "project \"Scene\"\nsize 1024 768\n"
      "\ncontrol TJWLGameContainer Scene\n  ImageName \"bg\"\n  PositionLocked yes\n"
      "  control TDragableObject Key\n    DestinationPolygon \"1 2 3.5 4\"\n    Dragable yes\n  end\n"
      "  control TJWLSparkleSuper Hint\n    ItemsNaCena <<END\n    lamp\n    map\n    END\n"
      "    PopUp \"popKey\"\n  end\n"
      "end\n"
      "\ncontrol TGameDialog Ask\n  ImageImageName \"dlg\"\n  ButtonOffSetX -20\n  Modal no\n  CanbeLoadedVisible yes\n"
      "  control TJWLRadioBox Easy\n    Caption \"Easy\"\n    PatternName \"radio_\"\n    Group 2\n  end\n"
      "end\n"
      "\ncontrol TWAnimation Intro\n  TimeTotal 2\n  Status anWPlaying\n"
      "  control TWAnimationObject Logo\n    ControlName \"Scene\"\n"
      "    control TWAnimationFrame F1\n      Interpolation ipStep\n    end\n"
      "  end\n"
      "end\n"
      "\ncontrol TJWLLabelStrike Done\n  Caption \"Done\"\n  Strike yes\nend\n"
      "\ncontrol TJWLContador Clock\n  Looped no\n  OnCompleted \"Ring\"\nend\n";
  TJWLGuiEngine engine(ExtendedFactory());
  ASSERT_NO_FATAL_FAILURE(CompileAndLoad(text, engine));
  EXPECT_EQ(JWLControlText(*engine.ComponentByName("Hint"), "ItemsNaCena"), "lamp\nmap\n");
  EXPECT_FALSE(JWLControlFlag(*engine.ComponentByName("Ask"), "Modal"));
  EXPECT_EQ(engine.ComponentByName("F1")->Parent(), engine.ComponentByName("Logo"));
  EXPECT_EQ(engine.GameSelection(), TJWLGuiEngine::gsNothingSelected);
}

// Every extended class with each of its fields away from its default goes to text and back unchanged.
TEST(GuiCompiler, ExtendedClassesWithEveryFieldSetCompileBackToTheSameBytes) {
  const TJWLControlFactory factory = ExtendedFactory();
  TJWLGuiEngine engine(factory);
  const auto classes = factory.List().subspan(TJWLControlFactory::Standard().Count());
  int n = 0;
  for (const TJWLControlClass* controlClass : classes) {
    TJWLControl& control = *factory.CreateControl(controlClass->Name, engine, engine.GetRoot());
    SetOtherValues(control);
    control.SetName("C" + std::to_string(++n));
  }
  const std::vector<uint8_t> bytes = ReadAndWrite(engine.Project().SaveToBytes(), factory);
  const std::string text = DecompileGui(bytes, factory);
  EXPECT_EQ(CompileGuiText(text, "extended.gui", factory), bytes) << text;
}

// A layer's behaviours as a block of lines, a text button's fonts by their prefixes, the nine pieces,
// pictures by the one naming (a prefix where a class has two or a pattern name of its own).
TEST(GuiCompiler, LayersTextButtonsAndPieceWindowsCompileFromTextAndDecompileToTheSameText) {
  const std::string text =
      "project \"Extended\"\nsize 1024 768\n"
      "\ncontrol TJWLLayer Star\n  ImageName \"icons\"\n"
      "  Behaviors <<END\n  TJWLBehaviorSomeAparece 1 2 1 0.5 0 0\n  TJWLBehaviorAlphaUpDown 1 0 1 0.2 0.9 3\n  END\n"
      "  BlinkActive yes\n  BlinkDelayFinal 5\n  ColorRed 0.5\n  AdditiveBlending yes\nend\n"
      "\ncontrol TJWLButtonFont Ok\n  Caption \"Play\"\n  FontHoverName \"title\"\n  FontDisabledColor1 0x80FFFFFF\n"
      "  MarginX 10\n  WordWrap yes\n  Align taLeft\nend\n"
      "\ncontrol TJWLWindowNew Frame\n  ImageName \"window\"\n  BorderOffSetLeft 12\n  CenterUpVisible no\nend\n"
      "\ncontrol TJWLPopUp Tip\n  ImageName \"icons\"\n  PatternName \"key\"\nend\n"
      "\ncontrol TJWLCheckBoxNew Sound\n  ImageImageName \"boxes\"\n  PatternName \"tick_\"\nend\n"
      "\ncontrol TDragToPolygonObject Lock\n  ObjectToDragImageName \"items\"\n  ObjectToDragPatternName \"key\"\n"
      "  ObjectToWinAfterDragPatternName \"open\"\nend\n"
      "\ncontrol TJWLLayerGetDiaryItem Page\n  ImagemAnimacaoImageName \"diary\"\n  DiaryEvent \"OnPage\"\nend\n"
      "\ncontrol TJWLLabelContagem Coins\n  MaxValue 250\n  TextFormat \"%d coins\"\nend\n";
  const TJWLControlFactory factory = ExtendedFactory();
  const std::vector<uint8_t> bytes = CompileGuiText(text, "extended.gui", factory);
  EXPECT_EQ(DecompileGui(bytes, factory), text);
}

TEST(GuiCompiler, FaultySourcesAreRefusedWhereTheFaultIs) {
  const TJWLControlFactory factory = SampleFactory();
  for (const TBadSource& bad : kBadSources) {
    SCOPED_TRACE(bad.Source);
    try {
      CompileGuiText(bad.Source, "bad.gui", factory);
      ADD_FAILURE() << "compiled";
    } catch (const ESourceError& error) {
      EXPECT_EQ(std::string(error.what()), bad.Message);
    }
  }
}

// The program reports a fault on standard error with a failing status, and writes nothing.
TEST(GuiCompiler, TheProgramReportsAFaultAndWritesNothing) {
  const TTempDir folder;
  const std::string source = "colour\n";
  JWLSaveFile(folder.Path("bad.gui"), {reinterpret_cast<const uint8_t*>(source.data()), source.size()});
  const TToolResult run =
      RunTool(ARDENTINE_GUI_COMPILER, {"compile", folder.Path("bad.gui"), folder.Path("bad.jwlgui")});
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Output, folder.Path("bad.gui") + ":1:1: unknown keyword \"colour\"\n");
  EXPECT_FALSE(std::filesystem::exists(folder.Path("bad.jwlgui")));
}

}  // namespace
