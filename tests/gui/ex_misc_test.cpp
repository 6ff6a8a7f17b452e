// The extended controls built on the standard ones and the scene, path, video and dialog classes: their
// records across the versions that added fields, registration, radio groups, the scene container's answer
// to the buttons' selection question, the ambient sound, the timer's one-byte minimum and script access.
#include "ex_fixture.h"
#include "file_builder.h"
#include "record_check.h"

#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiButton.h"
#include "engine/gui_ex/jwlGuiCheckBasic.h"
#include "engine/gui_ex/jwlGuiCheckBoxNew.h"
#include "engine/gui_ex/jwlGuiContador.h"
#include "engine/gui_ex/jwlGuiGameContainer.h"
#include "engine/gui_ex/jwlGuiGameDialog.h"
#include "engine/gui_ex/jwlGuiSFXAmbience.h"
#include "engine/gui_ex/jwlGuiSparkles.h"

#include <functional>
#include <utility>

namespace {

using Strings = std::vector<std::string>;
using TExpected = std::vector<std::pair<const char*, const char*>>;

// A reserved byte: 0 in the newest records, so they must come back byte for byte; something else in older
// ones, which the reader must ignore.
void Reserved(TJWLWriter& w, uint32_t v) { w.WriteByte(v == TJWLControl::RecordVersion ? 0 : 0x77); }

// Writes an image name and then a pattern name; the TGameDialogNewStretch case reads the pair
// "dlg", "frame" written through here back as ImageImageName "dlg" and ImagePatternName "frame".
void Picture(TJWLWriter& w, const char* image, const char* pattern) {
  w.WriteString(image);
  w.WriteString(pattern);
}

// The label classes only run at version 97 below, so all three version-gated booleans are written
// there; the lower bounds still matter if an older version is ever added to a label case.
void LabelPart(TJWLWriter& w, uint32_t v) {
  w.WriteString("Text");
  w.WriteByte(1);
  WriteFontRecord(w, "arial8px", 0xFF102030, 0xFF405060, {1, 2});
  if (v >= 9) w.WriteBoolean(false);
  if (v >= 76) w.WriteBoolean(true);
  if (v >= 77) w.WriteBoolean(false);
}

// TJWLPicture's and the layer base's parts.
void LayerBasePart(TJWLWriter& w, uint32_t v) {
  // The TJWLImagem case expects CursorEye false from version 40 and true before, which matches
  // this false and the true ImagemPart writes only below version 40.
  Picture(w, "img", "pat");
  if (v >= 40) {
    w.WriteBoolean(false);
    w.WriteString("cursor");
  }
  // Strictly above 44, so versions 40 to 44 carry the cursor fields but not these two strings.
  if (v > 44) {
    w.WriteString("");
    w.WriteString("");
  }
}

// The layer's part with no behaviour and every field at its default.
void LayerPart(TJWLWriter& w, uint32_t v) {
  // The integer, string and boolean here, and every gated field after them, are fixed at their
  // default values, because the layer-based cases expect only their own fields.
  LayerBasePart(w, v);
  w.WriteInteger(0);
  w.WriteString("");
  w.WriteBoolean(true);
  if (v > 3) {
    w.WriteSingle(10);
    w.WriteBoolean(false);
  }
  // The two singles have different lower bounds: version 32 writes one of them and version 33
  // writes both.
  if (v >= 32) w.WriteSingle(0);
  if (v > 32) w.WriteSingle(0);
  // Only versions 8 to 39 hold this boolean and byte, so a version-97 record skips them while a
  // version-12 record must have them read and dropped.
  if (v > 7 && v < 40) {
    w.WriteBoolean(false);
    w.WriteByte(0);
  }
  if (v > 11)
    for (int i = 0; i < 4; ++i) w.WriteSingle(1);
  if (v > 17) w.WriteBoolean(false);
  // For versions 30 to 39 the cursor string sits here at the end of the layer part; from 40
  // LayerBasePart writes it near the front, so the reader must look in a different place depending
  // on the version.
  if (v >= 30 && v < 40) w.WriteString("cursor");
}

// After the layer part come an integer 2 and four singles, which the TDragableObject case reads
// back as DestinationPolygon "1 2 3.5 -4".
void DragablePart(TJWLWriter& w, uint32_t v) {
  LayerPart(w, v);
  w.WriteInteger(2);
  for (float f : {1.0f, 2.0f, 3.5f, -4.0f}) w.WriteSingle(f);
  w.WriteString("Arrived");
  w.WriteBoolean(true);
  // The version list 5, 6, 12, 13, 14, 15, 16, 17 in the TDragableObject case lands on both sides
  // of each of these bounds, so each gated field is checked once present and once absent.
  if (v > 5) {
    w.WriteString("Dropped");
    Reserved(w, v);
  }
  if (v > 12) w.WriteString("Hook");
  if (v > 14) w.WriteBoolean(true);
  if (v > 16) w.WriteBoolean(true);
}

// Only version 97 uses this, so the trailing reserved byte is always 0 here, and the
// newest-version round trip must reproduce it.
void ParticlePart(TJWLWriter& w, uint32_t v) {
  DragablePart(w, v);
  w.WriteInteger(3);
  w.WriteInteger(4);
  w.WriteString("fire");
  w.WriteBoolean(false);
  w.WriteString("Ended");
  w.WriteSingle(2.5f);
  Reserved(w, v);
}

// WaitTime 0.5 and AttachedTo "Door" follow the particle part, and a reserved byte closes the
// record.
void SparklePart(TJWLWriter& w, uint32_t v) {
  ParticlePart(w, v);
  w.WriteSingle(0.5f);
  w.WriteString("Door");
  Reserved(w, v);
}

// Writes the item count as an int32 and then each item; {"key", "map"} becomes 2, "key", "map",
// which the stored text shows as "key\nmap\n".
void Strings3(TJWLWriter& w, std::initializer_list<const char*> items) {
  w.WriteInteger(static_cast<int32_t>(items.size()));
  for (const char* item : items) w.WriteString(item);
}

// For versions below the newest, Reserved writes 0x77 twice here, so the dialog readers are
// checked for skipping these bytes rather than storing them.
void GameDialogPart(TJWLWriter& w, uint32_t v) {
  WriteWindowPart(w, v);
  Picture(w, "dlg", "frame");
  Reserved(w, v);
  w.WriteInteger(-20);
  w.WriteInteger(6);
  Reserved(w, v);
  // Each flag written here is false, against a default of true, so the expected text tells whether
  // the reader took the field: at version 24 UseCloseButton reads false and UseOverlay stays true.
  if (v > 23) w.WriteBoolean(false);
  if (v > 24) w.WriteBoolean(false);
  if (v > 25) {
    w.WriteBoolean(false);
    w.WriteBoolean(false);
  }
  if (v >= 60) w.WriteBoolean(true);
  if (v >= 96) w.WriteBoolean(true);
}

// The path is written by TJWLPath::SaveToStream itself, so its layout comes from the engine and
// not from this helper; Looped is set so that the path bytes are not all defaults.
void ImagemPart(TJWLWriter& w, uint32_t v) {
  LayerBasePart(w, v);
  TJWLPath path;
  path.Looped = true;
  path.SaveToStream(w);
  // At version 4 AutoPlay is already false, but UpdateColor stays at its default true because the
  // five booleans start only above 4.
  if (v >= 4) w.WriteBoolean(false);
  if (v > 4)
    for (int i = 0; i < 5; ++i) w.WriteBoolean(false);
  w.WriteString("Done");
  if (v < 40) {
    w.WriteByte(0);
    w.WriteBoolean(true);
  }
  if (v > 27) w.WriteBoolean(true);
  // The byte 1 is what the case expects as PathStatus psPlaying; without it, versions up to 36
  // keep psStop.
  if (v > 36) w.WriteByte(1);
  if (v > 37) w.WriteSingle(1.5f);
  if (v > 51) {
    w.WriteBoolean(true);
    w.WriteSingle(0.25f);
  }
}

// The versions 72, 73, 74, 86, 87, 88, 91, 92 straddle each bound here; version 72 has nothing
// beyond the layer-base part.
void VideoPart(TJWLWriter& w, uint32_t v) {
  LayerBasePart(w, v);
  if (v > 72) w.WriteString("videos\\intro.ogv");
  if (v > 73) w.WriteSingle(2);
  if (v > 86) {
    w.WriteBoolean(false);
    w.WriteBoolean(false);
  }
  if (v > 87) w.WriteString("Finished");
  if (v > 91) w.WriteBoolean(true);
}

// The record of a base class as the engine writes it, relabelled as version v: right only while the
// base has no field newer than v and no part that older files hold differently.
std::vector<uint8_t> BaseAsVersion(TJWLGuiEngine& engine, std::string_view baseClass, uint32_t v) {
  // Every property in the base's lineage must have a version no newer than v, or the relabelled
  // bytes would claim to hold a field the engine wrote anyway.
  const TJWLControlClass* base = engine.Factory().Find(baseClass);
  for (const TJWLControlClass* c : base->Lineage())
    for (const TJWLPropertyInfo& info : c->Properties) EXPECT_LE(info.Version, v) << info.Name << " of " << c->Name;
  // The control is created under a scratch container rather than the engine root, so building the
  // prefix does not add a control to the scene the test reads into.
  TJWLContainer scratch(engine);
  TJWLControl& control = *engine.Factory().CreateControl(baseClass, engine, scratch);
  control.SetName("Ctl");
  TJWLWriter w;
  control.SaveToStream(w);
  std::vector<uint8_t> bytes = w.Bytes();
  // Overwrites bytes 6 to 9 with v, least significant byte first: v = 69 gives 45 00 00 00.
  for (int i = 0; i < 4; ++i) bytes[6 + i] = static_cast<uint8_t>(v >> (8 * i));
  return bytes;
}

struct TExCase {
  const char* ClassName;
  std::vector<uint32_t> Versions;
  // Everything after the control's own base record; Prefix, when named, is a base class whose record
  // the engine writes instead of the hand-written control record.
  std::function<void(TJWLWriter&, uint32_t)> Part;
  // Gives the property name and stored text pairs for a version; only the names listed are
  // checked, and the other fields are covered by the write-back comparison in the test.
  std::function<TExpected(uint32_t)> Expected;
  // Null means the test writes a hand-made base record; an empty string means it writes nothing
  // before Part, because that Part writes its own base record.
  const char* Prefix = nullptr;
};

// The stored value as text; strings as they are, without the quotes the dump gives them.
std::string StoredText(const TJWLControl& control, std::string_view name) {
  // A missing property returns a message naming it instead of failing, so a misspelt name shows up
  // as a failed comparison.
  const TJWLPropertyInfo* info = control.ClassInfo().FindProperty(name, pfStored);
  if (!info) return "no property " + std::string(name);
  const TJWLPropertyValue value = info->Get(control);
  // Strings are returned raw; any other value goes through JWLPropertyText, which gives the number
  // and enum forms the cases compare against, such as "3.5" or "psPlaying".
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return JWLPropertyText(*info, value);
}

// Picks the expected text by a version test; both branches are literals, so nothing else is
// evaluated.
const char* If(bool condition, const char* then, const char* otherwise) { return condition ? then : otherwise; }

// Each case's version list sits just either side of the bounds its Part tests; TJWLGameContainer's
// 41 and 42 show PositionLocked missing and then present.
const TExCase kCases[] = {
    {"TJWLLabelWriting", {97},
     [](TJWLWriter& w, uint32_t v) {
       LabelPart(w, v);
       w.WriteSingle(3.5f);
       w.WriteSingle(0.5f);
       Reserved(w, v);
     },
     [](uint32_t) { return TExpected{{"Caption", "Text"}, {"Time", "3.5"}, {"Delay", "0.5"}}; }},
    {"TJWLLabelStrike", {97},
     [](TJWLWriter& w, uint32_t v) {
       LabelPart(w, v);
       w.WriteBoolean(true);
     },
     [](uint32_t) { return TExpected{{"Strike", "true"}, {"DropShadow", "true"}}; }},
    {"TJWLGameContainer", {41, 42, 97},
     [](TJWLWriter& w, uint32_t v) {
       WriteContainerPart(w);
       Picture(w, "bg", "sky");
       // At version 41 nothing is written, and the case expects PositionLocked to stay false.
       if (v > 41) w.WriteBoolean(true);
     },
     [](uint32_t v) {
       return TExpected{{"ImageName", "bg"}, {"PatternName", "sky"}, {"PositionLocked", If(v > 41, "true", "false")}};
     }},
    {"TJWLListBoxNew", {69, 70, 97},
     [](TJWLWriter& w, uint32_t v) {
       // The list box base comes from the engine, relabelled by BaseAsVersion; TextAlignment falls
       // back to 0 at version 69.
       Picture(w, "lists", "");
       if (v >= 70) w.WriteByte(2);
     },
     [](uint32_t v) { return TExpected{{"ImageName", "lists"}, {"TextAlignment", If(v >= 70, "2", "0")}}; },
     "TJWLListBox"},
    {"TJWLImagem", {3, 4, 5, 27, 28, 36, 37, 38, 39, 40, 51, 52, 97}, ImagemPart,
     [](uint32_t v) {
       // For example, version 40 gives AutoPlay false, UpdateColor false, CursorEye false,
       // AdditiveBlending true, PathStatus psPlaying, TimeLoaded 1.5 and SavePosition false.
       return TExpected{{"AutoPlay", If(v >= 4, "false", "true")},
                        {"UpdateColor", If(v > 4, "false", "true")},
                        {"OnAnimationEnded", "Done"},
                        {"CursorEye", If(v < 40, "true", "false")},
                        {"AdditiveBlending", If(v > 27, "true", "false")},
                        {"PathStatus", If(v > 36, "psPlaying", "psStop")},
                        {"TimeLoaded", If(v > 37, "1.5", "0")},
                        {"SavePosition", If(v > 51, "true", "false")},
                        {"UpdateInicial", If(v > 51, "0.25", "0")}};
     }},
    {"TJWLParticle", {97}, [](TJWLWriter& w, uint32_t) { w.WriteInteger(7); },
     [](uint32_t) { return TExpected{{"TipoParticula", "7"}}; }},
    {"TJWLPopUp", {97},
     [](TJWLWriter& w, uint32_t) {
       // EscureceFundo is written as true, away from whatever the class starts with, so the case
       // can see it was read.
       WriteContainerPart(w);
       Picture(w, "icons", "key");
       w.WriteBoolean(true);
     },
     [](uint32_t) { return TExpected{{"ImageName", "icons"}, {"PatternName", "key"}, {"EscureceFundo", "true"}}; }},
    {"TJWLRadioButtonBasic", {97}, [](TJWLWriter& w, uint32_t) { w.WriteInteger(3); },
     [](uint32_t) { return TExpected{{"Group", "3"}}; }, "TJWLCheckbox"},
    {"TDragableObject", {5, 6, 12, 13, 14, 15, 16, 17, 97}, DragablePart,
     [](uint32_t v) {
       return TExpected{{"DestinationPolygon", "1 2 3.5 -4"},
                        {"OnDraggedToDestination", "Arrived"},
                        {"Dragable", "true"},
                        {"OnReleasedOnSomeObject", If(v > 5, "Dropped", "")},
                        {"AttachedInName", If(v > 12, "Hook", "")},
                        {"DropByCenter", If(v > 14, "true", "false")},
                        {"CanBacktoOrigin", If(v > 16, "true", "false")}};
     }},
    {"TDragToPolygon", {21, 22, 97},
     [](TJWLWriter& w, uint32_t v) {
       LayerPart(w, v);
       w.WriteString("Got");
       if (v > 21) w.WriteString("sfx-drop");
     },
     [](uint32_t v) { return TExpected{{"OnObjectDragged", "Got"}, {"SfxName", If(v > 21, "sfx-drop", "")}}; }},
    {"TJWLLayerParticle", {97}, ParticlePart,
     [](uint32_t) {
       // Dragable true comes from DragablePart, which shows that the particle record still carries
       // its draggable fields.
       return TExpected{{"ParticleX", "3"},       {"ParticleY", "4"},           {"ParticleName", "fire"},
                        {"AutoPlay", "false"},    {"OnParticleEnded", "Ended"}, {"Speed", "2.5"},
                        {"Dragable", "true"}};
     }},
    {"TJWLSparkleNew", {48, 49, 56, 57, 60, 61, 62, 97},
     [](TJWLWriter& w, uint32_t v) {
       // The HintPos integer 5 is not version-gated; the other four fields begin at 49, 57, 61 and
       // 62.
       SparklePart(w, v);
       w.WriteInteger(5);
       if (v > 48) w.WriteBoolean(true);
       if (v > 56) w.WriteString("key");
       if (v > 60) w.WriteString("lock");
       if (v > 61) w.WriteString("Hinted");
     },
     [](uint32_t v) {
       return TExpected{{"WaitTime", "0.5"},
                        {"AttachedTo", "Door"},
                        {"HintPos", "5"},
                        {"Active", If(v > 48, "true", "false")},
                        {"ItemInventario", If(v > 56, "key", "")},
                        {"ItemNaCena", If(v > 60, "lock", "")},
                        {"OnHint", If(v > 61, "Hinted", "")}};
     }},
    {"TJWLDialogEXModal", {97},
     [](TJWLWriter& w, uint32_t v) {
       WriteWindowPart(w, v);
       w.WriteBoolean(false);
       w.WriteCardinal(0x80000000);
       Picture(w, "dlg", "");
       Reserved(w, v);
     },
     [](uint32_t) { return TExpected{{"OverlayEnabled", "false"}, {"ImageName", "dlg"}}; }},
    {"TGameDialog", {8, 9, 23, 24, 25, 26, 59, 60, 93, 95, 96, 97},
     [](TJWLWriter& w, uint32_t v) {
       // The dialog's Prefix is empty, so the base record is written here, with the case's own
       // version.
       WriteBaseRecord(w, TBaseRecord{.Version = v});
       GameDialogPart(w, v);
     },
     [](uint32_t v) {
       return TExpected{{"Movable", If(v > 8, "true", "false")},
                        {"ImageImageName", "dlg"},
                        {"ButtonOffSetX", "-20"},
                        {"ButtonOffSetY", "6"},
                        {"UseCloseButton", If(v > 23, "false", "true")},
                        {"UseOverlay", If(v > 24, "false", "true")},
                        {"AutoClose", If(v > 25, "false", "true")},
                        {"Modal", If(v > 25, "false", "true")},
                        {"CanbeLoadedVisible", If(v >= 60, "true", "false")},
                        {"UseOverlayPriorDialog", If(v >= 96, "true", "false")}};
     },
     ""},
    {"TDragToPolygonAttach", {15, 16, 97},
     [](TJWLWriter& w, uint32_t v) {
       // The empty string sits where TDragToPolygon keeps SfxName; at versions 15 and 16 it is
       // absent, so CorrectObjectName directly follows "Got".
       LayerPart(w, v);
       w.WriteString("Got");
       if (v > 21) w.WriteString("");
       if (v > 15) w.WriteString("Key");
     },
     [](uint32_t v) { return TExpected{{"CorrectObjectName", If(v > 15, "Key", "")}}; }},
    {"TDragToPolygonBalanca", {97},
     [](TJWLWriter& w, uint32_t v) {
       // Only version 97 is used, so the SfxName slot is always present here and written empty.
       LayerPart(w, v);
       w.WriteString("Got");
       w.WriteString("");
       w.WriteInteger(2);
     },
     [](uint32_t) { return TExpected{{"BalancaIndex", "2"}}; }},
    {"TGameDialogNewStretch", {97},
     [](TJWLWriter& w, uint32_t v) {
       WriteBaseRecord(w, TBaseRecord{.Version = v});
       GameDialogPart(w, v);
       // PatternName "dialog_" is the only field after the shared dialog part.
       w.WriteString("dialog_");
     },
     [](uint32_t) { return TExpected{{"PatternName", "dialog_"}, {"ImagePatternName", "frame"}}; }, ""},
    {"TGameDialogNewPedacos", {57, 58, 63, 64, 97},
     [](TJWLWriter& w, uint32_t v) {
       // The piece fields follow the same layout as the nine-piece window record, with the border
       // offsets only above 57 and the two visibility flags from 64.
       WriteBaseRecord(w, TBaseRecord{.Version = v});
       GameDialogPart(w, v);
       for (int32_t i : {1, 2, 3, 4}) w.WriteInteger(i);
       if (v > 57)
         for (int32_t i : {5, 6, 7, 8}) w.WriteInteger(i);
       for (int32_t i = 9; i <= 16; ++i) w.WriteInteger(i);
       w.WriteInteger(-7);
       w.WriteInteger(-8);
       if (v >= 64) {
         w.WriteBoolean(false);
         w.WriteBoolean(true);
       }
     },
     [](uint32_t v) {
       // BorderOffSetTop is the first integer of the version-58 group, so version 57 leaves it at
       // 0; CornerDownRightY is the last corner, 16.
       return TExpected{{"BackgroundOffSetRight", "4"},
                        {"BorderOffSetTop", If(v > 57, "5", "0")},
                        {"CornerDownRightY", "16"},
                        {"CenterDownOffSetY", "-8"},
                        {"CenterUpVisible", If(v >= 64, "false", "true")},
                        {"UseOverlayPriorDialog", If(v >= 96, "true", "false")}};
     },
     ""},
    {"TJWLCheckBoxNew", {66, 67, 90, 91, 97},
     [](TJWLWriter& w, uint32_t v) {
       // The check box base comes from the engine; the offsets appear above 66 and Focusable above
       // 90, and each reads as its default below that version.
       Picture(w, "boxes", "");
       w.WriteString("tick_");
       if (v > 66) {
         w.WriteInteger(4);
         w.WriteInteger(-3);
       }
       if (v > 90) w.WriteBoolean(false);
     },
     [](uint32_t v) {
       return TExpected{{"ImageImageName", "boxes"},
                        {"PatternName", "tick_"},
                        {"CheckOffSetX", If(v > 66, "4", "0")},
                        {"CheckOffSetY", If(v > 66, "-3", "0")},
                        {"Focusable", If(v > 90, "false", "true")}};
     },
     "TJWLCheckbox"},
    {"TJWLEditNew", {97},
     [](TJWLWriter& w, uint32_t) {
       Picture(w, "edits", "");
       w.WriteString("field.");
     },
     [](uint32_t) { return TExpected{{"ImageImageName", "edits"}, {"PatternName", "field."}}; }, "TJWLEdit"},
    {"TJWLSliderNewImage", {67, 68, 97},
     [](TJWLWriter& w, uint32_t v) {
       // The three integers are expected back with HaloOffSetRight 2 and HaloOffSetTop 3; the
       // progress offsets start above 67.
       Picture(w, "sliders", "track");
       for (int32_t i : {1, 2, 3}) w.WriteInteger(i);
       if (v > 67) {
         w.WriteInteger(-5);
         w.WriteInteger(6);
       }
     },
     [](uint32_t v) {
       return TExpected{{"HaloOffSetRight", "2"},
                        {"HaloOffSetTop", "3"},
                        {"ProgressOffSetX", If(v > 67, "-5", "0")},
                        {"ProgressOffSetY", If(v > 67, "6", "0")}};
     },
     "TJWLSlider"},
    {"TJWLContador", {55, 56, 97},
     [](TJWLWriter& w, uint32_t v) {
       // Prefix is null here, so the hand-written base record comes first; MaxValue 30 is the only
       // value set away from false or zero.
       w.WriteBoolean(false);
       w.WriteBoolean(false);
       w.WriteByte(0);
       w.WriteSingle(30);
       if (v > 55) w.WriteString("Ring");
     },
     [](uint32_t v) {
       return TExpected{{"Active", "false"}, {"Looped", "false"}, {"MaxValue", "30"}, {"OnCompleted", If(v > 55, "Ring", "")}};
     }},
    {"TAnimation", {97},
     [](TJWLWriter& w, uint32_t v) {
       // Reuses the whole TJWLImagem part at the newest version and adds a single Focusable flag.
       ImagemPart(w, v);
       w.WriteBoolean(false);
     },
     [](uint32_t) { return TExpected{{"Focusable", "false"}}; }},
    {"TWAnimation", {43, 44, 47, 48, 97},
     [](TJWLWriter& w, uint32_t v) {
       WriteContainerPart(w);
       w.WriteSingle(0.5f);
       w.WriteSingle(4);
       w.WriteBoolean(true);
       w.WriteString("AllDone");
       // The boolean and the byte arrive together at 44; the byte 1 is expected as Status
       // anWEnded, and anWEditing is expected before that version.
       if (v >= 44) {
         w.WriteBoolean(false);
         w.WriteByte(1);
       }
       if (v >= 48) w.WriteBoolean(false);
     },
     [](uint32_t v) {
       return TExpected{{"Time", "0.5"},
                        {"TimeTotal", "4"},
                        {"Looped", "true"},
                        {"OnAnimationEnded", "AllDone"},
                        {"Active", If(v >= 44, "false", "true")},
                        {"Status", If(v >= 44, "anWEnded", "anWEditing")},
                        {"RelativeToOriginalObject", If(v >= 48, "false", "true")}};
     }},
    {"TWAnimationObject", {97},
     [](TJWLWriter& w, uint32_t) {
       WriteContainerPart(w);
       w.WriteString("Logo");
     },
     [](uint32_t) { return TExpected{{"ControlName", "Logo"}}; }},
    {"TWAnimationFrame", {97},
     [](TJWLWriter& w, uint32_t) {
       // The byte 2 is expected as Interpolation ipStep.
       w.WriteSingle(0.75f);
       w.WriteByte(2);
     },
     [](uint32_t) { return TExpected{{"Duration", "0.75"}, {"Interpolation", "ipStep"}}; }},
    {"TJWLLayerVideo", {72, 73, 74, 86, 87, 88, 91, 92, 97}, VideoPart,
     [](uint32_t v) {
       // Version 73 has the video path but still Speed 1; version 87 has Active and Looped false
       // but no completion event.
       return TExpected{{"Video", If(v > 72, "videos\\intro.ogv", "")},
                        {"Speed", If(v > 73, "2", "1")},
                        {"Active", If(v > 86, "false", "true")},
                        {"Looped", If(v > 86, "false", "true")},
                        {"OnVideoCompleted", If(v > 87, "Finished", "")},
                        {"Focusable", If(v > 91, "true", "false")}};
     }},
    {"TJWLSparkleSuper", {77, 78, 82, 83, 84, 85, 97},
     [](TJWLWriter& w, uint32_t v) {
       SparklePart(w, v);
       w.WriteBoolean(true);
       Strings3(w, {"key", "map"});
       Strings3(w, {"lamp"});
       // The empty third item is stored as an empty line, so the expected text ends "gate\n\n".
       if (v > 77) Strings3(w, {"door", "gate", ""});
       if (v > 78) w.WriteString("Find the key");
       if (v > 82) w.WriteString("cellar.jwlgui");
       if (v > 84) w.WriteString("popKey");
     },
     [](uint32_t v) {
       return TExpected{{"Active", "true"},
                        {"ItemsInventario", "key\nmap\n"},
                        {"ItemsNaCena", "lamp\n"},
                        {"VariaveisIntegerValendoZero", If(v > 77, "door\ngate\n\n", "")},
                        {"BlackBarText", If(v > 78, "Find the key", "")},
                        {"LevelToLoad", If(v > 82, "cellar.jwlgui", "")},
                        {"PopUp", If(v > 84, "popKey", "")}};
     }},
    {"TDragToPolygonObject", {79, 80, 97},
     [](TJWLWriter& w, uint32_t v) {
       LayerPart(w, v);
       w.WriteString("Got");
       w.WriteString("");
       w.WriteString("Use the key");
       w.WriteString("Opened");
       Picture(w, "items", "key");
       Picture(w, "items", "open");
       // GastaItemInventario begins at 80, so version 79 ends right after the second picture.
       if (v >= 80) w.WriteBoolean(true);
     },
     [](uint32_t v) {
       return TExpected{{"BlackBarText", "Use the key"},
                        {"ObjectToDragPatternName", "key"},
                        {"ObjectToWinAfterDragPatternName", "open"},
                        {"GastaItemInventario", If(v >= 80, "true", "false")}};
     }},
    {"TJWLLayerNavigationHOScene", {81, 82, 85, 86, 92, 93, 97},
     [](TJWLWriter& w, uint32_t v) {
       LayerPart(w, v);
       // The accented level name checks that non-ASCII text survives the string read and write.
       w.WriteString("Hallé.jwlgui");
       // Both gated booleans come before the particle name, not after it, so the reader must take
       // them in the middle of the record.
       if (v > 85) w.WriteBoolean(true);
       if (v > 92) w.WriteBoolean(true);
       w.WriteString("sparkle1");
       if (v > 81) w.WriteInteger(-1);
     },
     [](uint32_t v) {
       return TExpected{{"LevelName", "Hallé.jwlgui"},
                        {"AlwaysVisible", If(v > 85, "true", "false")},
                        {"ShowWayPopUp", If(v > 92, "true", "false")},
                        {"ParticleName", "sparkle1"},
                        {"InitialHOValue", If(v > 81, "-1", "0")}};
     }},
    {"TJWLSFXAmbience", {97},
     [](TJWLWriter& w, uint32_t) {
       w.WriteString("birds");
       w.WriteSingle(40);
       w.WriteBoolean(false);
     },
     [](uint32_t) { return TExpected{{"SfxName", "birds"}, {"Volume", "40"}, {"Active", "false"}}; }},
    {"TJWLLabelContagem", {97},
     [](TJWLWriter& w, uint32_t v) {
       // Uses the newest label part and adds the counter fields, which are checked as Value 12.5
       // and TextFormat "%d coins".
       LabelPart(w, v);
       w.WriteBoolean(true);
       w.WriteSingle(12.5f);
       w.WriteInteger(300);
       w.WriteSingle(4);
       w.WriteString("tick");
       w.WriteString("%d coins");
     },
     [](uint32_t) {
       return TExpected{{"Active", "true"},   {"Value", "12.5"}, {"MaxValue", "300"},
                        {"Duration", "4"},    {"Sfx", "tick"},   {"TextFormat", "%d coins"}};
     }},
    {"TJWLLayerGetDiaryItem", {97},
     [](TJWLWriter& w, uint32_t v) {
       // After the layer part come a picture pair, the ClosePopUp flag and the DiaryEvent string.
       LayerPart(w, v);
       Picture(w, "diary", "page");
       w.WriteBoolean(true);
       w.WriteString("OnPage");
     },
     [](uint32_t) {
       return TExpected{{"ImagemAnimacaoImageName", "diary"},
                        {"ImagemAnimacaoPatternName", "page"},
                        {"ClosePopUp", "true"},
                        {"DiaryEvent", "OnPage"}};
     }},
};

// Each record read stops at its end with every field where the rules put it; written again (in the
// newest version) and read back it keeps every value; a newest-version record comes back byte for byte.
TEST_F(GuiEx, ExtendedRecordsOfEveryVersionReadTheirFieldsAndWriteThemBack) {
  for (const TExCase& c : kCases)
    for (const uint32_t v : c.Versions) {
      SCOPED_TRACE(std::string(c.ClassName) + " version " + std::to_string(v));
      TJWLWriter w;
      // Chooses the base record: a hand-written one, the engine's relabelled base record, or
      // nothing when Part writes its own.
      if (!c.Prefix) WriteBaseRecord(w, TBaseRecord{.Version = v});
      else if (*c.Prefix) w.WriteBytes(BaseAsVersion(Engine, c.Prefix, v));
      c.Part(w, v);
      TJWLControl& control = *Engine.Factory().CreateControl(c.ClassName, Engine, Engine.GetRoot());
      // The bytes are read into a fresh control under the root and then written back, always in
      // the newest version.
      const std::vector<uint8_t> written = ReadAndWriteBack(control, w.Bytes());
      for (const auto& [name, text] : c.Expected(v)) EXPECT_EQ(StoredText(control, name), text) << name;
      // A second control reads those newest-version bytes, so a field the first reader dropped or
      // misplaced would make the stored values differ.
      TJWLControl& again = *Engine.Factory().CreateControl(c.ClassName, Engine, Engine.GetRoot());
      ReadAndWriteBack(again, written);
      EXPECT_EQ(AllStored(again), AllStored(control));
      // Only newest-version input must come back unchanged; older input has 0x77 reserved bytes
      // and lacks later fields, so its output differs by design.
      if (v == TJWLControl::RecordVersion) EXPECT_EQ(written, w.Bytes());
    }
}

}  // namespace
