// Text buttons: their record across versions (old ones imply a margin), the caption shrunk to fit and
// refitted after a translation, and the native click callback.
#include "ex_fixture.h"
#include "file_builder.h"
#include "record_check.h"

#include "engine/gui/jwlGuiAnimator.h"
#include "engine/gui/jwlGuiLocalization.h"
#include "engine/gui_ex/jwlGuiExButtonFont.h"
#include "platform/bsl_input.h"

#include <tuple>

namespace {

// A text button record of that version from the format's tables, each field set away from its default.
std::vector<uint8_t> ButtonFontBytes(uint32_t v) {
  TJWLWriter w;
  WriteBaseRecord(w, TBaseRecord{.Version = v, .Name = "Ok"});
  w.WriteString("Play");
  w.WriteString("OnPlay");
  WriteFontRecord(w, "Sample", 0xFF000001, 0xFF000002, {0, 0});
  for (const char* skin : {"n", "h", "d", "p"}) w.WriteString(skin);
  w.WriteSingle(0.5f);
  w.WriteBoolean(true);
  w.WriteString("");
  if (v > 50) w.WriteBoolean(true);
  if (v > 54) w.WriteString("click");
  if (v > 80) w.WriteString("sfx-mouse-hover");
  WriteFontRecord(w, "hoverfont", 0xFF000003, 0xFF000004, {1, 2});
  WriteFontRecord(w, "disabledfont", 0xFF000005, 0xFF000006, {3, 4});
  if (v > 13) {
    w.WriteInteger(7);
    w.WriteInteger(8);
    w.WriteBoolean(false);
  }
  if (v > 28) w.WriteSingle(0.5f);
  if (v > 30) w.WriteBoolean(true);
  if (v > 58) w.WriteBoolean(false);
  if (v > 65) w.WriteInteger(99);
  if (v > 70) w.WriteByte(taLeft);
  return w.Bytes();
}

auto Fields(const TJWLButtonFont& b) {
  return std::make_tuple(b.Caption(), b.FontHover().Name(), b.FontHover().Color2, b.FontHover().Offset.Y,
                         b.FontDisabled().Name(), b.FontDisabled().Color1, b.MarginX(), b.MarginY(), b.HoverGlow(),
                         b.FontScale(), b.WordWrap(), b.FocusableWithGameDialog(), b.HoverGlowAlpha(), b.Align());
}

TEST_F(GuiEx, ButtonFontRecordsOfEveryVersion) {
  for (uint32_t v : {13u, 14u, 28u, 29u, 30u, 31u, 58u, 59u, 65u, 66u, 70u, 71u, 97u}) {
    SCOPED_TRACE(v);
    auto& button = Make<TJWLButtonFont>("B" + std::to_string(v));
    const std::vector<uint8_t> written = ReadAndWriteBack(button, ButtonFontBytes(v));
    EXPECT_EQ(button.FontHover().Name(), "hoverfont");
    EXPECT_EQ(button.FontHover().Offset.Y, 2);
    EXPECT_EQ(button.FontDisabled().Color2, 0xFF000006u);
    // Old records get a margin of 15 whatever they held.
    EXPECT_EQ(button.MarginX(), v <= 30 ? 15 : 7);
    EXPECT_EQ(button.MarginY(), v > 13 ? 8 : 0);
    EXPECT_EQ(button.HoverGlow(), v <= 13);
    EXPECT_EQ(button.FontScale(), v > 28 ? 0.5f : 1.0f);
    EXPECT_EQ(button.WordWrap(), v > 30);
    EXPECT_EQ(button.FocusableWithGameDialog(), v <= 58);
    EXPECT_EQ(button.HoverGlowAlpha(), v > 65 ? 99 : 180);
    EXPECT_EQ(button.Align(), v > 70 ? taLeft : taCenter);
    auto& again = Make<TJWLButtonFont>("Again" + std::to_string(v));
    ReadAndWriteBack(again, written);
    EXPECT_EQ(Fields(again), Fields(button));
  }
  auto& newest = Make<TJWLButtonFont>("Newest");
  EXPECT_EQ(ReadAndWriteBack(newest, ButtonFontBytes(97)), ButtonFontBytes(97));
}

TEST_F(GuiEx, ButtonFontShrinksItsCaptionToFitAndWrapsWordsWhenAsked) {
  auto& button = Make<TJWLButtonFont>("Ok", 0, 0, 105, 30);
  button.SetMarginX(10);
  EXPECT_EQ(button.CurrentScale(), 1);  // no caption, nothing to fit
  button.SetCaption("WWWWW");  // 100 wide at scale 1
  // The first step of 0.02 at which 100 x scale fits into 105 - 2 x 10.
  EXPECT_NEAR(button.CurrentScale(), 0.84f, 1e-4);

  button.SetWordWrap(true);
  button.SetCaption("WW WWW");
  EXPECT_EQ(button.CurrentScale(), 1);  // it will wrap
  button.SetCaption("WWWWW");
  EXPECT_NEAR(button.CurrentScale(), 0.84f, 1e-4);  // one word cannot wrap

  button.SetFontScale(0.5f);
  button.SetCaption("WWW");
  EXPECT_EQ(button.CurrentScale(), 0.5f);  // already fits at its own scale

  // Narrower than its margins: the caption stays at the smallest step instead of turning over.
  auto& narrow = Make<TJWLButtonFont>("Narrow", 0, 0, 10, 30);
  narrow.SetMarginX(15);
  narrow.SetCaption("A");
  EXPECT_GT(narrow.CurrentScale(), 0);
}

TEST_F(GuiEx, ButtonFontRefitsItsCaptionAfterATranslation) {
  jwlGuiLocalization::TJWLGuiLanguage& portuguese = Engine.Project().Translations.Add("Portugues", "pt");
  portuguese.Add("WW", "WWWWWWWWWW");  // 200 wide
  auto& button = Make<TJWLButtonFont>("Ok", 0, 0, 100, 30);
  button.SetCaption("WW");
  EXPECT_EQ(button.CurrentScale(), 1);
  Engine.SetLocale("pt");
  EXPECT_EQ(button.CaptionLocalized(), "WWWWWWWWWW");
  EXPECT_NEAR(button.CurrentScale(), 0.5f, 1e-4);
  Engine.SetLocale("");
  EXPECT_EQ(button.CurrentScale(), 1);

  // A loaded button fits its caption too.
  TJWLWriter writer;
  Engine.SetLocale("pt");
  button.SaveToStream(writer);
  auto& loaded = Make<TJWLButtonFont>("Loaded", 0, 0, 50, 30);
  ReadAndWriteBack(loaded, writer.Bytes());
  EXPECT_EQ(loaded.CaptionLocalized(), "WW");
  EXPECT_NEAR(loaded.CurrentScale(), 1, 1e-4);
}

TEST_F(GuiEx, ButtonFontCallsItsNativeHandlerWithItsParentOnARelease) {
  auto& panel = Make<TJWLContainer>("Panel", 0, 0, 400, 300);
  auto& button = static_cast<TJWLButtonFont&>(panel.Controls().Add(std::make_unique<TJWLButtonFont>(Engine)));
  button.SetName("Ok");
  button.SetLeft(10);
  button.SetTop(10);
  button.SetWidth(100);
  button.SetHeight(30);
  std::vector<TJWLContainer*> clicked;
  button.SetButtonClickEvent([&](TJWLContainer* parent) { clicked.push_back(parent); });
  Engine.Init(false);
  const auto click = [&](int x, int y) {
    Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_MOVED, x, y, 0));
    Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_PRESSED, x, y, 0));
    Engine.HandleEvent(MakeMouseEvent(JWL_MOUSE_RELEASED, x, y, 0));
  };
  click(50, 20);
  EXPECT_EQ(clicked, std::vector<TJWLContainer*>{&panel});
  button.SetEnabled(false);
  click(50, 20);
  button.SetEnabled(true);
  panel.Animation().AnimatePosition({0, 0}, {0, 1}, 0, 5, false);  // a parent on the move
  click(50, 20);
  EXPECT_EQ(clicked.size(), 1u);
}

}  // namespace
