// The game's script events shared by the main menu and the level: the one instance, their registration,
// the options window's round trip, the awards window and the credits command, driven through the shipped
// options and awards windows in a real extended engine and a real game.
#include "game/app/GameSettings.h"
#include "game_with_screen.h"
#include "lua_events_world.h"
#include "support/log_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// The registration test expects the new globals to appear in exactly this order.
const Strings kDefaultEvents = {"LoadOptions",       "OptionsOk",       "OptionsCancel",
                                "OptionsShow",       "ChangeFullScreen", "ChangeMusicVolume",
                                "ChangeSfxVolume",   "ChangeCustomCursor", "Credits",
                                "Awards"};

// A started game with Ann as the active player, the main menu (ident 2) shown, and the windows loaded.
class LuaEvents : public TGameWithScreen<TIdleScreen, 2> {
 protected:
  // Ann is made before the world, because the world's constructor registers the events on its
  // engine and makes that engine current.
  void SetUp() override {
    TGameWithScreen::SetUp();
    game->FPlayer->CreatePlayer("Ann");
    world = std::make_unique<TLuaEventsWorld>();
  }

  // Valid only while Ann is the active player; the test that deletes her must not call this
  // afterwards.
  TPlayer& Ann() { return *game->FPlayer->ActivePlayer(); }
  // Reads the settings file back into a fresh save, so the checks see what reached the disk rather
  // than the game's copy in memory.
  TGameSave Saved() const {
    TGameSave saved;
    LoadSettings(SaveGameFolder + "config.dat", saved);
    return saved;
  }
  bool WindowShown(const std::string& name) {
    // An alpha of 1 means the show animation has finished, so callers run frames before asking.
    return world->Control(name).Visible() && world->Control(name).Alpha() == 1;
  }

  std::unique_ptr<TLuaEventsWorld> world;
};

TEST(LuaEventsInstance, OneInstanceIsMadeOnFirstUseAndForgottenWhenItGoes) {
  // Request 0 only asks and returns null when there is no instance; request 1 makes one when
  // needed, and Instance() behaves the same way.
  ASSERT_EQ(TLuaEvents::AccessInstance(0), nullptr);
  TLuaEvents& first = TLuaEvents::Instance();
  EXPECT_EQ(&TLuaEvents::Instance(), &first);
  EXPECT_EQ(TLuaEvents::AccessInstance(0), &first);
  EXPECT_EQ(TLuaEvents::AccessInstance(1), &first);
  TLuaEvents::ReleaseInstance();
  EXPECT_EQ(TLuaEvents::AccessInstance(0), nullptr);

  // Request 2 hands the instance over; the next use makes a new one.
  std::unique_ptr<TLuaEvents> handed(TLuaEvents::AccessInstance(1));
  // Request 2 returns the current instance and forgets it, so the caller now owns it and request 0
  // gives null.
  EXPECT_EQ(TLuaEvents::AccessInstance(2), handed.get());
  EXPECT_EQ(TLuaEvents::AccessInstance(0), nullptr);
  TLuaEvents* second = TLuaEvents::AccessInstance(1);
  handed.reset();  // a forgotten instance going does not touch the current one
  EXPECT_EQ(TLuaEvents::AccessInstance(0), second);

  // Destroying the instance however it goes makes it forget itself.
  std::unique_ptr<TLuaEvents>(TLuaEvents::AccessInstance(0)).reset();
  EXPECT_EQ(TLuaEvents::AccessInstance(0), nullptr);
}

TEST(LuaEventsInstance, OnlyAccessInstanceMakesOneAndOnlyThreeRequestsExist) {
  try {
    // The constructor throws unless it is called from AccessInstance, and requests outside 0 to 2
    // throw with the request in the message. None of these calls leaves an instance behind.
    TLuaEvents direct;
    FAIL() << "constructed directly";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "Access class TLuaEvents through Instance only");
  }
  for (const int request : {3, -1, 100}) {
    try {
      TLuaEvents::AccessInstance(request);
      FAIL() << request;
    } catch (const std::exception& error) {
      EXPECT_EQ(error.what(), "Illegal request " + std::to_string(request) + " in AccessInstance");
    }
  }
  EXPECT_EQ(TLuaEvents::AccessInstance(0), nullptr);
}

