#include "towers/EnemyRangeList.h"

#include <algorithm>
#include <iterator>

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
    Entry entry{ObjectHandleRef(object.handle())};
    if (auto* notifier = object.GetComponent<EnemyDestructionDelegate>())
        notifier->enemyDelegate.Add([this](GameObject& gone) { OnEnemyDestroy(gone); }, this);
    // A list nobody reads stays small all the same, and a full one closes its holes, when they
    // are a fair share of it, before it grows.
    bool full = entries_.size() == entries_.capacity();
    if (holes_ > entries_.size() / 2 || (full && holes_ > entries_.size() / 8)) CloseHoles();
    entries_.push_back(std::move(entry));
    Later({object.handle(), entries_.size() - 1});
    return true;
}

// Stops watching at once; the entry itself leaves with the next settling.
bool EnemyRangeList::Exit(GameObject& object) {
    if (!object.CompareTag("Enemy")) return false;
    // Each listing of the enemy holds one handler of this list: one goes with its first listing.
    if (auto* notifier = object.GetComponent<EnemyDestructionDelegate>()) notifier->enemyDelegate.RemoveFirstOf(this);
    Later({object.handle(), kExit});
    return true;
}

void EnemyRangeList::OnEnemyDestroy(GameObject& enemy) {
    Compact(&enemy);
    if (onDestroyed) onDestroyed(enemy);
}

void EnemyRangeList::Clear() {
    Settle();
    for (const Entry& e : entries_) Unwatch(e);
    entries_.clear();
    positions_.Reset(0);
    holes_ = 0;
}

std::size_t EnemyRangeList::size() const {
    Settle();
    return entries_.size() - holes_;
}

GameObject* EnemyRangeList::At(std::size_t index) const {
    CloseHoles();
    if (index + kReadAhead < entries_.size()) entries_[index + kReadAhead].enemy.Prefetch();
    if (index + kReadAhead / 2 < entries_.size()) entries_[index + kReadAhead / 2].enemy.PrefetchObject();
    GameObject* object = index < entries_.size() ? entries_[index].enemy.Get() : nullptr;
    return object && InPlay(*object) ? object : nullptr;
}

void EnemyRangeList::Later(PositionChange change) {
    if (pending_.size() >= kMaxPending) Settle();
    positions_.Prefetch(change.handle);
    pending_.push_back(change);
}

// The changes in the order they came, each table slot fetched again first in case a long wait
// has let it go cold.
void EnemyRangeList::Settle() const {
    if (pending_.empty()) return;
    auto handleAt = HandleAt();
    for (const PositionChange& c : pending_) positions_.Prefetch(c.handle);
    for (const PositionChange& c : pending_) {
        if (c.position != kExit) {
            positions_.Add(c.handle, c.position, handleAt);
            continue;
        }
        std::size_t index = positions_.Find(c.handle, handleAt);
        if (index == HandlePositions::kNone) continue;
        entries_[index] = Entry{};
        positions_.Erase(c.handle, index, handleAt);
        ++holes_;
    }
    pending_.clear();
}

void EnemyRangeList::CloseHoles() const {
    Settle();
    if (holes_ > 0) Compact(nullptr);
}

void EnemyRangeList::Compact(const GameObject* destroyed) const {
    Settle();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        bool gone = IsHole(e) || (destroyed && (e.enemy.Get() == destroyed || !e.enemy));
        if (gone) continue;
        if (kept != i) entries_[kept] = std::move(entries_[i]);
        ++kept;
    }
    entries_.resize(kept);
    ReleaseSlack();
    positions_.Reset(kept);
    auto handleAt = HandleAt();
    for (std::size_t i = 0; i < kept; ++i) positions_.Add(entries_[i].enemy.handle(), i, handleAt);
    holes_ = 0;
}

// A crowd that has left (the first frames of a level, a wave passing) leaves storage for many
// times the enemies in range now: what is more than twice the need goes back.
void EnemyRangeList::ReleaseSlack() const {
    constexpr std::size_t kKeptEntries = 64;
    if (entries_.capacity() <= kKeptEntries || entries_.capacity() <= 2 * entries_.size()) return;
    std::vector<Entry> smaller;
    smaller.reserve(entries_.size() + entries_.size() / 2);
    std::move(entries_.begin(), entries_.end(), std::back_inserter(smaller));
    entries_.swap(smaller);
}

void EnemyRangeList::Unwatch(const Entry& entry) {
    GameObject* enemy = entry.enemy.Get();
    if (auto* notifier = enemy ? enemy->GetComponent<EnemyDestructionDelegate>() : nullptr)
        notifier->enemyDelegate.RemoveFirstOf(this);
}

}  // namespace holdout
