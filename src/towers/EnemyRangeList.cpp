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
    if (holes_ > entries_.size() / 2) CloseHoles();  // a list nobody reads stays small all the same
    entries_.push_back(std::move(entry));
    positions_.Add(object.handle(), entries_.size() - 1);
    return true;
}

bool EnemyRangeList::Exit(GameObject& object) {
    if (!object.CompareTag("Enemy")) return false;
    // The same live object, found by its handle without a registry look-up.
    std::size_t index = positions_.Find(object.handle());
    if (index == HandlePositions::kNone) return true;
    Unwatch(entries_[index]);
    entries_[index] = Entry{};
    positions_.Erase(object.handle(), index);
    ++holes_;
    return true;
}

void EnemyRangeList::OnEnemyDestroy(GameObject& enemy) {
    Compact(&enemy);
    if (onDestroyed) onDestroyed(enemy);
}

void EnemyRangeList::Clear() {
    for (const Entry& e : entries_) Unwatch(e);
    entries_.clear();
    positions_.Reset(0);
    holes_ = 0;
}

GameObject* EnemyRangeList::At(std::size_t index) const {
    CloseHoles();
    GameObject* object = index < entries_.size() ? entries_[index].enemy.Get() : nullptr;
    return object && InPlay(*object) ? object : nullptr;
}

void EnemyRangeList::CloseHoles() const {
    if (holes_ > 0) Compact(nullptr);
}

void EnemyRangeList::Compact(const GameObject* destroyed) const {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        bool gone = IsHole(e) || (destroyed && (e.enemy.Get() == destroyed || !e.enemy));
        if (gone) continue;
        if (kept != i) entries_[kept] = std::move(entries_[i]);
        ++kept;
    }
    entries_.resize(kept);
    positions_.Reset(kept);
    for (std::size_t i = 0; i < kept; ++i) positions_.Add(entries_[i].enemy.handle(), i);
    holes_ = 0;
}

void EnemyRangeList::Unwatch(const Entry& entry) {
    if (EnemyDestructionDelegate* notifier = entry.notifier.Get()) notifier->enemyDelegate.Remove(entry.handler);
}

}  // namespace holdout
