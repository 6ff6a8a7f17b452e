// Video layers: their class entries, playing and drawing.
#include "engine/gui_ex/jwlGuiLayerVideo.h"

#include "engine/graphics/jwlFileName.h"
#include "engine/gui/jwlGuiAnimator.h"
#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "platform/bsl_log.h"
#include "platform/bsl_render2d.h"
#include "platform/bsl_video.h"

#include <cmath>

namespace {

using C = TJWLLayerVideo;
// Stored entries below carry both flags; the VideoWidth and VideoHeight entries leave out pfStored
// and have no setter, so they can be read but are neither saved nor set.
constexpr uint8_t kStored = pfStored | pfDebug;

// Both helpers cast without checking, so the control passed in must be a TJWLLayerVideo or a class
// derived from it.
int64_t VideoWidth(const TJWLControl& control) { return static_cast<const C&>(control).GetVideoWidth(); }
int64_t VideoHeight(const TJWLControl& control) { return static_cast<const C&>(control).GetVideoHeight(); }

// Each entry gives a name, a type, a getter, a setter, a default and flags; the defaults match the
// field initialisers in the header (Speed 1, Active and Looped true, Focusable false).
const TJWLPropertyInfo kProperties[] = {
    {"Video", ptString, &JWLGetter<C, &C::Video>, &JWLSetter<C, &C::SetVideo>, std::string(), {}, {}, {}, kStored, 73},
    {"Speed", ptSingle, &JWLGetter<C, &C::Speed>, &JWLSetter<C, &C::SetSpeed>, 1.0, {}, {}, {}, kStored, 74},
    {"Active", ptBoolean, &JWLGetter<C, &C::Active>, &JWLSetter<C, &C::SetActive>, true, {}, {}, {},
     kStored | pfScriptable, 87},
    {"Looped", ptBoolean, &JWLGetter<C, &C::Looped>, &JWLSetter<C, &C::SetLooped>, true, {}, {}, {}, kStored, 87},
    {"OnVideoCompleted", ptString, &JWLGetter<C, &C::OnVideoCompleted>, &JWLSetter<C, &C::SetOnVideoCompleted>,
     std::string(), {}, {}, {}, kStored, 88},
    {"Focusable", ptBoolean, &JWLGetter<C, &C::Focusable>, &JWLSetter<C, &C::SetFocusable>, false, {}, {}, {},
     kStored, 92},
    {"VideoWidth", ptInteger, [](const TJWLControl& c) -> TJWLPropertyValue { return VideoWidth(c); }, nullptr,
     int64_t{0}, {}, {}, {}, pfScriptable | pfDebug},
    {"VideoHeight", ptInteger, [](const TJWLControl& c) -> TJWLPropertyValue { return VideoHeight(c); }, nullptr,
     int64_t{0}, {}, {}, {}, pfScriptable | pfDebug},
};

// Names come from GUI files and scripts: one that leaves the data folder is not opened.
bool StaysInDataFolder(const std::string& name) {
  // Refuses an empty name, one that starts with a slash or backslash, and one whose second
  // character is ':', so "C:clip.ogv" is refused.
  if (name.empty() || name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':')) return false;
  size_t start = 0;
  // Both kinds of slash split the name, and any part that is exactly ".." refuses it: "a/../b"
  // gives "a", "..", so it is refused, while "a..b/c" is allowed. The <= condition still reaches
  // the empty last part after a trailing slash.
  while (start <= name.size()) {
    const size_t end = name.find_first_of("/\\", start);
    const std::string_view part(name.data() + start, (end == std::string::npos ? name.size() : end) - start);
    if (part == "..") return false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}

}  // namespace

// Each entry lists the class name, the parent class entry, a factory and the property table; the
// mask class takes the video class as its parent and adds no properties.
const TJWLControlClass TJWLLayerVideo::Class = {"TJWLLayerVideo", &TJWLLayerBase::Class, &JWLCreateControl<C>,
                                                kProperties};
const TJWLControlClass TJWLLayerVideoMask::Class = {"TJWLLayerVideoMask", &TJWLLayerVideo::Class,
                                                    &JWLCreateControl<TJWLLayerVideoMask>, {}};

// The deleter used by FStream, so resetting or destroying the pointer hands the stream to
// video_Del.
void TJWLLayerVideo::TStreamFree::operator()(bslTVideoStream* stream) const { video_Del(stream); }

TJWLLayerVideo::TJWLLayerVideo(TJWLGuiEngine& engine) : TJWLLayerBase(engine) {}

TJWLLayerVideo::~TJWLLayerVideo() = default;

// Clearing FFailed lets a new name be tried after an earlier failure. The old stream is closed
// first. A layer that cannot be seen opens its stream later, in Update.
void TJWLLayerVideo::SetVideo(const std::string& name) {
  FVideo = name;
  FFailed = false;
  Close();
  if (CanBeSeen()) Open();
}

// Deactivating only clears the flag, so the stream stays open at its current frame.
void TJWLLayerVideo::SetActive(bool on) {
  FActive = on;
  if (!on) return;
  if (FStream) video_Seek(FStream.get(), 0);
  FCompleted = false;
}

int32_t TJWLLayerVideo::GetVideoWidth() const { return FStream ? FStream->Info.Width : 0; }

int32_t TJWLLayerVideo::GetVideoHeight() const { return FStream ? FStream->Info.Height : 0; }

