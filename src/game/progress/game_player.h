// A player profile: progress, kingdom purchases, statistics, award flags and the messages seen.
#pragma once

#include "game/progress/PlayMode.h"
#include "game/progress/PlayerAwardListener.h"

#include <array>
#include <cstdint>
#include <string>

enum TGameMode : uint8_t { gmRelaxed = 0, gmTimed = 1 };

// Cutscenes already seen.
struct TCutscenes {
  bool Intro = false;
};

// One-time messages already shown, declared in the order the profile file keeps them.
struct TMessages {
  bool Welcome = false;
  bool HelpBuilding = false;
  bool FirstBuilding = false;
  bool helpswapmode = false;
  bool helppopmode = false;
  bool helpchainmode = false;
  bool helpgoldentile = false;
  bool helpkeypadlock = false;
  bool helpgoldenchest = false;
  bool helpaxe = false;
  bool helpbomb = false;
  bool helpbow = false;
  bool helpmegabomb = false;
  bool helpbox = false;
  bool helpboxbomb = false;
  bool helprock = false;
  bool helpice = false;
  bool helpchain = false;
  bool helpmetal = false;
  bool helpbonuspowerup = false;
  bool helpshuffle = false;
  bool helptimer = false;
  bool helptaskbar = false;
  bool helpmatchmode = false;
  bool Group1Completed = false;
  bool Group2Completed = false;
  bool Group3Completed = false;
  bool Group4Completed = false;
  bool HelpGoals = false;
  bool HelpGoal2 = false;
  bool HelpGoal4 = false;
  bool HelpGoal8 = false;
  bool HelpGoal17 = false;
  bool HelpGoal22 = false;
  bool HelpGoal28 = false;
  bool HelpGoal34 = false;
  bool HelpGoal45 = false;
  bool HelpGoal49 = false;
  bool HelpGoal54 = false;
  bool HelpGoal60 = false;
  bool HelpGoal67 = false;
  bool HelpGoal71 = false;
  bool HelpGoal76 = false;
  bool HelpGoal82 = false;
  bool Ending = false;
  bool ObrigaComprar1 = false;
  bool ObrigaComprar2 = false;
  bool ObrigaComprar3 = false;
  bool ObrigaComprar4 = false;
};

// Token types that a kingdom purchase can make earn gold, numbered from 1.
inline constexpr int kTokensGoldCount = 20;

class TPlayer {
 public:
  // A new profile; its file name is taken from the creation time.
  explicit TPlayer(std::string name);

  // Hears of every award this profile earns; none by default.
  void SetAwardListener(TPlayerAwardListener* listener) { FAwardListener = listener; }

  // Sets FileName, then reads SaveGameFolder + fileName. A file with a foreign magic is moved aside
  // (".corrupt" appended, then ".1", ".2", ... when that name is taken); it and an unreadable one set
  // SaveGameCorrupted and return false.
  bool Load(const std::string& fileName);
  // Writes SaveGameFolder + FileName through a temporary file; false (and logged) when it fails.
  bool Save() const;

  // The break award needs all four obstacle totals at once.
  void VerifyIceChainBoxRockAchievement();
  // All four power-up tools have been used in one level: the award "award10", once.
  void UsouOsQuatroPowerUps() { GiveAward(FHiddenPowers, "award10", "bow"); }
  // The kingdom's awards: every building built ("award7", announced later than the others, after the
  // building's own show) and the first one completed ("award12").
  void AllBuildingsBuilt() { GiveAward(FMasterofConstruction, "award7", "hammer", kLateAwardDelay); }
  void FirstBuildingCompleted() { GiveAward(FJusttheStart, "award12", "gloves"); }

  // [SECTION] A completed level (game_player_level.cpp). Score, gold and level stop at their largest values
  // instead of wrapping.
  void AddScore(double points);
  void AddGold(int64_t gold);
  void AdvanceLevel();
  // "award11" for a level completed in less than 60 s.
  void LevelCompletedIn(float seconds);
  // Records the mode; "award8" once levels were completed in all three.
  void LevelCompletedInMode(TMatchMode mode);
  // "award6" once more than 19 levels were completed in one run of the program.
  void LevelsCompletedInARun(int32_t count);

