// Reading cut-out animation files: root settings, sprites, frame blocks, key lists and parent links.
#include "engine/graphics/CoolSpriteFile.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlText.h"
#include "platform/bsl_log.h"
#include "platform/bsl_utils.h"

namespace {

// Checked in ReadFrame before any outline point is read.
constexpr size_t kMaxOutlinePoints = 255;
// CenterX, CenterY and the point count.
constexpr size_t kFrameHeaderLines = 3;

// The only exception clSprite_LoadFromText catches. It ends the whole read, and the partly built
// tree is discarded.
class ECoolSpriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Trims spaces and tabs only; a blank line gives an empty view.
std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Fields are split on runs of spaces and tabs, and no field is ever empty: "  1   2 " gives "1"
// and "2".
std::vector<std::string_view> SplitBlanks(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t pos = 0;
  while (pos < line.size()) {
    const size_t start = line.find_first_not_of(" \t", pos);
    if (start == std::string_view::npos) break;
    const size_t end = std::min(line.find_first_of(" \t", start), line.size());
    fields.push_back(line.substr(start, end - start));
    pos = end;
  }
  return fields;
}

// Numbers must parse whole; a file with garbage where a number belongs is malformed.
template <typename T>
T ParseNumber(std::string_view text, std::string_view what) {
  std::string_view view = Trim(text);
  // from_chars does not accept a leading '+', so one is removed first. "+5" reads as 5, while
  // "+-5" keeps its '+' and fails instead of reading as negative.
  if (view.size() > 1 && view.front() == '+' && view[1] != '-') view.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  // An empty text, a parse or range error, or trailing characters ("12abc", or "1.5" read as an
  // integer) all throw. The message quotes the untrimmed text.
  if (view.empty() || error != std::errc() || end != view.data() + view.size())
    throw ECoolSpriteError("bad " + std::string(what) + " \"" + std::string(text) + "\"");
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars accepts "inf" and "nan", so they are rejected explicitly.
    if (!std::isfinite(value)) throw ECoolSpriteError("bad " + std::string(what) + " \"" + std::string(text) + "\"");
  }
  return value;
}

int32_t ParseInt(std::string_view text, std::string_view what) { return ParseNumber<int32_t>(text, what); }
float ParseFloat(std::string_view text, std::string_view what) { return ParseNumber<float>(text, what); }

// The count is parsed as int32_t, so the largest count is 2147483647.
size_t ParseCount(std::string_view text, std::string_view what) {
  const int32_t count = ParseInt(text, what);
  if (count < 0) throw ECoolSpriteError("negative " + std::string(what));
  return static_cast<size_t>(count);
}

// IDs are uint16_t, so 70000 throws rather than wrapping around.
uint16_t ParseID(std::string_view text) {
  const int32_t id = ParseInt(text, "sprite id");
  if (id < 0 || id > std::numeric_limits<uint16_t>::max()) throw ECoolSpriteError("sprite id out of range");
  return static_cast<uint16_t>(id);
}

// Sprite keys that set one field each.
struct TFloatKey {
  std::string_view Key;
  float clTSprite::*Field;
};
// Keys match exactly and case-sensitively. Each entry stores into its field through the pointer to
// member. At root level, Frame is handled by ReadRootKey instead.
constexpr TFloatKey kFloatKeys[] = {{"X", &clTSprite::X},
                                    {"Y", &clTSprite::Y},
                                    {"Angle", &clTSprite::Angle},
                                    {"ScaleX", &clTSprite::ScaleX},
                                    {"ScaleY", &clTSprite::ScaleY},
                                    {"Frame", &clTSprite::Frame},
                                    {"Speed", &clTSprite::AnimSpeed}};

struct TFlagKey {
  std::string_view Key;
  bool clTSprite::*Field;
};
// The spellings accepted as true are those of u_StrToBool.
constexpr TFlagKey kFlagKeys[] = {{"FlipX", &clTSprite::FlipX},
                                  {"FlipY", &clTSprite::FlipY},
                                  {"Visible", &clTSprite::Visible},
                                  {"InheritVis", &clTSprite::InheritVis},
                                  {"Animated", &clTSprite::Animated}};

