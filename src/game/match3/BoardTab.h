// TBoardTab: one cell of the board, with its frame pieces, key region, padlock, special tile and
// chest fields, and the object standing on it.
#pragma once

#include "game/match3/BoardSprite.h"
#include "engine/graphics/jwlImage.h"
#include "engine/graphics/jwlPathObject.h"
#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlTypes.h"
#include "game/match3/Match3Types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TBoardObject;
class TBoardToken;

class TBoardTab : public TBoardSprite {
 public:
  TBoardTab(bslCSEngine2D* manager, int32_t id, TBoard* board, int32_t coluna, int32_t linha);

  void OnDraw() override;
  // Counts down its prison window and asks for the board's focus when the cursor is over it.
  void OnProc() override;
  // Making a cell visible drops its frame pieces: a playfield cell has none.
  void SetVisible(bool visible) override;

  // [SECTION] The level file record (BoardTabStream.cpp)
  void LoadFromStream(TJWLReader& reader);
  void SaveToStream(TJWLWriter& writer) const;

  // [SECTION] Rules (BoardLogicTab.cpp)
  // A falling object may land here: visible, unlocked, empty, without frame, not blocked, a normal cell.
  bool GetPodeCairAqui() const;
  // Falling objects pass through: an imprisoned token stands here, or it is a padlock cell.
  bool GetTemObjetoPodePular() const;
  // Breaks one layer of the special tile (not while a prison window runs).
  void QuebraSpecialTokenSeTiver();
  // The box-bomb here dies and a lit bomb takes its place.
  void CriaBomb();
  // The object here hits its neighbours and goes; an on-board power-up takes its place (BoardPowerUp.cpp).
  void CriaPowerUp();

  // [SECTION] State
  // Its key region is open (or it has none), or it is a padlock cell.
  bool LiberadoKey() const;
  void SetBorda1(std::string_view name);
  void SetBorda2(std::string_view name);
  void LimpaBordas();
  // A number without its special-tile picture becomes 0.
  void SetTokenSpecial(int32_t tokenSpecial);
  // Chests are numbered 1..6; setting a flag first clears it on every other cell.
  bool GetChest(int32_t chest) const;
  void SetChest(int32_t chest, bool on);
  int32_t GetChestItem(int32_t chest) const { return FChestItem[Slot(chest)]; }
  int32_t GetChestItemQtde(int32_t chest) const { return FChestItemQtde[Slot(chest)]; }
  void SetChestItem(int32_t chest, int32_t item) { FChestItem[Slot(chest)] = item; }
  void SetChestItemQtde(int32_t chest, int32_t qtde) { FChestItemQtde[Slot(chest)] = qtde; }
  // Puts a new object on the cell (replacing any there, which dies) in the board's sprite list.
  TBoardObject* AdicionaObjeto(std::unique_ptr<TBoardObject> object, int32_t layer);
  template <class T>
  T* CriaObjeto(int32_t layer) {
    return static_cast<T*>(AdicionaObjeto(std::make_unique<T>(nullptr, 0), layer));
  }
  // Hidden at 1.2 times its size for 0.1 s per cell of distance from the board's appear origin, then
  // fading in over 0.5 s while it shrinks back (BoardTabAppear.cpp).
  void Aparece();
  // The same wave the other way: it waits at 1.2 times its size, then fades out while it shrinks back.
  void Some();
  // The cell's box on screen, and its centre.
  TRectf GetTabBounds() const;
  TVector2f GetCentro() const;

  float FAlpha = 255;
  bool FAparecendo = false;
  bool FEmptyAtStart = false;
  bool FMouseInside = false;
  std::unique_ptr<TPathObject> FTabAparecePath;
  bool FSumindo = false;
  TTipoBoardTab FTipo = btNormal;
  int32_t FTokenSpecial = 0;
  bool FTravadoCairCoisas = false;
  bool FSpawn = false;
  float FFocusedAlpha = 255;
  float QuebrouPreso = 0;
  std::string FBorda1, FBorda2;
  // Corners: bottom right, bottom left, top right, top left.
  bool FQuina1 = false, FQuina4 = false, FQuina2 = false, FQuina3 = false;
  TBoardObject* FBoardObject = nullptr;
  int32_t FKeyIndex = 0;     // 0, or the key that opens the cell
  int32_t FPadLockIndex = 0;  // 0, or the padlock shown here
  bool FTokenPreLoaded = false;
  int32_t FColuna = 0, FLinha = 0;
  int32_t FTokenStdPatternIndex = -1, FTabFocusedPatternIndex = -1;
  int32_t FPadLockPatternIndex = -1, FPadLockGlowPatternIndex = -1;
  int32_t TokenSpecial1Index = -1, TokenSpecial2Index = -1;
  int32_t Borda1Index = -1, Borda2Index = -1;
  int32_t Quina1Index = -1, Quina2Index = -1, Quina3Index = -1, Quina4Index = -1;

 private:
  static size_t Slot(int32_t chest);
  // Reads the class name and the object's data; unknown names leave the cell empty.
  void LoadObject(TJWLReader& reader);
  // Chests 1 to 3 stand on an empty cell at once; 4 to 6 stay flags and enter later.
  void CriaChestsIniciais();
  // A stored swap kind without a picture takes a valid pop kind; a token with neither keeps the kind it was
  // created with.
  void ValidaTiposToken(TBoardToken& token, int32_t sorteado);
  void AnimaAparecimento(float dt);
  void IniciaOnda(float alphaInicial, float alphaFinal);
  void SeguePathAparecer();
  void DesenhaPattern(int32_t patternIndex, float dx, float dy, float alpha, TDrawEffect effect = dfNormal) const;
  void DesenhaBordas(float alpha) const;

  std::array<bool, kChestCount> FChest{};
  std::array<int32_t, kChestCount> FChestItem{};
  std::array<int32_t, kChestCount> FChestItemQtde{};
};
