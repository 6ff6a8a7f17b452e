// Reading and writing the ".sav" layout; one field list serves both directions.
#include "game/progress/game_player_sav.h"

#include "engine/graphics/jwlStream.h"
#include "game/progress/game_player.h"

#include <iterator>
#include <string_view>

namespace {

// The magic is itself a length-prefixed UTF-8 string.
constexpr std::string_view kMagic{"\x04\x00\x00\x00wsav", 8};

// The message flags in the file's order.
constexpr bool TMessages::*kMessageOrder[] = {
    &TMessages::Welcome,          &TMessages::HelpBuilding,    &TMessages::FirstBuilding,
    &TMessages::helpswapmode,     &TMessages::helppopmode,     &TMessages::helpchainmode,
    &TMessages::helpgoldentile,   &TMessages::helpkeypadlock,  &TMessages::helpgoldenchest,
    &TMessages::helpaxe,          &TMessages::helpbomb,        &TMessages::helpbow,
    &TMessages::helpmegabomb,     &TMessages::helpbox,         &TMessages::helpboxbomb,
    &TMessages::helprock,         &TMessages::helpice,         &TMessages::helpchain,
    &TMessages::helpmetal,        &TMessages::helpbonuspowerup, &TMessages::helpshuffle,
    &TMessages::helptimer,        &TMessages::helptaskbar,     &TMessages::helpmatchmode,
    &TMessages::Group1Completed,  &TMessages::Group2Completed, &TMessages::Group3Completed,
    &TMessages::Group4Completed,  &TMessages::HelpGoals,       &TMessages::HelpGoal2,
    &TMessages::HelpGoal4,        &TMessages::HelpGoal8,       &TMessages::HelpGoal17,
    &TMessages::HelpGoal22,       &TMessages::HelpGoal28,      &TMessages::HelpGoal34,
    &TMessages::HelpGoal45,       &TMessages::HelpGoal49,      &TMessages::HelpGoal54,
    &TMessages::HelpGoal60,       &TMessages::HelpGoal67,      &TMessages::HelpGoal71,
    &TMessages::HelpGoal76,       &TMessages::HelpGoal82,      &TMessages::Ending,
    &TMessages::ObrigaComprar1,   &TMessages::ObrigaComprar2,  &TMessages::ObrigaComprar3,
    &TMessages::ObrigaComprar4};
// Pointer count times the size of a bool must equal the size of TMessages, so adding a bool flag
// to TMessages without listing it here stops the build. This holds only while TMessages has
// nothing but bool members. A duplicated entry could hide a missing one.
static_assert(std::size(kMessageOrder) * sizeof(bool) == sizeof(TMessages), "every message flag is in the file");

// Fills the profile's fields from the stream in Visit order, checking before each read that enough
// bytes remain.
class TSavFieldReader {
 public:
  explicit TSavFieldReader(TJWLReader& reader) : FReader(reader) {}

  void Field(std::string& value) {
    // Only the 4-byte length prefix is checked here. A body longer than the remaining bytes is
    // left to UTF8Read, which the header says throws EJWLError.
    if (Fits(4)) value = FReader.UTF8Read();
  }
  void Field(int32_t& value) {
    if (Fits(4)) value = FReader.ReadInteger();
  }
  void Field(float& value) {
    if (Fits(4)) value = FReader.ReadSingle();
  }
  void Field(bool& value) {
    if (Fits(1)) value = FReader.ReadBoolean();
  }
  // The byte is consumed even when it is rejected, so the fields after it stay aligned with the
  // file.
  template <class TEnum>
  void Enum(TEnum& value, TEnum last) {
    if (!Fits(1)) return;
    const uint8_t byte = FReader.ReadByte();
    // Values above last keep the field's current value. With last = mmChain, any byte greater than
    // mmChain's value leaves FMatchMode unchanged.
    if (byte <= static_cast<uint8_t>(last)) value = static_cast<TEnum>(byte);
  }

 private:
  // Once the bytes run short, every later field keeps its value.
  bool Fits(size_t size) {
    // FEnded is sticky. With 2 bytes left, an int32 field sets it, and a following bool is then
    // skipped even though 1 byte would fit, so no later field is read from bytes that belonged to
    // a cut-off one.
    FEnded = FEnded || FReader.Remaining() < size;
    return !FEnded;
  }