struct TKeyListKey {
  std::string_view Key;
  std::vector<clTKeyFrame> clTSprite::*Field;
};
// For these keys the value is a count of the key lines that follow.
constexpr TKeyListKey kKeyListKeys[] = {{"PosKeys", &clTSprite::PosKF}, {"AngKeys", &clTSprite::AngKF},
                                        {"SclKeys", &clTSprite::SclKF}, {"FlXKeys", &clTSprite::FlXKF},
                                        {"FlYKeys", &clTSprite::FlYKF}, {"VisKeys", &clTSprite::VisKF},
                                        {"FrmKeys", &clTSprite::FrmKF}, {"AnmKeys", &clTSprite::AnmKF}};

class TCoolSpriteReader {
 public:
  // The lines are views into text, so text must outlive the reader. Splitting while pos <= size
  // always yields a last line, empty after a trailing newline. An empty text therefore still gives
  // one line, which keeps FLines.front() valid. For example, "a\nb\n" gives "a", "b" and "". A
  // trailing '\r' is dropped so CRLF files split the same.
  TCoolSpriteReader(std::string_view text, std::string folder, clTSpriteTree& tree)
      : FFolder(std::move(folder)), FTree(tree) {
    size_t pos = 0;
    while (pos <= text.size()) {
      const size_t end = std::min(text.find('\n', pos), text.size());
      std::string_view line = text.substr(pos, end - pos);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      FLines.push_back(line);
      pos = end + 1;
    }
  }

  // The first line must match exactly, with no trimming; "CoolSprite " with a trailing space is
  // refused.
  bool IsCoolSprite() const { return FLines.front() == "CoolSprite"; }

  void Read() {
    // FNext is advanced before each key line is handled, so block readers using NextLine continue
    // from the line after the key.
    FNext = 1;
    while (FNext < FLines.size()) ReadKeyLine(FLines[FNext++]);
    // Links are resolved after every sprite is read, so a ParentID may name a sprite defined
    // later. An unknown ID gives a null sprite, which is refused. A sprite whose ParentID came
    // before its ID was recorded as ID 0, the root, and is refused too.
    for (const auto& [childID, parentID] : FParentLinks) {
      clTSprite* child = clSprite_GetByID(FTree.Root(), childID);
      clTSprite* parent = clSprite_GetByID(FTree.Root(), parentID);
      clSprite_SetParent(child, parent);  // a refused link leaves the sprite where it was
    }
  }

  // After a key line throws, FNext equals that line's 1-based number. Inside a block it is the
  // number of the last line consumed.
  size_t LineNumber() const { return FNext; }

 private:
  // The key is everything before the first '=', or the whole line when there is none, which leaves
  // the value empty. The key is not trimmed, so "X = 5" matches nothing and is ignored, like any
  // unknown key. Every further '=' is dropped from the value: "Name=a=b" gives "ab".
  void ReadKeyLine(std::string_view line) {
    const size_t equals = line.find('=');
    const std::string_view key = line.substr(0, equals);
    std::string value;
    if (equals != std::string_view::npos)
      for (char c : line.substr(equals + 1))
        if (c != '=') value += c;
    // Each new sprite is linked under the root in both trees, and it must name its own Texture
    // before its Frames.
    if (key == "Sprite") {
      FSprite = FTree.clSprite_Create();
      FTextureNamed = false;
      clSprite_SetParent(FSprite, FTree.Root());
      clSprite_SetParentDraw(FSprite, FTree.Root());
    } else if (FSprite == nullptr) {
      ReadRootKey(key, value);
    } else {
      ReadSpriteKey(key, value);
    }
  }

  void ReadRootKey(std::string_view key, const std::string& value) {
    clTSprite& root = *FTree.Root();
    if (key == "Frame")
      root.Frame = ParseFloat(value, "frame");
    else if (key == "StartFrame")
      root.StartFrame = ParseInt(value, "start frame");
    else if (key == "EndFrame")
      root.EndFrame = ParseInt(value, "end frame");
    else if (key == "FPS")
      root.AnimFPS = ParseInt(value, "frame rate");
  }

