/*
 * Holds one program-wide alpha accessor pair and hands out copies, so a copy taken earlier keeps
 * its old functions after SetAlpha.
 */
#include "platform/anim/FloatProperty.h"

namespace holdout {
namespace {

FloatProperty& InstalledAlpha() {
    static FloatProperty installed;
    return installed;
}

}  // namespace

FloatProperty FloatProperty::Alpha() {
    const FloatProperty& installed = InstalledAlpha();
    // A pair with only one half set counts as not installed.
    if (installed.get && installed.set) return installed;
    return {[](GameObject&) { return 1.0f; }, [](GameObject&, float) {}};
}

void FloatProperty::SetAlpha(FloatProperty property) { InstalledAlpha() = std::move(property); }

}  // namespace holdout