  const std::string& Name() const { return FName; }
  const std::string& FileName() const { return FFileName; }
  int32_t Progressao() const { return FProgressao; }
  bool Timed() const { return FTimed; }
  float TimeLeft() const { return FTimeLeft; }
  int32_t Level() const { return FLevel; }
  int32_t LevelsCompleted() const { return FLevelsCompleted; }
  float GameTime() const { return FGameTime; }
  float Score() const { return FScore; }
  int32_t Gold() const { return FGold; }
  TCutscenes& Cutscenes() { return FCutscenes; }
  const TCutscenes& Cutscenes() const { return FCutscenes; }
  TGameMode GameMode() const { return FGameMode; }
  TMessages& Messages() { return FMessages; }
  const TMessages& Messages() const { return FMessages; }
  TMatchMode MatchMode() const { return FMatchMode; }
  bool NeedSelectGameMode() const { return FNeedSelectGameMode; }
  bool OnboardPowerUp() const { return FOnboardPowerUp; }
  bool ShowHelp() const { return FShowHelp; }
  bool PowerUpBomSpike() const { return FPowerUpBomSpike; }
  bool PowerUpArrow() const { return FPowerUpArrow; }
  bool PowerUpBomb() const { return FPowerUpBomb; }
  bool PowerUpAxe() const { return FPowerUpAxe; }
  int32_t ChestCollected() const { return FChestCollected; }
  int32_t GoldenTilesCollected() const { return FGoldenTilesCollected; }
  bool UsouPop() const { return FUsouPop; }
  bool UsouSwap() const { return FUsouSwap; }
  bool UsouChain() const { return FUsouChain; }
  int32_t Matchs() const { return FMatchs; }
  int32_t BreakChain() const { return FBreakChain; }
  int32_t BreakIce() const { return FBreakIce; }
  int32_t BreakBox() const { return FBreakBox; }
  int32_t BreakRock() const { return FBreakRock; }
  bool MasterofConstruction() const { return FMasterofConstruction; }
  bool ThroughObstacles() const { return FThroughObstacles; }
  bool GoldenTilesCollector() const { return FGoldenTilesCollector; }
  bool TimelessFun() const { return FTimelessFun; }
  bool SavingtheWorld() const { return FSavingtheWorld; }
  bool HiddenPowers() const { return FHiddenPowers; }
  bool MatchMaker() const { return FMatchMaker; }
  bool AMillionScore() const { return FAMillionScore; }
  bool SwordofHonor() const { return FSwordofHonor; }
  bool ChestCollector() const { return FChestCollector; }
  bool JusttheStart() const { return FJusttheStart; }
  bool NaturalAbility() const { return FNaturalAbility; }
  bool SpeedofLight() const { return FSpeedofLight; }
  // Token type 1..20; throws std::out_of_range outside it.
  bool TokensGold(int tokenType) const { return FTokensGold.at(TokenIndex(tokenType)); }