  // The tables are searched first, then the remaining keys. An unmatched key is ignored.
  void ReadSpriteKey(std::string_view key, const std::string& value) {
    clTSprite& s = *FSprite;
    for (const TFloatKey& entry : kFloatKeys)
      if (key == entry.Key) {
        s.*entry.Field = ParseFloat(value, entry.Key);
        return;
      }
    for (const TFlagKey& entry : kFlagKeys)
      if (key == entry.Key) {
        s.*entry.Field = u_StrToBool(value);
        return;
      }
    for (const TKeyListKey& entry : kKeyListKeys)
      if (key == entry.Key) {
        s.*entry.Field = ReadKeys(value);
        return;
      }
    if (key == "Name")
      s.Name = value;
    else if (key == "ID")
      s.ID = ParseID(value);
    else if (key == "Texture")
      ReadTexture(value);
    else if (key == "ParentID")
      FParentLinks.emplace_back(s.ID, ParseID(value));
    else if (key == "FPS")
      s.AnimFPS = ParseInt(value, "frame rate");
    else if (key == "Frames")
      ReadFrames(ParseCount(value, "frame count"));
  }

  // The file name is the folder joined with a backslash. The texture counts as named even when
  // loading fails, so Frames are still read, with zero texture coordinates and a null texture that
  // draws nothing.
  void ReadTexture(const std::string& value) {
    const std::string fileName = FFolder + "\\" + value;
    FTextureNamed = true;
    FSprite->Texture = FTree.Textures.clTexture_Get(fileName);
    if (FSprite->Texture == nullptr) FSprite->Texture = FTree.Textures.clTexture_Load(fileName);
  }

  size_t RemainingLines() const { return FLines.size() - FNext; }

  std::string_view NextLine() {
    // A truncated block throws here instead of reading past the end.
    if (FNext >= FLines.size()) throw ECoolSpriteError("file ends inside a block");
    return FLines[FNext++];
  }

  void ReadFrames(size_t count) {
    // Texture coordinates come from the texture's size, so the texture must be named first.
    if (!FTextureNamed) throw ECoolSpriteError("Frames before Texture");
    // Each frame needs at least its three header lines, so with 10 lines left at most 3 frames can
    // fit. A huge count is rejected before any loop runs.
    if (count > RemainingLines() / kFrameHeaderLines) throw ECoolSpriteError("frame count beyond the file");
    // EndFrame becomes the wrap limit that UpdateFrame uses.
    FSprite->EndFrame = static_cast<int32_t>(count);
    for (size_t i = 0; i < count; ++i) ReadFrame();
  }

  void ReadFrame() {
    clTFrame frame;
    frame.CenterX = ParseFloat(NextLine(), "frame centre");
    frame.CenterY = ParseFloat(NextLine(), "frame centre");
    const size_t points = ParseCount(NextLine(), "point count");
    if (points > kMaxOutlinePoints) throw ECoolSpriteError("more than 255 outline points");
    // Each point takes one line, so a count beyond the remaining lines cannot be satisfied.
    if (points > RemainingLines()) throw ECoolSpriteError("point count beyond the file");
    for (size_t i = 0; i < points; ++i) {
      const std::vector<std::string_view> xy = SplitBlanks(NextLine());
      if (xy.size() != 2) throw ECoolSpriteError("an outline point needs x and y");
      frame.v.push_back({ParseFloat(xy[0], "point"), ParseFloat(xy[1], "point")});
    }
    Triangulate(frame);
    FSprite->Frames.push_back(std::move(frame));
  }

  // With fewer than three outline points, TriList stays empty and DrawOne skips the frame. TriPos
  // starts as a copy so CalculateOne can overwrite it corner by corner. A corner at (64, 32) on a
  // 128 x 64 texture gives (0.5, 0.5); without a usable texture, every coordinate is (0, 0).
  void Triangulate(clTFrame& frame) const {
    if (frame.v.size() >= 3) {
      tess_Triangulate(frame.v);
      frame.TriList = tess_GetData();
    }
    frame.TriPos = frame.TriList;
    const bslTTexture* texture = FSprite->Texture;
    const float width = texture != nullptr && texture->Width > 0 ? texture->Width : 0;
    const float height = texture != nullptr && texture->Height > 0 ? texture->Height : 0;
    frame.TexCrds.reserve(frame.TriList.size());
    // The platform takes fractions of the picture, top row at 0.
    for (const bslTPoint2D& corner : frame.TriList)
      frame.TexCrds.push_back(width > 0 && height > 0 ? bslTPoint2D{corner.X / width, corner.Y / height}
                                                      : bslTPoint2D{});
  }