// Pushes a C function that writes down the name of every new global before storing it.
int RecordGlobal(lua_State* L) {
  // This runs as the globals' __newindex, which Lua calls only for names not yet in the table. The
  // vector arrives as upvalue 1 and the name as argument 2; lua_rawset stores the value without
  // calling the metamethod again.
  static_cast<Strings*>(lua_touserdata(L, lua_upvalueindex(1)))->push_back(lua_tostring(L, 2));
  lua_rawset(L, 1);
  return 0;
}

TEST_F(LuaEvents, TheTenFunctionsAreRegisteredInOrderOnTheCurrentEngineReplacingEarlierOnes) {
  TJWLGuiEngineEX other;
  // This engine already has a Credits global, so registering replaces it without __newindex
  // firing.
  other.Script().RunString("function Credits() return 7 end");
  GuiEngineEX = &other;
  Strings registered;
  lua_State* L = other.Script().LuaState();
  lua_newtable(L);
  lua_pushlightuserdata(L, &registered);
  lua_pushcclosure(L, &RecordGlobal, 1);
  lua_setfield(L, -2, "__newindex");
  // LUA_GLOBALSINDEX puts the metatable on the globals table itself, so every new global passes
  // through RecordGlobal.
  lua_setmetatable(L, LUA_GLOBALSINDEX);

  TelaVoltaCreditos = 0;
  TLuaEvents::Instance().RegisterDefaultEvents();
  Strings expected = kDefaultEvents;
  std::erase(expected, "Credits");  // it exists already, so it is replaced without a new global
  EXPECT_EQ(registered, expected);
  for (const std::string& name : kDefaultEvents) EXPECT_TRUE(other.Script().IsFunction(name)) << name;
  EXPECT_EQ(other.Script().CallFunction("Credits", [](lua_State* S) { lua_pushnumber(S, 5); }), 0)
      << "the game's Credits, which ignores its arguments and returns nothing";
  // A value of 2 shows that the game's Credits ran, not the script's own version that returned 7.
  EXPECT_EQ(TelaVoltaCreditos, 2u);
  // other is a local destroyed at the end of the test, so the current engine is pointed back at
  // the world's.
  GuiEngineEX = &world->Engine;
}

TEST_F(LuaEvents, WithoutAnEngineOrAPlayerTheFunctionsDoNothingAndSaySo) {
  TLuaEventsWorld& w = *world;
  const TLogFile log;
  GuiEngineEX = nullptr;
  TLuaEvents::Instance().RegisterDefaultEvents();  // nothing to register on
  for (const char* function : {"LoadOptions", "OptionsShow", "OptionsOk", "OptionsCancel", "ChangeMusicVolume",
                               "ChangeSfxVolume", "ChangeCustomCursor", "Awards"})
    w.Call(function);
  // The eight calls log eight times; the ninth line comes from registering with no engine.
  EXPECT_EQ(log.Count("there is no current GUI engine, nothing done"), 9);

  GuiEngineEX = &w.Engine;
  game->Save();
  game->FPlayer->DeletePlayer("Ann");
  ASSERT_EQ(game->FPlayer->ActivePlayer(), nullptr);
  // With no player, moving the slider still sets the volume. Each of the four calls that need a
  // player logs once, leaves the slider unfilled and leaves the windows hidden.
  w.Slider("SfxVolume").SetPosition(20);
  for (const char* function : {"LoadOptions", "OptionsShow", "OptionsOk", "Awards"}) w.Call(function);
  EXPECT_EQ(log.Count("there is no active player, nothing done"), 4);
  w.Run(0.3f);
  EXPECT_FALSE(w.Control("formOptions").Visible());
  EXPECT_FALSE(w.Control("formAwards").Visible());
  EXPECT_EQ(w.Slider("SfxVolume").Position(), 20) << "not filled";
  EXPECT_EQ(game->GameSave.SfxVolume, 20) << "the volume needs no player";
}

