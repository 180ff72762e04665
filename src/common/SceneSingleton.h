#pragma once
// Base of the scene objects that exist once for the whole run (the dispatchers, the payment
// screens, the waiting indicator). The first one to wake becomes `Instance()` and moves to the
// persistent scene; any later one destroys its own object and does nothing else.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace holdout {

template <class T>
class SceneSingleton : public Component {
public:
    void Awake() override {
        if (instance_.Alive()) {
            Destroy(gameObject());
            return;
        }
        instance_.Reset(static_cast<T*>(this));
        DontDestroyOnLoad(gameObject());
        InitInstance();
    }
    void OnDestroy() override {
        if (instance_.Get() == this) instance_.Reset();
    }

    // The live instance, or nullptr.
    static T* Instance() { return instance_.Get(); }

protected:
    // The subclass's own creation work; runs once, on the instance that was kept.
    virtual void InitInstance() {}

private:
    static inline Ref<T> instance_;
};

}  // namespace holdout
