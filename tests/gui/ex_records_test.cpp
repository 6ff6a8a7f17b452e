// Every extended class's record: each stored field set away from its default comes back from the real
// writer and reader, and the reader stops exactly at the record's end; the nine-piece frame's fields
// follow its owner's record version.
#include "ex_fixture.h"
#include "file_builder.h"
#include "record_check.h"

#include "engine/gui_ex/jwlGuiExCamada.h"
#include "engine/gui_ex/jwlGuiExWindowPieces.h"
#include "support/property_values.h"

namespace {

TEST_F(GuiEx, EveryExtendedClassWritesAndReadsBackEachOfItsFields) {
  const size_t standard = TJWLControlFactory::Standard().Count();
  const auto classes = Engine.Factory().List().subspan(standard);
  ASSERT_FALSE(classes.empty());
  for (const TJWLControlClass* controlClass : classes) {
    SCOPED_TRACE(controlClass->Name);
    TJWLControl& control = *Engine.Factory().CreateControl(controlClass->Name, Engine, Engine.GetRoot());
    SetOtherValues(control);
    TJWLWriter writer;
    control.SaveToStream(writer);
    TJWLControl& copy = *Engine.Factory().CreateControl(controlClass->Name, Engine, Engine.GetRoot());
    EXPECT_EQ(ReadAndWriteBack(copy, writer.Bytes()), writer.Bytes());
    for (const TJWLControlClass* c : controlClass->Lineage())
      for (const TJWLPropertyInfo& info : c->Properties)
        if (info.Flags & pfStored) EXPECT_EQ(info.Get(copy), info.Get(control)) << info.Name;
  }
}

// A nine-piece window record of that version, the pieces' fields written as the owner's version says.
std::vector<uint8_t> WindowNewBytes(uint32_t v) {
  TJWLWriter w;
  WriteBaseRecord(w, TBaseRecord{.Version = v, .Name = "Win"});
  for (int32_t margin : {0, 0, 0, 0}) w.WriteInteger(margin);
  w.WriteCardinal(0);     // no children
  w.WriteBoolean(false);  // Movable
  w.WriteBoolean(false);  // Resizable
  w.WriteString("");      // OnShow
  w.WriteString("");      // OnClose
  for (const char* skin : {"a", "b", "c"}) w.WriteString(skin);  // the old window skin record
  w.WriteString("pieces");
  w.WriteString("");
  for (int32_t i : {1, 2, 3, 4}) w.WriteInteger(i);  // BackgroundOffSet
  if (v > 57)
    for (int32_t i : {5, 6, 7, 8}) w.WriteInteger(i);  // BorderOffSet
  for (int32_t i = 9; i <= 16; ++i) w.WriteInteger(i);  // the corners
  w.WriteInteger(-5);                                   // CenterUpOffSetY
  w.WriteInteger(-6);                                   // CenterDownOffSetY
  if (v >= 64) {
    w.WriteBoolean(false);
    w.WriteBoolean(false);
  }
  return w.Bytes();
}

TEST_F(GuiEx, NinePieceFieldsFollowTheOwningControlsVersion) {
  for (uint32_t v : {57u, 58u, 63u, 64u, 93u}) {
    SCOPED_TRACE(v);
    auto& window = Make<TJWLWindowNew>("W" + std::to_string(v));
    ReadAndWriteBack(window, WindowNewBytes(v));
    const TWindowPegaPedacos& p = window.Pedacos();
    EXPECT_EQ(window.Image().Image, "pieces");
    EXPECT_EQ(p.BackgroundOffSet.Right, 4);
    EXPECT_EQ(p.BorderOffSet.Top, v > 57 ? 5 : 0);
    EXPECT_EQ(p.BorderOffSet.Right, v > 57 ? 8 : 0);
    EXPECT_EQ(p.CornerUpLeft.X, 9);
    EXPECT_EQ(p.CornerDownRight.Y, 16);
    EXPECT_EQ(p.CenterUpOffSetY, -5);
    EXPECT_EQ(p.CenterDownOffSetY, -6);
    EXPECT_EQ(p.CenterUpVisible, v < 64);
    EXPECT_EQ(p.CenterDownVisible, v < 64);
    EXPECT_EQ(p.PatternName, "window_");
  }
  const TWindowPegaPedacos fresh;
  EXPECT_EQ(fresh.CenterUpOffSetY, -20);
  EXPECT_EQ(fresh.CenterDownOffSetY, -40);
}

}  // namespace
