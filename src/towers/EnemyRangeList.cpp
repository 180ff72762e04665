#include "towers/EnemyRangeList.h"

#include <algorithm>

#include "enemies/EnemyDestructionDelegate.h"
#include "enemies/KillSequence.h"
#include "platform/core/GameObject.h"

namespace holdout {

bool StillExists(const ObjectRef& enemy) {
    GameObject* object = enemy.Get();
    return object && InPlay(*object);
}

EnemyRangeList::~EnemyRangeList() { Clear(); }

bool EnemyRangeList::Enter(GameObject& object) {
    if (!object.CompareTag("Enemy")) return false;
    Entry entry{ObjectRef(object), Ref<EnemyDestructionDelegate>(object.GetComponent<EnemyDestructionDelegate>()), 0};
    if (EnemyDestructionDelegate* notifier = entry.notifier.Get())
        entry.handler = notifier->enemyDelegate.Add([this](GameObject& gone) { OnEnemyDestroy(gone); });
    entries_.push_back(std::move(entry));
    return true;
}

bool EnemyRangeList::Exit(GameObject& object) {
    if (!object.CompareTag("Enemy")) return false;
    auto it = std::find_if(entries_.begin(), entries_.end(), [&object](const Entry& e) {
        return e.enemy.handle() == object.handle();  // the same live object, without a registry look-up
    });
    if (it != entries_.end()) {
        Unwatch(*it);
        entries_.erase(it);
    }
    return true;
}

void EnemyRangeList::OnEnemyDestroy(GameObject& enemy) {
    std::erase_if(entries_, [&enemy](const Entry& e) { return e.enemy.Get() == &enemy || !e.enemy; });
    if (onDestroyed) onDestroyed(enemy);
}

void EnemyRangeList::Clear() {
    for (const Entry& e : entries_) Unwatch(e);
    entries_.clear();
}

GameObject* EnemyRangeList::At(std::size_t index) const {
    if (index >= entries_.size() || !StillExists(entries_[index].enemy)) return nullptr;
    return entries_[index].enemy.Get();
}

void EnemyRangeList::Unwatch(const Entry& entry) {
    if (EnemyDestructionDelegate* notifier = entry.notifier.Get()) notifier->enemyDelegate.Remove(entry.handler);
}

}  // namespace holdout