struct TLoadCase {
  bool FullScreen;
  int Sfx, Music;
  TGameMode Mode;
};

TEST_F(LuaEvents, LoadOptionsFillsTheWindowFromTheSettingsAndChangesNothing) {
  // The two cases flip every value, so a field that is not filled fails one of them. The save must
  // hold the same values afterwards.
  for (const TLoadCase c : {TLoadCase{true, 30, 80, gmTimed}, TLoadCase{false, 100, 0, gmRelaxed}}) {
    SCOPED_TRACE(c.Sfx);
    game->GameSave.FullScreen = c.FullScreen;
    game->SetSFXVolume(c.Sfx);
    game->SetMusicVolume(c.Music);
    Ann().SetGameMode(c.Mode);
    world->Call("LoadOptions");
    EXPECT_EQ(world->Check("cbFullScreen").Checked(), c.FullScreen);
    EXPECT_EQ(world->Slider("SfxVolume").Position(), c.Sfx);
    EXPECT_EQ(world->Slider("MusicVolume").Position(), c.Music);
    EXPECT_EQ(world->Check("cbRelaxedOptions").Checked(), c.Mode == gmRelaxed);
    EXPECT_EQ(world->Check("cbTimedOptions").Checked(), c.Mode == gmTimed);
    EXPECT_EQ(game->GameSave.SfxVolume, c.Sfx);
    EXPECT_EQ(game->GameSave.MusicVolume, c.Music);
    EXPECT_EQ(game->GameSave.FullScreen, c.FullScreen);
  }
}

// Opening the window as the menus do: fill it, then show it.
void OpenOptions(TLuaEventsWorld& w) {
  // 0.3 seconds lets the show animation finish, which WindowShown requires.
  w.Call("LoadOptions");
  w.Call("OptionsShow");
  w.Run(0.3f);
}

TEST_F(LuaEvents, ChangesApplyAtOnceAndOkKeepsThemWithTheModeAndTheHints) {
  TLuaEventsWorld& w = *world;
  Ann().SetShowHelp(true);
  OpenOptions(w);
  ASSERT_TRUE(WindowShown("formOptions"));
  EXPECT_TRUE(w.Check("cbCustomCursor").Checked());
  EXPECT_TRUE(w.Check("cbHint").Checked());

  w.Click("cbCustomCursor");
  EXPECT_FALSE(game->GameSave.CustomCursor);
  // Slider positions round to the nearest whole percent: 40.4 gives 40 and 19.6 gives 20.
  w.Slider("SfxVolume").SetPosition(40.4f);  // as a drag sets it
  EXPECT_EQ(game->GameSave.SfxVolume, 40);
  EXPECT_EQ(w.Engine.SFXVolume(), 40) << "the engine's effects volume is a percent";
  w.Slider("MusicVolume").SetPosition(19.6f);
  EXPECT_EQ(game->GameSave.MusicVolume, 20);
  // Clicking the timed box clears the relaxed one, yet the player stays relaxed until OK.
  w.Click("cbTimedOptions");
  EXPECT_FALSE(w.Check("cbRelaxedOptions").Checked()) << "the two modes are one choice";
  w.Click("cbHint");
  EXPECT_EQ(Ann().GameMode(), gmRelaxed) << "the mode waits for OK";
  EXPECT_TRUE(Ann().ShowHelp()) << "the hints wait for OK";

  // OK writes both the settings file and the player's file; a fresh player read from that file
  // proves the mode and the hint setting were saved.
  w.Click("btOptionsOk");
  EXPECT_EQ(Ann().GameMode(), gmTimed);
  EXPECT_FALSE(Ann().ShowHelp());
  const TGameSave saved = Saved();
  EXPECT_EQ(saved.SfxVolume, 40);
  EXPECT_EQ(saved.MusicVolume, 20);
  EXPECT_FALSE(saved.CustomCursor);
  TPlayer reread("");
  ASSERT_TRUE(reread.Load(Ann().FileName()));
  EXPECT_EQ(reread.GameMode(), gmTimed);
  EXPECT_FALSE(reread.ShowHelp());
  w.Run(0.3f);
  EXPECT_FALSE(w.Control("formOptions").Visible());
}

