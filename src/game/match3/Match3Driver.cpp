// The headless driver: levels, fixed-time frames, the mouse as the platform sends it, moves and state.
#include "game/match3/Match3Driver.h"

#include "game/match3/BoardToken.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Maps a cell's object to its Snapshot letter. Null gives '.'. A token is checked for power-up
// first, then gives its kind digit only for kinds 0 to 9, so kind 12 gives '*'. Any other object
// is matched by class name, and unknown names give '?'.
char Letra(const TBoardObject* object) {
  if (object == nullptr) return '.';
  if (const auto* token = dynamic_cast<const TBoardToken*>(object)) {
    if (token->EhPowerUp()) return 'P';
    return token->FTipo >= 0 && token->FTipo <= 9 ? static_cast<char>('0' + token->FTipo) : '*';
  }
  const std::string name = object->ClassName();
  if (name == "TBoardKey") return 'K';
  if (name == "TBoardChest") return 'C';
  if (name == "TBoardRock") return 'R';
  if (name == "TBoardBox") return 'B';
  if (name == "TBoardBoxBomb") return 'X';
  return '?';
}

// True only when the object is not dying or vanishing, is fully opaque, has no match check pending
// and is not swapping. An alpha below 255, as during a fade-in, still counts as motion.
bool Quieto(const TBoardObject& object) {
  return !object.FMorrendo && !object.FSumindo && object.Alpha == 255 && !object.FVerificaCombinacaoNoProximoFrame &&
         object.FFazendoSwapCom == nullptr;
}

}  // namespace

TMatch3Driver::TMatch3Driver(TJWLImageList& images, uint64_t seed) : FEngine(&images, seed), FSeed(seed) {
  FEngine.SetHost(&FHost);
}

void TMatch3Driver::LoadLevel(const std::string& fileName, TMatchMode mode) {
  // Reseeding with the stored seed before every load makes repeated loads of one level fill alike;
  // Seed() only changes what the next load uses.
  FEngine.Random().Seed(FSeed);
  FEngine.LoadLevel(fileName);
  Prepare(mode);
}

void TMatch3Driver::LoadLevel(std::span<const uint8_t> bytes, TMatchMode mode) {
  FEngine.Random().Seed(FSeed);
  FEngine.LoadLevelFromBytes(bytes);
  Prepare(mode);
}

void TMatch3Driver::Prepare(TMatchMode mode) {
  // The host's sounds, no-moves count, forms and completions are emptied before IniciaLevel, so
  // what the first fill records belongs to this level.
  FHost.Sounds.clear();
  FHost.NoMovesWindows = 0;
  FHost.Forms.clear();
  FHost.Completions.clear();
  FEngine.IniciaLevel(mode);
}

TBoard& TMatch3Driver::Board() const {
  TBoard* board = FEngine.Board();
  if (board == nullptr) throw std::logic_error("No level loaded");
  return *board;
}

void TMatch3Driver::Step(int32_t frames) {
  for (int32_t i = 0; i < frames; ++i) {
    // The power-up button is updated before the engine's frame, so it sees this frame's click
    // before DoMove ends the cursor's per-frame events. Without a board only the engine runs.
    if (TBoard* board = FEngine.Board()) FArming.Update(*board, FEngine.Mouse());
    FEngine.DoMove(FFrameTime);
    if (FFrameListener) FFrameListener();
  }
}

void TMatch3Driver::Wait(float seconds) {
  // Rounds up to whole frames: with dt 0.025, Wait(0.06) steps at t = 0, 0.025 and 0.05, three
  // frames.
  for (float t = 0; t < seconds; t += FFrameTime) Step();
}

bool TMatch3Driver::AtRest() const {
  const TBoard& board = Board();
  // The board's own check comes first; then each object on each tab must pass Quieto, and an empty
  // tab counts as quiet.
  if (!board.TaTudoParado()) return false;
  for (const auto& column : board.FTabs)
    for (const TBoardTab* tab : column)
      if (tab->FBoardObject != nullptr && !Quieto(*tab->FBoardObject)) return false;
  return true;
}

bool TMatch3Driver::RunUntilRest(int32_t maxFrames) {
  int32_t quietos = 0;
  for (int32_t i = 0; i < maxFrames; ++i) {
    Step();
    // The level end is tested before AtRest, so a won or timed-out level returns at once.
    if (LevelEnd() != TLevelEnd::Playing) return true;  // nothing moves in play any more
    // Any moving frame resets the count: quiet, moving, quiet counts 1, 0, 1 and keeps stepping.
    quietos = AtRest() ? quietos + 1 : 0;
    if (quietos >= 2) return true;
  }
  return false;
}

void TMatch3Driver::Move(TPoint point) {
  FMouse = point;
  // Unlike MoveIfTravelled, this always sends the event, even to the same point, and costs a
  // frame.
  FEngine.MouseMoved(point.X, point.Y);
  Step();
}

void TMatch3Driver::MoveIfTravelled(TPoint point) {
  // FMouse starts at (-1000, -1000), so the first press or release always sends a move.
  if (point.X != FMouse.X || point.Y != FMouse.Y) FEngine.MouseMoved(point.X, point.Y);
  FMouse = point;
}

void TMatch3Driver::Press(TPoint point) {
  MoveIfTravelled(point);
  FEngine.MousePressed(point.X, point.Y, 0);
  Step();
}

void TMatch3Driver::Release(TPoint point) {
  MoveIfTravelled(point);
  FEngine.MouseReleased(point.X, point.Y, 0);
  Step();
}

