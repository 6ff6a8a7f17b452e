// The scene container: its class entry and its background.
#include "engine/gui_ex/jwlGuiGameContainer.h"

#include "engine/graphics/jwlImage.h"
#include "engine/gui_ex/jwlGuiExDraw.h"
#include "engine/gui_ex/jwlGuiExPicture.h"
#include "engine/gui/jwlGuiPictureProperties.h"

#include <cmath>

namespace {

using C = TJWLGameContainer;
// Record version given in PositionLocked's property entry.
constexpr uint32_t kPositionLockedVersion = 42;

// ObjectSelected carries only pfDebug, while PositionLocked also carries pfStored.
const TJWLPropertyInfo kOwn[] = {
    {"PositionLocked", ptBoolean, &JWLGetter<C, &C::PositionLocked>, &JWLSetter<C, &C::SetPositionLocked>, false,
     {}, {}, {}, pfStored | pfDebug, kPositionLockedVersion},
    {"ObjectSelected", ptBoolean, &JWLGetter<C, &C::ObjectSelected>, &JWLSetter<C, &C::SetObjectSelected>, false,
     {}, {}, {}, pfDebug},
};

// The picture properties come first, then the container's own two.
const std::vector<TJWLPropertyInfo> kProperties =
    JWLJoinProperties({JWLPictureProperties<C, &C::Image>(), kOwn});

}  // namespace

const TJWLControlClass TJWLGameContainer::Class = {"TJWLGameContainer", &TJWLContainer::Class, &JWLCreateControl<C>,
                                                   kProperties};

// The container starts 1024 wide and 768 high.
TJWLGameContainer::TJWLGameContainer(TJWLGuiEngine& engine) : TJWLContainer(engine) {
  SetWidth(1024);
  SetHeight(768);
}

// Draws the background unscaled at the client's top-left corner, falling back to pattern 0 when
// the index is negative. TJWLContainer::Render runs afterwards, so the children lie on top of it.
void TJWLGameContainer::Render() {
  if (TJWLImage* image = JWLResolvedImage(FImage, Engine())) {
    const TRectf client = GetClientRect();
    const int alpha = static_cast<int>(std::lround(GetFinalAlpha() * 255));
    image->Draw(client.Left, client.Top, std::max(FImage.PatternIndex(), 0), 1, 0, alpha, 0xFFFFFF, false);
  }
  TJWLContainer::Render();
}
