#pragma once
// The enemies inside a range trigger, in order of entry, as towers, area bullets, shells and
// the lightning strike keep them. Only objects tagged "Enemy" are kept; each is watched through
// its destruction notification while listed, so a destroyed enemy leaves the list by itself.
//
//   void OnTriggerEnter2D(Collider2D& other) override { enemiesInRange.Enter(other.gameObject()); }
//   void OnTriggerExit2D(Collider2D& other) override { enemiesInRange.Exit(other.gameObject()); }

#include <cstddef>
#include <functional>
#include <vector>

#include "enemies/KillSequence.h"
#include "platform/core/Event.h"
#include "platform/core/ObjectRef.h"
#include "towers/HandlePositions.h"

namespace holdout {

class EnemyRangeList {
public:
    EnemyRangeList() = default;
    ~EnemyRangeList();
    EnemyRangeList(const EnemyRangeList&) = delete;
    EnemyRangeList& operator=(const EnemyRangeList&) = delete;

    // Appends an enemy; false (and nothing kept) for anything not tagged "Enemy".
    bool Enter(GameObject& object);
    // Removes the first occurrence of an enemy; false for anything not tagged "Enemy".
    bool Exit(GameObject& object);
    // The destruction handler: drops the enemy.
    void OnEnemyDestroy(GameObject& enemy);
    void Clear();

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    // The enemy at `index` in order of entry, or null when it no longer exists or is already on
    // its way out (killed earlier this frame).
    GameObject* At(std::size_t index) const;
    // fn(enemy) for each enemy At would give, in the same order, without closing the holes exits
    // have left: a scan that runs every time a tower loses its target.
    template <class Fn>
    void ForEachInPlay(Fn fn) const {
        Settle();
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (i + kReadAhead < entries_.size()) entries_[i + kReadAhead].enemy.Prefetch();
            if (i + kReadAhead / 2 < entries_.size()) entries_[i + kReadAhead / 2].enemy.PrefetchObject();
            GameObject* object = entries_[i].enemy.Get();
            if (object && InPlay(*object)) fn(*object);
        }
    }

    // Called after the list dropped a destroyed enemy.
    std::function<void(GameObject&)> onDestroyed;

private:
    // The enemy's handle alone: its destruction notifier, when it has one, is found on it again
    // for the unwatching, so a listing costs one word.
    struct Entry {
        ObjectHandleRef enemy;
    };
    // A change to the table of positions, made at the next settling: an exit (kExit) or the
    // place of an entry just appended. An exit's table slot has long gone cold when it comes, so
    // the slot is fetched as the exit arrives and read later, with those of the exits beside it.
    static constexpr std::size_t kExit = ~std::size_t{0};
    static constexpr std::size_t kMaxPending = 32;
    // Readers walk the list in order, each enemy cold: the slot table entry of the one a few places
    // on is fetched early, and the object of the one half as far on.
    static constexpr std::size_t kReadAhead = 6;
    struct PositionChange {
        ObjectHandle handle;
        std::size_t position;
    };
    static bool IsHole(const Entry& e) { return e.enemy.handle() == ObjectHandle{}; }
    void Later(PositionChange change);
    // Makes the waiting changes; every read of the entries comes after it.
    void Settle() const;
    void Unwatch(const Entry& entry);
    // Closes the holes exits have left, keeping the order of entry.
    void CloseHoles() const;
    // Closes the holes and, given a destroyed enemy, drops it and every entry no longer alive.
    void Compact(const GameObject* destroyed) const;
    void ReleaseSlack() const;
    // How the position table reads a handle back from the entries.
    auto HandleAt() const {
        return [this](std::size_t at) { return entries_[at].enemy.handle(); };
    }

    // An exit leaves a hole (an empty entry) instead of moving the entries behind it; the holes
    // close before the next read by index, so what a reader sees is the same. An exit finds its
    // entry through the positions of the handles.
    mutable std::vector<Entry> entries_;
    mutable HandlePositions positions_;
    mutable std::vector<PositionChange> pending_;
    mutable std::size_t holes_ = 0;
};

// True while `enemy` exists and is still in play (not destroyed, not released to the pool).
bool StillExists(const ObjectRef& enemy);

}  // namespace holdout