  TJWLReader& FReader;
  bool FEnded = false;
};

// Mirrors TSavFieldReader with the same overload set, so Visit compiles for both. It writes
// without any checks.
class TSavFieldWriter {
 public:
  explicit TSavFieldWriter(TJWLWriter& writer) : FWriter(writer) {}

  void Field(const std::string& value) { FWriter.UTF8Write(value); }
  void Field(int32_t value) { FWriter.WriteInteger(value); }
  void Field(float value) { FWriter.WriteSingle(value); }
  void Field(bool value) { FWriter.WriteBoolean(value); }
  template <class TEnum>
  void Enum(TEnum value, TEnum /*last*/) {
    FWriter.WriteByte(static_cast<uint8_t>(value));
  }

 private:
  TJWLWriter& FWriter;
};

}  // namespace

// The file's field order. TPlayerRef is TPlayer when reading and const TPlayer when writing.
struct TPlayerSavFields {
  // This one ordered list is the whole file layout for both reading and writing. Reordering or
  // inserting a field changes the format for both directions, and the file carries no version.
  // Fields appended at the end come out of an older, shorter file unchanged, because the reader
  // stops at the end of the bytes.
  template <class TPlayerRef, class TFields>
  static void Visit(TPlayerRef& p, TFields& f) {
    f.Field(p.FName);
    f.Field(p.FProgressao);
    f.Field(p.FTimed);
    f.Field(p.FTimeLeft);
    f.Field(p.FLevel);
    f.Field(p.FLevelsCompleted);
    f.Enum(p.FGameMode, gmTimed);
    f.Field(p.FGameTime);
    f.Field(p.FGold);
    f.Field(p.FScore);
    f.Enum(p.FMatchMode, mmChain);
    f.Field(p.FNeedSelectGameMode);
    // Every element of FTokensGold is one field, so the container's element count is fixed into
    // the layout.
    for (auto& token : p.FTokensGold) f.Field(token);
    f.Field(p.FShowHelp);
    f.Field(p.FOnboardPowerUp);
    f.Field(p.FPowerUpAxe);
    f.Field(p.FPowerUpBomb);
    f.Field(p.FPowerUpArrow);
    f.Field(p.FPowerUpBomSpike);
    f.Field(p.FChestCollected);
    f.Field(p.FGoldenTilesCollected);
    f.Field(p.FUsouPop);
    f.Field(p.FUsouSwap);
    f.Field(p.FUsouChain);
    f.Field(p.FMatchs);
    f.Field(p.FBreakBox);
    f.Field(p.FBreakChain);
    f.Field(p.FBreakIce);
    f.Field(p.FBreakRock);
    f.Field(p.FCutscenes.Intro);
    // The flags are stored in kMessageOrder's sequence rather than in TMessages' declaration
    // order, reached through pointers to members.
    for (const auto flag : kMessageOrder) f.Field(p.FMessages.*flag);
    f.Field(p.FMasterofConstruction);
    f.Field(p.FChestCollector);
    f.Field(p.FGoldenTilesCollector);
    f.Field(p.FJusttheStart);
    f.Field(p.FSwordofHonor);
    f.Field(p.FHiddenPowers);
    f.Field(p.FSavingtheWorld);
    f.Field(p.FSpeedofLight);
    f.Field(p.FAMillionScore);
    f.Field(p.FThroughObstacles);
    f.Field(p.FMatchMaker);
    f.Field(p.FTimelessFun);
    f.Field(p.FNaturalAbility);
  }
};

// Writes the magic first, then every field through the shared Visit order, and hands back the
// buffer's bytes.
std::vector<uint8_t> WritePlayerSav(const TPlayer& player) {
  TJWLWriter writer;
  writer.WriteIdent(kMagic);
  TSavFieldWriter fields(writer);
  TPlayerSavFields::Visit(player, fields);
  return writer.TakeBytes();
}

TSavReadResult ReadPlayerSav(std::span<const uint8_t> bytes, TPlayer& player) {
  TJWLReader reader(bytes);
  // Returns before any field is touched, so a file with the wrong magic leaves player exactly as
  // it was.
  if (!reader.CheckIdent(kMagic)) return srWrongMagic;
  TSavFieldReader fields(reader);
  TPlayerSavFields::Visit(player, fields);
  // Also returned when the bytes ended early; the fields past that point keep their earlier
  // values.
  return srLoaded;
}
