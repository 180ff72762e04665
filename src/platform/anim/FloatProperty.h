#pragma once
// A one-number property of an object that animations drive. The colour alpha belongs to the
// renderer, which the front end supplies; until it installs its accessor pair, alpha reads 1
// and writing it changes nothing.

#include <functional>

namespace holdout {

class GameObject;

struct FloatProperty {
    std::function<float(GameObject&)> get;
    std::function<void(GameObject&, float)> set;

    static FloatProperty Alpha();
    // Replaces the alpha accessor; an empty property puts the do-nothing default back.
    static void SetAlpha(FloatProperty property);
};

}  // namespace holdout