void TMatch3Driver::Click(TPoint point) {
  Press(point);
  Release(point);
}

void TMatch3Driver::DoubleClick(TPoint point) {
  Click(point);
  // The second press carries clicks = 2, which sets the double-click flag. The whole call takes
  // four frames.
  FEngine.MousePressed(point.X, point.Y, 0, 2);
  Step();
  Release(point);
}

TMatch3Driver::TPoint TMatch3Driver::Centre(TCell cell) const {
  const TBoard& board = Board();
  // With a TabWidth of 50, the point lies 25 pixels right of the cell's left edge.
  return {board.BoardXToX(cell.Column) + board.Info.TabWidth / 2, board.BoardYToY(cell.Row) + board.Info.TabHeight / 2};
}

TMatch3Driver::TCell TMatch3Driver::Neighbour(TCell cell, TDirection direction) {
  switch (direction) {
    case TDirection::Left: return {cell.Column - 1, cell.Row};
    case TDirection::Right: return {cell.Column + 1, cell.Row};
    case TDirection::Up: return {cell.Column, cell.Row - 1};
    case TDirection::Down: return {cell.Column, cell.Row + 1};
  }
  return cell;
}

void TMatch3Driver::Swap(TCell cell, TDirection direction) {
  // The destination is computed first. A neighbour off the board still gets a point from Centre.
  const TPoint destino = Centre(Neighbour(cell, direction));
  Press(Centre(cell));
  Move(destino);
  Release(destino);
}

void TMatch3Driver::SwapByClicks(TCell a, TCell b) {
  Click(Centre(a));
  Click(Centre(b));
}

void TMatch3Driver::Pop(TCell cell) {
  // Hovering a frame before the click gives the board a cursor position over the cell ahead of the
  // press.
  Move(Centre(cell));
  Click(Centre(cell));
}

void TMatch3Driver::Chain(const std::vector<TCell>& path) {
  // A one-cell path presses and releases on the same cell.
  if (path.empty()) return;
  Move(Centre(path.front()));
  Press(Centre(path.front()));
  for (size_t i = 1; i < path.size(); ++i) Move(Centre(path[i]));
  Release(Centre(path.back()));
}

const TBoardToken* TMatch3Driver::TokenAt(TCell cell) const {
  const TBoardTab* tab = Board().Tab(cell.Column, cell.Row);
  return tab != nullptr ? dynamic_cast<const TBoardToken*>(tab->FBoardObject) : nullptr;
}

int32_t TMatch3Driver::Kind(TCell cell) const {
  const TBoardToken* token = TokenAt(cell);
  return token != nullptr ? token->FTipo : 0;
}

std::string TMatch3Driver::Object(TCell cell) const {
  const TBoardTab* tab = Board().Tab(cell.Column, cell.Row);
  return tab != nullptr && tab->FBoardObject != nullptr ? tab->FBoardObject->ClassName() : "";
}

std::string TMatch3Driver::Prison(TCell cell) const {
  const TBoardToken* token = TokenAt(cell);
  return token != nullptr ? token->FPresoPattern : "";
}

std::vector<std::string> TMatch3Driver::Snapshot() const {
  const TBoard& board = Board();
  // std::max keeps a negative row count from sizing the vector.
  std::vector<std::string> rows(static_cast<size_t>(std::max(board.Info.TotalLinhas, 0)));
  for (int32_t r = 0; r < board.Info.TotalLinhas; ++r)
    for (int32_t c = 0; c < board.Info.TotalColunas; ++c) {
      const TBoardTab* tab = board.Tab(c, r);
      // A cell shows only when its tab exists, is visible and LiberadoKey holds; otherwise '#'.
      const bool jogavel = tab != nullptr && tab->FVisible && tab->LiberadoKey();
      rows[static_cast<size_t>(r)] += jogavel ? Letra(tab->FBoardObject) : '#';
    }
  return rows;
}

bool TMatch3Driver::Played(const std::string& name) const {
  return std::any_of(FHost.Sounds.begin(), FHost.Sounds.end(), [&name](const TSound& s) { return s.Name == name; });
}

int32_t TMatch3Driver::SpecialTile(TCell cell) const {
  const TBoardTab* tab = Board().Tab(cell.Column, cell.Row);
  // Uses the same playable-cell rule as Snapshot, so hidden cells report 0.
  return tab != nullptr && tab->FVisible && tab->LiberadoKey() ? tab->FTokenSpecial : 0;
}

bool TMatch3Driver::Padlock(TCell cell) const {
  const TBoardTab* tab = Board().Tab(cell.Column, cell.Row);
  return tab != nullptr && tab->FVisible && tab->FTipo == btPadLock;
}

bool TMatch3Driver::Arm() {
  const TRectf botao = TPowerUpArming::Botao();
  // The button's centre is truncated to whole design pixels.
  const TPoint centro{static_cast<int32_t>((botao.Left + botao.Right) / 2), static_cast<int32_t>((botao.Top + botao.Bottom) / 2)};
  Press(centro);
  Release(centro);
  return ArmedTool() != bpNone;
}

void TMatch3Driver::Aim(TCell target) {
  const TPoint alvo = Centre(target);
  Press(alvo);
  Release(alvo);
}

TMatch3Driver::TLevelEnd TMatch3Driver::LevelEnd() const {
  const TBoard& board = Board();
  // A completed status wins over an exhausted timer.
  if (board.FLevelStatus == lsCompleted) return TLevelEnd::Won;
  return board.FTempoEsgotado ? TLevelEnd::TimeOver : TLevelEnd::Playing;
}
