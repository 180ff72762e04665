#pragma once
// Base of plain (non-scene) singletons: created with T's parameterless constructor on first
// access, then the same object for the rest of the run. Main thread only.

namespace holdout {

template <class T>
class CSingleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    CSingleton() = default;
    CSingleton(const CSingleton&) = delete;
    CSingleton& operator=(const CSingleton&) = delete;
};

}  // namespace holdout