  // Each line reads "frame curve S1 [S2]", and S2 stays 0 when it is left out. For example, "12 2
  // 1.5 -3" gives N 12, a smooth curve, S1 1.5 and S2 -3. Keys are kept in file order, not sorted.
  std::vector<clTKeyFrame> ReadKeys(const std::string& value) {
    const size_t count = ParseCount(value, "key count");
    // Each key takes one line.
    if (count > RemainingLines()) throw ECoolSpriteError("key count beyond the file");
    std::vector<clTKeyFrame> keys;
    keys.reserve(count);
    for (size_t i = 0; i < count; ++i) {
      const std::vector<std::string_view> fields = SplitBlanks(NextLine());
      if (fields.size() != 3 && fields.size() != 4) throw ECoolSpriteError("a key needs frame, curve and values");
      clTKeyFrame key;
      key.N = ParseInt(fields[0], "key frame");
      const int32_t curve = ParseInt(fields[1], "curve type");
      if (curve < kfcInstant || curve > kfcSmooth) throw ECoolSpriteError("unknown curve type");
      key.cType = static_cast<kfTCurveType>(curve);
      key.S1 = ParseFloat(fields[2], "key value");
      if (fields.size() == 4) key.S2 = ParseFloat(fields[3], "key value");
      keys.push_back(key);
    }
    return keys;
  }

  std::vector<std::string_view> FLines;
  size_t FNext = 0;
  std::string FFolder;
  clTSpriteTree& FTree;
  clTSprite* FSprite = nullptr;  // the sprite the keys apply to; none before the first "Sprite"
  // Whether the current sprite has had a Texture line.
  bool FTextureNamed = false;
  std::vector<std::pair<uint16_t, uint16_t>> FParentLinks;  // (sprite id, parent id)
};

// Only the root's direct draw children are checked. Every sprite read from a file is one of them,
// because ParentID moves sprites only in the transform tree.
void LogAnimated(const clTSpriteTree& tree, const std::string& sourceName) {
  for (const clTSprite* sprite : tree.Root()->DrawChildren)
    if (sprite->Animated && sprite->EndFrame <= 0)
      log_Add("CoolSprite " + sourceName + ": sprite \"" + sprite->Name + "\" is animated but has no frames");
}

}  // namespace

std::unique_ptr<clTSpriteTree> clSprite_LoadFromText(std::string_view text, const std::string& folder,
                                                     const std::string& sourceName) {
  // The reader's line views point into utf8, which lives until this function returns.
  const std::string utf8 = JWLAnsiToUtf8({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  auto tree = std::make_unique<clTSpriteTree>();
  TCoolSpriteReader reader(utf8, folder, *tree);
  // A text without the header gives the tree with only its root.
  if (!reader.IsCoolSprite()) return tree;
  try {
    reader.Read();
  } catch (const ECoolSpriteError& error) {
    log_Add("CoolSprite " + sourceName + ": line " + std::to_string(reader.LineNumber()) + ": " + error.what());
    // A fresh tree replaces the partial one, and the textures loaded so far are freed with it.
    return std::make_unique<clTSpriteTree>();
  }
  LogAnimated(*tree, sourceName);
  clTSprite* root = tree->Root();
  // The tree is computed at the root's Frame from the file, or 1 by default.
  cls_Calculate(root, clM_Identity, root->Frame);
  return tree;
}

std::unique_ptr<clTSpriteTree> clSprite_LoadFromFile(const std::string& fileName) {
  std::vector<uint8_t> bytes;
  try {
    bytes = JWLLoadFile(fileName);
  } catch (const EJWLError& error) {
    log_Add("CoolSprite " + fileName + ": " + error.what());
    return std::make_unique<clTSpriteTree>();
  }
  // The folder is everything before the last slash or backslash, or "." when there is none:
  // "anim\\hero.txt" gives "anim".
  const size_t slash = fileName.find_last_of("/\\");
  const std::string folder = slash == std::string::npos ? "." : fileName.substr(0, slash);
  return clSprite_LoadFromText({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, folder, fileName);
}
