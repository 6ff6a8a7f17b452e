// TBoardObject: the base of everything that stands on a board cell, with its readiness tests,
// attachment to a cell, its file data and the shared drawing helper.
#pragma once

#include "game/match3/BoardSprite.h"
#include "engine/graphics/jwlImage.h"
#include "engine/graphics/jwlPathObject.h"
#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlTypes.h"

#include <cstdint>
#include <memory>

class TBoardTab;

class TBoardObject : public TBoardSprite {
 public:
  using TBoardSprite::TBoardSprite;

  // Dying, the pending match check, appearing, the end of a swap, moving to its cell and bouncing
  // (BoardLogicObject.cpp).
  void OnProc() override;
  // Leaves its cell, then the sprite list frees it.
  void Dead() override;

  // Slots after the sprite's own, in family order; matching, explosions and hits join with the rules.
  virtual bool GetPodeCair() const { return VerificaCondicoesPodeCair(); }
  virtual bool GetPodeFazerSwap() const;
  // The object's own data in a level file, after its class name.
  virtual void SaveToStream(TJWLWriter& /*writer*/) const {}
  virtual void LoadFromStream(TJWLReader& /*reader*/) {}
  virtual bool GetPodeFocar() const { return true; }
  virtual bool PodeSerMorto() const { return true; }
  // A hit from an explosion; objects that nothing breaks ignore it.
  virtual void Explode(bool /*quebraLaterais*/) {}
  // Whether ending a swap with this object counts by itself.
  virtual bool OnTerminouSwap() { return false; }
  // Runs once the object stands on its cell in the board's sprite list.
  virtual void Init() {}
  // The name a level file stores the object under.
  virtual const char* ClassName() const = 0;

  // A freed object lets go of its cell and of its swap partner, so neither keeps pointing at it.
  void OnFree() override;
  // The end of a swap, run in the object's update: once neither partner moves, the swap either counts or
  // is swapped back.
  void ControlaFimSwap();

  // The object will fall further: the cell below is free for it, or its object is moving.
  bool GetVaiCair() const;
  // A cell below, below-left or below-right could take it.
  bool TemOndeCair() const;
  // Hits every fixed obstacle on the four neighbour cells once.
  void QuebraLaterais();
  // Now at its cell, or fully shown: the match check runs in the next update.
  void MarcaParou();

  // Fully shown, not held, matching, dying, moving, swapping or bouncing, and not on a padlock cell.
  bool VerificaCondicoesPodeCair() const;
  // Attaches to a cell (the cell's object becomes this one); Desanexa undoes it and drops the board's
  // selection and focus when they were that cell.
  void Anexa(TBoardTab* tab);
  void Desanexa();
  // The object's alpha faded with its cell's.
  int32_t AlphaComCelula() const;

  TBoardTab* FAnexadoEm = nullptr;
  bool FEmMovimento = false;
  bool FAcabouDeParar = false;
  TBoardObject* FFazendoSwapCom = nullptr;
  TVector2f FMoveSpeed{650, 650};  // pixels per second
  float FAlphaAparecendo = 0;
  bool FCombinando = false;
  bool FMorrendo = false;
  bool FAcabouTerminarSwap = false;
  bool FVerificaCombinacaoNoProximoFrame = true;
  bool FTravadoNoTab = false;
  bool FSumindo = false;
  float FAparecendoSpeed = 1.0f;
  std::unique_ptr<TPathObject> FShufflePath;
  float TravadoNoTabTickCount = 0;
  bool FQuicando = false;
  std::unique_ptr<TPathObject> FQuica;
  float FTamanhoQuedaY = 0;
  float FGlowPos = -1000;  // no glow sweep
  bool FPrimeiroUpdate = true;

 protected:
  // Runs once per update before anything else.
  virtual void ComecaUpdate();
  // The pending match check of an object at rest; only tokens match.
  virtual void VerificaMatch() {}
  // Once neither dying nor held in a shuffle, after the movement.
  virtual void TerminaUpdate() {}
  // Pattern of the board's atlas at the object's position plus the offset; an index below 0 draws nothing.
  void DesenhaPattern(int32_t patternIndex, float dx, float dy, float scale, int32_t alpha,
                      TDrawEffect effect = dfNormal) const;
  // The cell exists and its key region is open.
  bool CelulaLiberada() const;
  // 1 in the back pass, 2 in the front pass.
  int32_t DrawLayer() const;
};