// Full screen is toggled by the check box at once; Cancel toggles it back only when it ended up changed.
TEST_F(LuaEvents, CancelPutsBackTheVolumesFullScreenAndTheCursor) {
  // Each round reuses the same world and game. The window opens with full screen on and both
  // volumes at 70, and Cancel restores these. The log count is toggles + toggles % 2: 0 toggles
  // give 0 lines, 1 gives 2 (the click and Cancel's switch back), and 2 give 2 with no switch
  // back.
  for (const int toggles : {0, 1, 2}) {
    SCOPED_TRACE(toggles);
    TLuaEventsWorld& w = *world;
    const TLogFile log;
    OpenOptions(w);
    ASSERT_TRUE(WindowShown("formOptions"));
    for (int i = 0; i < toggles; ++i) w.Click("cbFullScreen");
    EXPECT_EQ(game->GameSave.FullScreen, toggles % 2 == 0);
    w.Click("cbCustomCursor");
    w.Slider("SfxVolume").SetPosition(10);
    w.Slider("MusicVolume").SetPosition(90);
    w.Click("cbTimedOptions");

    w.Click("btOptionsCancel");
    EXPECT_EQ(game->GameSave.SfxVolume, 70);
    EXPECT_EQ(GameSfxVolume, 70);
    EXPECT_EQ(w.Engine.SFXVolume(), 70) << "the engine's effects volume goes back too";
    EXPECT_EQ(game->GameSave.MusicVolume, 70);
    EXPECT_TRUE(game->GameSave.FullScreen);
    EXPECT_EQ(log.Count("Screen options changed"), toggles + toggles % 2);
    EXPECT_TRUE(game->GameSave.CustomCursor);
    EXPECT_TRUE(w.Check("cbCustomCursor").Checked());
    EXPECT_TRUE(w.Check("cbFullScreen").Checked());
    EXPECT_EQ(Ann().GameMode(), gmRelaxed);
    w.Run(0.3f);
    EXPECT_FALSE(w.Control("formOptions").Visible());
  }
}

// Award n's flag, in the window's order.
using TAwardSetter = void (TPlayer::*)(bool);
// Slot Aw n is set by entry n - 1.
const TAwardSetter kAwards[12] = {
    &TPlayer::SetGoldenTilesCollector, &TPlayer::SetAMillionScore, &TPlayer::SetMatchMaker,
    &TPlayer::SetThroughObstacles,     &TPlayer::SetChestCollector, &TPlayer::SetSavingtheWorld,
    &TPlayer::SetMasterofConstruction, &TPlayer::SetNaturalAbility, &TPlayer::SetTimelessFun,
    &TPlayer::SetHiddenPowers,         &TPlayer::SetSpeedofLight,  &TPlayer::SetJusttheStart,
};

TEST_F(LuaEvents, AwardsLightWhatThePlayerEarnedAndDimTheRest) {
  TLuaEventsWorld& w = *world;
  auto expectSlots = [&](int earned) {
    for (int n = 1; n <= 12; ++n) {
      SCOPED_TRACE(n);
      const TJWLLayer& layer = w.Layer("Aw" + std::to_string(n));
      // The earned slot is drawn in full colour at alpha 1; every other slot is a grey of 30 out
      // of 255 at alpha 0.4. All twelve stay visible.
      const float channel = n == earned ? 1.0f : 30.0f / 255;
      EXPECT_FLOAT_EQ(layer.Color().Color.Red, channel);
      EXPECT_FLOAT_EQ(layer.Color().Color.Green, channel);
      EXPECT_FLOAT_EQ(layer.Color().Color.Blue, channel);
      EXPECT_FLOAT_EQ(layer.Alpha(), n == earned ? 1.0f : 0.4f);
      EXPECT_TRUE(layer.Visible());
    }
  };
  w.Call("Awards");
  // Ann has earned nothing yet and no slot 0 exists, so all twelve slots are dimmed.
  expectSlots(0);
  w.Run(0.3f);
  EXPECT_TRUE(WindowShown("formAwards"));
  // The window is centred in 1024 by 768.
  EXPECT_FLOAT_EQ(w.Control("formAwards").Left(), (1024 - w.Control("formAwards").Width()) / 2);
  EXPECT_FLOAT_EQ(w.Control("formAwards").Top(), (768 - w.Control("formAwards").Height()) / 2);

  for (int n = 1; n <= 12; ++n) {
    // The previous award is cleared before the next one is set, so each call sees exactly one
    // earned slot.
    if (n > 1) (Ann().*kAwards[n - 2])(false);
    (Ann().*kAwards[n - 1])(true);
    w.Call("Awards");
    expectSlots(n);
  }
  w.Run(0.3f);
  w.Click("btAwardsClose");
  w.Run(0.3f);
  EXPECT_FALSE(w.Control("formAwards").Visible());
}

