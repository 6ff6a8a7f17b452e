// Class entries of the navigation arrows.
#include "engine/gui_ex/jwlGuiLayerNavigation.h"

namespace {

// Entries kept in records and listed for debugging.
constexpr uint8_t kStored = pfStored | pfDebug;

using N = TJWLLayerNavigation;
// The scene arrow's entries; every default matches the field's start value in the header.
const TJWLPropertyInfo kNavigation[] = {
    {"LevelName", ptString, &JWLGetter<N, &N::LevelName>, &JWLSetter<N, &N::SetLevelName>, std::string(), {}, {}, {},
     kStored},
    {"AlwaysVisible", ptBoolean, &JWLGetter<N, &N::AlwaysVisible>, &JWLSetter<N, &N::SetAlwaysVisible>, false, {}, {},
     {}, kStored, 86},
    {"ShowWayPopUp", ptBoolean, &JWLGetter<N, &N::ShowWayPopUp>, &JWLSetter<N, &N::SetShowWayPopUp>, false, {}, {}, {},
     kStored, 93},
};

using H = TJWLLayerNavigationHOScene;
// The hidden-object arrow's own entries, with the same flags as the arrow's.
const TJWLPropertyInfo kHOScene[] = {
    {"ParticleName", ptString, &JWLGetter<H, &H::ParticleName>, &JWLSetter<H, &H::SetParticleName>, std::string(), {},
     {}, {}, kStored},
    {"InitialHOValue", ptInteger, &JWLGetter<H, &H::InitialHOValue>, &JWLSetter<H, &H::SetInitialHOValue>, int64_t{0},
     {}, {}, {}, kStored, 82},
};

}  // namespace

// TJWLLayerNavigation's parent entry is TJWLLayer's, and TJWLLayerNavigationHOScene's is the
// arrow's.
const TJWLControlClass TJWLLayerNavigation::Class = {"TJWLLayerNavigation", &TJWLLayer::Class, &JWLCreateControl<N>,
                                                     kNavigation};
const TJWLControlClass TJWLLayerNavigationHOScene::Class = {"TJWLLayerNavigationHOScene", &TJWLLayerNavigation::Class,
                                                            &JWLCreateControl<H>, kHOScene};
