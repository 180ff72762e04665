#pragma once
// The templates an enemy leaves behind (its death effect, money popup, lightning strike
// effect): every enemy of a kind names the same three, so each distinct set is kept once and
// the enemies point at it. Sets are never given back, as there are only as many as the
// templates say.

#include "enemies/TemplateName.h"

namespace holdout {

class EffectTemplates {
public:
    struct Names {
        TemplateName Template_EnemyDestroy;  // death effect template
        TemplateName MONEYBonus;             // money popup template
        TemplateName ZeusEffect;             // lightning strike effect template
    };

    EffectTemplates();  // none
    explicit EffectTemplates(const Names& names);

    const Names& names() const { return *names_; }

private:
    const Names* names_;
};

}  // namespace holdout
