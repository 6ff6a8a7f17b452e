// Class entries of the particle layer and the sparkles, with the sparkle conditions' string lists.
#include "engine/gui_ex/jwlGuiSparkles.h"

#include "engine/graphics/jwlStream.h"
#include "engine/gui_ex/jwlGuiExRecord.h"

namespace {

constexpr uint8_t kStored = pfStored | pfDebug;
// An empty tagged string.
constexpr size_t kMinStringRecord = 9;

using P = TJWLLayerParticle;
// The particle position defaults to 10, 10, matching the header; AutoPlay uses pfAll.
const TJWLPropertyInfo kParticle[] = {
    {"ParticleX", ptInteger, &JWLGetter<P, &P::ParticleX>, &JWLSetter<P, &P::SetParticleX>, int64_t{10}, {}, {}, {},
     kStored},
    {"ParticleY", ptInteger, &JWLGetter<P, &P::ParticleY>, &JWLSetter<P, &P::SetParticleY>, int64_t{10}, {}, {}, {},
     kStored},
    {"ParticleName", ptString, &JWLGetter<P, &P::ParticleName>, &JWLSetter<P, &P::SetParticleName>, std::string(), {},
     {}, {}, kStored},
    {"AutoPlay", ptBoolean, &JWLGetter<P, &P::AutoPlay>, &JWLSetter<P, &P::SetAutoPlay>, true, {}, {}, {}, pfAll},
    {"OnParticleEnded", ptString, &JWLGetter<P, &P::OnParticleEnded>, &JWLSetter<P, &P::SetOnParticleEnded>,
     std::string(), {}, {}, {}, kStored},
    {"Speed", ptSingle, &JWLGetter<P, &P::Speed>, &JWLSetter<P, &P::SetSpeed>, 1.0, {}, {}, {}, kStored},
    JWLReservedByte(),
};

using S = TJWLSparkle;
const TJWLPropertyInfo kSparkle[] = {
    {"WaitTime", ptSingle, &JWLGetter<S, &S::WaitTime>, &JWLSetter<S, &S::SetWaitTime>, 0.0, {}, {}, {}, kStored},
    {"AttachedTo", ptString, &JWLGetter<S, &S::AttachedTo>, &JWLSetter<S, &S::SetAttachedTo>, std::string(), {}, {},
     {}, kStored},
    JWLReservedByte(),
};

using N = TJWLSparkleNew;
// Active uses pfAll; the other entries are only stored and debug properties.
const TJWLPropertyInfo kSparkleNew[] = {
    {"HintPos", ptInteger, &JWLGetter<N, &N::HintPos>, &JWLSetter<N, &N::SetHintPos>, int64_t{0}, {}, {}, {}, kStored},
    {"Active", ptBoolean, &JWLGetter<N, &N::Active>, &JWLSetter<N, &N::SetActive>, false, {}, {}, {}, pfAll, 49},
    {"ItemInventario", ptString, &JWLGetter<N, &N::ItemInventario>, &JWLSetter<N, &N::SetItemInventario>,
     std::string(), {}, {}, {}, kStored, 57},
    {"ItemNaCena", ptString, &JWLGetter<N, &N::ItemNaCena>, &JWLSetter<N, &N::SetItemNaCena>, std::string(), {}, {},
     {}, kStored, 61},
    {"OnHint", ptString, &JWLGetter<N, &N::OnHint>, &JWLSetter<N, &N::SetOnHint>, std::string(), {}, {}, {}, kStored,
     62},
};

using U = TJWLSparkleSuper;
using TList = std::vector<std::string> TJWLSparkleSuperCondicoes::*;

// One list of the conditions: a count and tagged strings in the record, one line per string in text.
template <TList List>
TJWLPropertyInfo ConditionList(std::string_view name, uint32_t version) {
  TJWLPropertyInfo info{name, ptString,
                        [](const TJWLControl& c) -> TJWLPropertyValue {
                          std::string text;
                          // Every item ends with a newline: ["a", "b"] gives "a\nb\n".
                          for (const std::string& item : static_cast<const U&>(c).Condicoes().*List)
                            text += item + "\n";
                          return text;
                        },
                        [](TJWLControl& c, const TJWLPropertyValue& v) {
                          std::vector<std::string> items;
                          // The value must hold a string; std::get throws otherwise.
                          const std::string& text = std::get<std::string>(v);
                          // Splits on newlines: "a\nb\n" gives "a", then "b", then stops at the
                          // end. "a\nb" still yields "b", an empty line between two newlines
                          // becomes an empty item, and empty text gives no items.
                          for (size_t start = 0; start < text.size();) {
                            const size_t end = std::min(text.find('\n', start), text.size());
                            items.push_back(text.substr(start, end - start));
                            start = end + 1;
                          }
                          static_cast<U&>(c).Condicoes().*List = std::move(items);
                        },
                        std::string(), {}, {}, {}, kStored, version};
  // The saved record holds a count and then that many strings, and the list read here replaces the
  // old one.
  info.ReadRecord = [](TJWLControl& c, TJWLReader& reader) {
    std::vector<std::string> items(reader.ReadCount(kMinStringRecord, "condition item"));
    for (std::string& item : items) item = reader.ReadString();
    static_cast<U&>(c).Condicoes().*List = std::move(items);
  };
  // Writes the same layout that ReadRecord reads back: the count, then each string.
  info.WriteRecord = [](const TJWLControl& c, TJWLWriter& writer) {
    const std::vector<std::string>& items = static_cast<const U&>(c).Condicoes().*List;
    writer.WriteCount(items.size());
    for (const std::string& item : items) writer.WriteString(item);
  };
  return info;
}

// The first two lists have version 0; the third carries 78.
const TJWLPropertyInfo kSparkleSuper[] = {
    {"Active", ptBoolean, &JWLGetter<U, &U::Active>, &JWLSetter<U, &U::SetActive>, false, {}, {}, {}, kStored},
    ConditionList<&TJWLSparkleSuperCondicoes::ItemsInventario>("ItemsInventario", 0),
    ConditionList<&TJWLSparkleSuperCondicoes::ItemsNaCena>("ItemsNaCena", 0),
    ConditionList<&TJWLSparkleSuperCondicoes::VariaveisIntegerValendoZero>("VariaveisIntegerValendoZero", 78),
    {"BlackBarText", ptString, &JWLGetter<U, &U::BlackBarText>, &JWLSetter<U, &U::SetBlackBarText>, std::string(), {},
     {}, {}, pfAll, 79},
    {"LevelToLoad", ptString, &JWLGetter<U, &U::LevelToLoad>, &JWLSetter<U, &U::SetLevelToLoad>, std::string(), {},
     {}, {}, kStored, 83},
    {"PopUp", ptString, &JWLGetter<U, &U::PopUp>, &JWLSetter<U, &U::SetPopUp>, std::string(), {}, {}, {}, pfAll, 85},
};

}  // namespace

// Class chain: the particle layer derives from TDragableObject, the sparkle from the particle
// layer, and both the new and super sparkles from the sparkle.
const TJWLControlClass TJWLLayerParticle::Class = {"TJWLLayerParticle", &TDragableObject::Class,
                                                   &JWLCreateControl<P>, kParticle};
const TJWLControlClass TJWLSparkle::Class = {"TJWLSparkle", &TJWLLayerParticle::Class, &JWLCreateControl<S>,
                                             kSparkle};
const TJWLControlClass TJWLSparkleNew::Class = {"TJWLSparkleNew", &TJWLSparkle::Class, &JWLCreateControl<N>,
                                                kSparkleNew};
const TJWLControlClass TJWLSparkleSuper::Class = {"TJWLSparkleSuper", &TJWLSparkle::Class, &JWLCreateControl<U>,
                                                  kSparkleSuper};
