#pragma once
// A plain object standing for one UI element of a screen: its object and rectangle, held weakly
// (the screen's objects may be destroyed before the cell), and shown or hidden as a whole.

#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/RectTransform.h"

namespace holdout {

class BaseCell {
public:
    explicit BaseCell(Transform& element)
        : gob_(&element.gameObject()), rectTransform_(element.gameObject().GetComponent<RectTransform>()) {}

    GameObject* gameObject() const { return gob_.Get(); }
    Transform* transform() const { return gob_ ? &gob_->transform() : nullptr; }
    RectTransform* rectTransform() const { return rectTransform_.Get(); }
    bool activeSelf() const { return gob_ && gob_->activeSelf(); }
    void SetActiveSelf(bool active) const {
        if (GameObject* o = gob_.Get()) o->SetActive(active);
    }

private:
    ObjectRef gob_;
    Ref<RectTransform> rectTransform_;
};

}  // namespace holdout
