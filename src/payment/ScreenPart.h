#pragma once
// The parts a payment screen finds below its root by path; a missing one is logged as
// "the <screen> has no <path>" and comes back null.

#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace holdout {

inline GameObject* ScreenObject(const Transform* root, std::string_view path, std::string_view screen) {
    Transform* found = root ? root->Find(path) : nullptr;
    if (!found) Log::Error("the " + std::string(screen) + " has no " + std::string(path));
    return found ? &found->gameObject() : nullptr;
}

template <class T>
T* ScreenPart(const Transform* root, std::string_view path, std::string_view screen) {
    Transform* found = root ? root->Find(path) : nullptr;
    T* part = found ? found->gameObject().template GetComponent<T>() : nullptr;
    if (!part) Log::Error("the " + std::string(screen) + " has no " + std::string(path));
    return part;
}

}  // namespace holdout
