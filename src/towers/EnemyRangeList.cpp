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
    handles_.push_back(object.handle());
    entries_.push_back(std::move(entry));
    return true;
}

bool EnemyRangeList::Exit(GameObject& object) {
    if (!object.CompareTag("Enemy")) return false;
    // The same live object, found by its handle without a registry look-up.
    auto it = std::find(handles_.begin() + static_cast<std::ptrdiff_t>(front_), handles_.end(), object.handle());
    if (it == handles_.end()) return true;
    auto index = static_cast<std::size_t>(it - handles_.begin());
    Unwatch(entries_[index]);
    entries_[index] = Entry{};
    *it = ObjectHandle{};
    ++holes_;
    while (front_ < handles_.size() && handles_[front_] == ObjectHandle{}) ++front_;
    return true;
}

void EnemyRangeList::OnEnemyDestroy(GameObject& enemy) {
    Compact(&enemy);
    if (onDestroyed) onDestroyed(enemy);
}

void EnemyRangeList::Clear() {
    for (const Entry& e : entries_) Unwatch(e);
    entries_.clear();
    handles_.clear();
    holes_ = 0;
    front_ = 0;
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
        bool gone = handles_[i] == ObjectHandle{} || (destroyed && (e.enemy.Get() == destroyed || !e.enemy));
        if (gone) continue;
        if (kept != i) {
            entries_[kept] = std::move(entries_[i]);
            handles_[kept] = handles_[i];
        }
        ++kept;
    }
    entries_.resize(kept);
    handles_.resize(kept);
    holes_ = 0;
    front_ = 0;
}

void EnemyRangeList::Unwatch(const Entry& entry) {
    if (EnemyDestructionDelegate* notifier = entry.notifier.Get()) notifier->enemyDelegate.Remove(entry.handler);
}

}  // namespace holdout
