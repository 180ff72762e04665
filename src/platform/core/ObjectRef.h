#pragma once
// Weak handles to game objects and their components. A handle carries a slot index and a
// generation; once the object is destroyed the slot's generation moves on, so a stale handle
// reads as dead instead of dangling.

#include <cstdint>
#include <type_traits>

namespace holdout {

class GameObject;
class Component;

struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object

    bool operator==(const ObjectHandle&) const = default;
};

// Slot table behind every handle. Game code never calls it directly.
class ObjectRegistry {
public:
    static ObjectHandle Register(GameObject* object);
    static void Unregister(ObjectHandle handle);
    // Inline: every weak reference read comes through here.
    static GameObject* Resolve(ObjectHandle handle) {
        if (handle.index == 0 || handle.index >= slotCount_) return nullptr;
        const Slot& slot = slots_[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }
    static std::size_t LiveCount();
    static void Prefetch(ObjectHandle handle) {
        if (handle.index < slotCount_) __builtin_prefetch(&slots_[handle.index]);
    }

    struct Slot {
        GameObject* object = nullptr;
        std::uint32_t generation = 1;
    };

private:
    // The table's storage as Register last left it; zero before the first object.
    static inline const Slot* slots_ = nullptr;
    static inline std::uint32_t slotCount_ = 0;
};

// Weak reference to a GameObject or to a component of one. The component lives exactly as long
// as its object, so the object's handle decides for both.
template <class T = GameObject>
class Ref {
public:
    Ref() = default;
    Ref(T* target) { Reset(target); }  // NOLINT: implicit by design, like a pointer
    Ref(T& target) { Reset(&target); }  // NOLINT

    void Reset(T* target = nullptr);
    bool Alive() const { return ptr_ != nullptr && ObjectRegistry::Resolve(handle_) != nullptr; }
    T* Get() const { return Alive() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Alive(); }
    ObjectHandle handle() const { return handle_; }
    // Starts fetching what Get and a first look at the target read.
    void Prefetch() const {
        ObjectRegistry::Prefetch(handle_);
        __builtin_prefetch(ptr_);
    }
    bool operator==(const Ref& o) const { return handle_ == o.handle_ && ptr_ == o.ptr_; }
    bool operator==(const T* o) const { return Get() == o; }

private:
    ObjectHandle handle_;
    T* ptr_ = nullptr;
};

using ObjectRef = Ref<GameObject>;

// A weak reference to a GameObject kept as its handle alone, for long lists of them: half an
// ObjectRef, for a read of the slot table before the object's address is known.
class ObjectHandleRef {
public:
    ObjectHandleRef() = default;
    explicit ObjectHandleRef(ObjectHandle handle) : handle_(handle) {}

    GameObject* Get() const { return ObjectRegistry::Resolve(handle_); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectHandle handle() const { return handle_; }
    // Starts fetching the handle's slot; once that has come, the object itself.
    void Prefetch() const { ObjectRegistry::Prefetch(handle_); }
    void PrefetchObject() const {
        if (GameObject* object = Get()) __builtin_prefetch(object);
    }

private:
    ObjectHandle handle_;
};

}  // namespace holdout
