#include "enemies/EffectTemplates.h"

#include <array>
#include <map>
#include <mutex>
#include <string>

namespace holdout {
namespace {

// Never destroyed: enemies may still read their sets while objects go during program exit.
// Each name is kept once, so a set is known by where its three names are.
const EffectTemplates::Names& Interned(const EffectTemplates::Names& names) {
    using Key = std::array<const std::string*, 3>;
    static auto* sets = new std::map<Key, EffectTemplates::Names>;
    static std::mutex guard;
    std::lock_guard lock(guard);
    Key key{&names.Template_EnemyDestroy.str(), &names.MONEYBonus.str(), &names.ZeusEffect.str()};
    return sets->try_emplace(key, names).first->second;
}

}  // namespace

EffectTemplates::EffectTemplates() : EffectTemplates(Names{}) {}

EffectTemplates::EffectTemplates(const Names& names) : names_(&Interned(names)) {}

}  // namespace holdout