  void SetName(const std::string& value) { FName = value; }
  void SetFileName(const std::string& value) { FFileName = value; }
  void SetProgressao(int32_t value) { FProgressao = value; }
  void SetTimed(bool value) { FTimed = value; }
  void SetTimeLeft(float value) { FTimeLeft = value; }
  void SetLevel(int32_t value) { FLevel = value; }
  void SetLevelsCompleted(int32_t value) { FLevelsCompleted = value; }
  void SetGameTime(float value) { FGameTime = value; }
  void SetScore(float value);
  void SetGold(int32_t value) { FGold = value; }
  void SetGameMode(TGameMode value) { FGameMode = value; }
  void SetMatchMode(TMatchMode value) { FMatchMode = value; }
  void SetNeedSelectGameMode(bool value) { FNeedSelectGameMode = value; }
  void SetOnboardPowerUp(bool value) { FOnboardPowerUp = value; }
  void SetShowHelp(bool value) { FShowHelp = value; }
  void SetPowerUpBomSpike(bool value) { FPowerUpBomSpike = value; }
  void SetPowerUpArrow(bool value) { FPowerUpArrow = value; }
  void SetPowerUpBomb(bool value) { FPowerUpBomb = value; }
  void SetPowerUpAxe(bool value) { FPowerUpAxe = value; }
  void SetChestCollected(int32_t value);
  void SetGoldenTilesCollected(int32_t value);
  void SetUsouPop(bool value) { FUsouPop = value; }
  void SetUsouSwap(bool value) { FUsouSwap = value; }
  void SetUsouChain(bool value) { FUsouChain = value; }
  void SetMatchs(int32_t value);
  void SetBreakChain(int32_t value);
  void SetBreakIce(int32_t value);
  void SetBreakBox(int32_t value);
  void SetBreakRock(int32_t value);
  void SetMasterofConstruction(bool value) { FMasterofConstruction = value; }
  void SetThroughObstacles(bool value) { FThroughObstacles = value; }
  void SetGoldenTilesCollector(bool value) { FGoldenTilesCollector = value; }
  void SetTimelessFun(bool value) { FTimelessFun = value; }
  void SetSavingtheWorld(bool value) { FSavingtheWorld = value; }
  void SetHiddenPowers(bool value) { FHiddenPowers = value; }
  void SetMatchMaker(bool value) { FMatchMaker = value; }
  void SetAMillionScore(bool value) { FAMillionScore = value; }
  void SetSwordofHonor(bool value) { FSwordofHonor = value; }
  void SetChestCollector(bool value) { FChestCollector = value; }
  void SetJusttheStart(bool value) { FJusttheStart = value; }
  void SetNaturalAbility(bool value) { FNaturalAbility = value; }
  void SetSpeedofLight(bool value) { FSpeedofLight = value; }
  void SetTokensGold(int tokenType, bool value) { FTokensGold.at(TokenIndex(tokenType)) = value; }

 private:
  // The profile file reads and writes the fields directly, in its own order.
  friend struct TPlayerSavFields;

  static size_t TokenIndex(int tokenType) { return static_cast<size_t>(tokenType - 1); }
  // Sets the flag once and tells the award listener, which saves the game and queues the announcement.
  void GiveAward(bool& flag, const char* award, const char* pattern, float delay = kAwardDelay);

  static constexpr float kAwardDelay = 1;
  static constexpr float kLateAwardDelay = 10;

  std::string FName;
  std::string FFileName;
  int32_t FProgressao = 0;
  bool FTimed = true;
  float FTimeLeft = 0;
  int32_t FLevel = 1;
  int32_t FLevelsCompleted = 0;
  float FGameTime = 0;
  float FScore = 0;
  int32_t FGold = 0;
  TCutscenes FCutscenes;
  TGameMode FGameMode = gmRelaxed;
  TMessages FMessages;
  TMatchMode FMatchMode = mmNone;
  bool FNeedSelectGameMode = true;
  bool FOnboardPowerUp = false;
  bool FShowHelp = true;
  bool FPowerUpBomSpike = false;
  bool FPowerUpArrow = false;
  bool FPowerUpBomb = false;
  bool FPowerUpAxe = false;
  int32_t FChestCollected = 0;
  int32_t FGoldenTilesCollected = 0;
  bool FUsouPop = false;
  bool FUsouSwap = false;
  bool FUsouChain = false;
  int32_t FMatchs = 0;
  int32_t FBreakChain = 0;
  int32_t FBreakIce = 0;
  int32_t FBreakBox = 0;
  int32_t FBreakRock = 0;
  bool FMasterofConstruction = false;
  bool FThroughObstacles = false;
  bool FGoldenTilesCollector = false;
  bool FTimelessFun = false;
  bool FSavingtheWorld = false;
  bool FHiddenPowers = false;
  bool FMatchMaker = false;
  bool FAMillionScore = false;
  bool FSwordofHonor = false;
  bool FChestCollector = false;
  bool FJusttheStart = false;
  bool FNaturalAbility = false;
  bool FSpeedofLight = false;
  std::array<bool, kTokensGoldCount> FTokensGold{};
  TPlayerAwardListener* FAwardListener = nullptr;
};
