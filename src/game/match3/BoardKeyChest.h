// Keys and chests: objects that fall like tokens, cannot be destroyed and pulse while they wait.
#pragma once

#include "game/match3/BoardObject.h"
#include "game/match3/ValorSobeDesce.h"

class TJWLParticleSystem;

class TBoardKey : public TBoardObject {
 public:
  using TBoardObject::TBoardObject;

  void OnDraw() override;
  // The key index.
  void SaveToStream(TJWLWriter& writer) const override;
  void LoadFromStream(TJWLReader& reader) override;
  bool PodeSerMorto() const override { return false; }
  void Init() override;
  const char* ClassName() const override { return "TBoardKey"; }
  // The pulse and the sparkle every 5 s (BoardLogicKeyChest.cpp).
  void OnProc() override;
  void OnFree() override;
  // Delivery: the key flies into its padlock and goes.
  void CriaAnimacaoLibera();

  int32_t FKeyIndex = 0;
  int32_t FPatternIndexGlow = -1;
  TValorSobeDesce FGlowSize{0.9f, 1.0f, 1.0f};
  float FKeyParticleTick = 0;
  TJWLParticleSystem* FKeyParticle = nullptr;  // the sparkle that follows it, in the game-wide manager
};

class TBoardChest : public TBoardObject {
 public:
  using TBoardObject::TBoardObject;

  void OnDraw() override;
  bool PodeSerMorto() const override { return false; }
  void Init() override;
  // Never written under this name: a level file keeps a chest as its cell's chest fields.
  const char* ClassName() const override { return "TBoardChest"; }
  void OnProc() override;
  void OnFree() override;
  // Collected at the bottom: held, counted and replaced by its release animation.
  void Chegou();

  int32_t FNumber = 0;  // 1..6
  int32_t FTipoConteudo = 1;
  int32_t FQtdeConteudo = 1500;
  TValorSobeDesce FGlowSize{0.9f, 1.0f, 1.0f};
  float FKeyParticleTick = 0;
  TJWLParticleSystem* FKeyParticle = nullptr;
};