TEST_F(LuaEvents, CreditsSavesRemembersTheScreenAndLeavesForTheCredits) {
  for (const bool registered : {false, true}) {
    SCOPED_TRACE(registered);
    const TLogFile log;
    // Screen 16 is added only in the second round. In the first round the switch to it fails, is
    // logged, and the main menu stays active.
    if (registered) game->FScreenManager->Add<TIdleScreen>(16);
    TelaVoltaCreditos = 0;
    // The settings file must hold 33 and then 34, showing that Credits saves on every call.
    // TelaVoltaCreditos takes 2, the ident of the shown main menu.
    game->GameSave.SfxVolume = 33 + registered;
    world->Call("Credits");
    EXPECT_EQ(Saved().SfxVolume, 33 + registered);
    EXPECT_EQ(TelaVoltaCreditos, 2u);
    // Thirty frames of 0.05 seconds, 1.5 seconds in all, give the screen change time to finish
    // before the active screen is checked.
    for (int frame = 0; frame < 30; ++frame) game->FScreenManager->Update(0.05f);
    EXPECT_TRUE(game->FScreenManager->IsActive(registered ? 16 : 2));
    EXPECT_EQ(log.Count("Unknown screen ident: 16"), registered ? 0 : 1);
  }
}

// A window file without a control the functions expect is at fault: they skip what needs it, say so
// once, and do the rest.
TEST_F(LuaEvents, AControlMissingFromTheGuiIsLoggedOnceAndItsStepSkipped) {
  TLuaEventsWorld& w = *world;
  const TLogFile log;
  // Renaming hides controls from the functions' name lookups. The label renamed to SfxVolume makes
  // the lookup find a control of the wrong kind, and that is logged as a missing slider.
  w.Control("cbHint").SetName("cbHintGone");
  w.Control("MusicVolume").SetName("MusicVolumeGone");
  w.Control("Aw5").SetName("Aw5Gone");
  w.Control("SfxVolume").SetName("SfxVolumeSlider");
  w.Control("SfxLabel").SetName("SfxVolume");  // a label where the slider belongs
  // Two rounds of the same calls still log each missing control only once.
  for (int round = 0; round < 2; ++round) {
    OpenOptions(w);
    w.Click("cbTimedOptions");
    w.Call("ChangeMusicVolume");
    w.Call("ChangeSfxVolume");
    w.Call("OptionsOk");
    w.Call("Awards");
  }
  for (const char* missing : {"check box named cbHint", "slider named MusicVolume", "picture layer named Aw5",
                              "slider named SfxVolume"})
    EXPECT_EQ(log.Count(missing), 1) << missing;
  EXPECT_EQ(Ann().GameMode(), gmTimed) << "the rest of OK ran";
  // With cbHint missing, OK leaves the hints as they were. SfxVolume stays at 70 because no slider
  // was found, and Aw6, next to the missing Aw5, is still dimmed.
  EXPECT_TRUE(Ann().ShowHelp());
  EXPECT_EQ(game->GameSave.SfxVolume, 70);
  EXPECT_FLOAT_EQ(w.Layer("Aw6").Alpha(), 0.4f);
}

}  // namespace