// Only three levels are checked, and a missing parent or grandparent counts as visible.
bool TJWLLayerVideo::CanBeSeen() const {
  const TJWLContainer* parent = Parent();
  const TJWLContainer* grandparent = parent ? parent->Parent() : nullptr;
  return Visible() && (!parent || parent->Visible()) && (!grandparent || grandparent->Visible());
}

void TJWLLayerVideo::Open() {
  // The FFailed check stops Update from retrying a bad file on every frame.
  if (FVideo.empty() || FFailed) return;
  if (!StaysInDataFolder(FVideo)) {
    log_Add("Video outside the data folder refused: \"" + FVideo + "\"");
  } else {
    auto* engine = dynamic_cast<TJWLGuiEngineEX*>(&Engine());
    // The folder and the name are joined by plain concatenation, so any separator between them
    // must come from the folder string.
    const std::string folder = engine ? engine->DataPath() : Engine().GetDataFolder();
    FStream.reset(video_OpenFile(folder + FVideo));
  }
  // A refused name also reaches here with no stream, so it is logged and marked failed in the same
  // way as a file that did not open.
  if (FStream) return;
  log_Add("Video layer " + Name() + " has nothing to play");
  FFailed = true;
}

void TJWLLayerVideo::Restart() {
  FCompleted = false;
  if (FStream)
    video_Seek(FStream.get(), 0);
  else
    Open();
}

// StopSound runs first so an earlier track never overlaps the new one. With a delay, Restart still
// opens or rewinds the stream now, but the activation, showing and sound are left to the countdown
// in Update.
void TJWLLayerVideo::Play(bool withSound, float delay) {
  FDelay = delay;
  FDelayedSound = withSound;
  StopSound();
  if (delay == 0) {
    FActive = true;
    SetVisible(true);
  }
  Restart();
  // Without a delay, the sound starts only if a stream is open.
  if (delay == 0 && withSound && FStream) StartSound();
}

void TJWLLayerVideo::StartSound() {
  auto* engine = dynamic_cast<TJWLGuiEngineEX*>(&Engine());
  if (!engine) return;
  StopSound();
  // The sound track is the stream named by the video's file title. Ids of 0 or less are stored as
  // -1, so StopSound skips them.
  const int id = engine->PlayStream(JWLFileTitle(FVideo), 0);
  FSoundStream = id > 0 ? id : -1;
}

void TJWLLayerVideo::StopSound() {
  // The id is cleared even when the engine is not the extended one.
  if (FSoundStream < 0) return;
  if (auto* engine = dynamic_cast<TJWLGuiEngineEX*>(&Engine())) engine->StopStream(FSoundStream);
  FSoundStream = -1;
}

// Clearing FActive stops Update from advancing the video, so a finished non-looped video completes
// only once until it is reactivated or played again.
void TJWLLayerVideo::Complete() {
  FCompleted = true;
  FActive = false;
  StopSound();
  Engine().ExecuteEvent(this, FOnVideoCompleted);
}

void TJWLLayerVideo::Update(float frameTime) {
  TJWLLayerBase::Update(frameTime);
  // The countdown is in seconds: with a delay of 0.5 and frames of 0.2, it goes 0.3, 0.1, then
  // -0.1, which is clamped to 0 and starts playback on the third frame.
  if (FDelay > 0) {
    FDelay -= frameTime;
    if (FDelay <= 0) {
      FDelay = 0;
      FActive = true;
      SetVisible(true);
      if (!FStream) Open();
      if (FDelayedSound && FStream) StartSound();
    }
  }
  const bool seen = CanBeSeen();
  if (FStream && seen && FActive) {
    // The video is advanced in milliseconds scaled by Speed: a 0.016 s frame at speed 2 gives 32
    // ms.
    video_Update(FStream.get(), frameTime * 1000.0 * FSpeed, FLooped);
    if (!FLooped && FStream->Frame >= FStream->Info.Frames) Complete();
  } else if (!FStream && seen && FActive) {
    Open();
    // Nothing to wait for: the layer stays empty and counts as played, so whatever waits on it goes on.
    if (FFailed) Complete();
  } else if (FStream) {
    const TJWLContainer* parent = Parent();
    const TJWLContainer* grandparent = parent ? parent->Parent() : nullptr;
    // The stream is closed when the layer and its parent are both hidden and the layer is
    // inactive, or when the grandparent is hidden. A later open starts the file again from its
    // beginning.
    if ((!Visible() && (!parent || !parent->Visible()) && !FActive) || (grandparent && !grandparent->Visible()))
      Close();
  }
}

void TJWLLayerVideo::Render() {
  TJWLLayerBase::Render();
  // Only the layer's own Visible flag is checked here, not the parents' flags.
  if (!FStream || !FStream->Texture || !Visible()) return;
  const TRectf client = GetClientRect();
  const float parentAlpha = Parent() ? Parent()->Alpha() : 1.0f;
  // Example: parent alpha 0.5 times own alpha 0.8 gives 0.4, which becomes 102 out of 255.
  const auto alpha = static_cast<uint8_t>(std::lround(std::clamp(parentAlpha * Alpha(), 0.0f, 1.0f) * 255));
  ssprite2d_Draw(FStream->Texture, client.Left, client.Top, Width(), Height(), GetClientAngle(), alpha);
}

void TJWLLayerVideo::Jump() {
  Animation().AnimateAlpha(1, 0, 0, 0.3f, false);
  // Complete also calls StopSound, which then finds no id and does nothing.
  StopSound();
  Complete();
  if (auto* engine = dynamic_cast<TJWLGuiEngineEX*>(&Engine())) engine->CancelBlackBar();
}
