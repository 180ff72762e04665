// The effect templates of an enemy kind: a set named alike is kept once, and sets that differ in
// any name, or in which name is which, stay apart.
#include <gtest/gtest.h>

#include "enemies/EffectTemplates.h"

namespace holdout {
namespace {

EffectTemplates Set(const char* destroy, const char* money, const char* zeus) {
    return EffectTemplates({TemplateName(destroy), TemplateName(money), TemplateName(zeus)});
}

TEST(EffectTemplates, ASetNamedAlikeIsKeptOnceAndOthersApart) {
    EffectTemplates kind = Set("EnemyDestroy", "MONEYBonus", "ZeusEffect");
    EXPECT_EQ(&kind.names(), &Set("EnemyDestroy", "MONEYBonus", "ZeusEffect").names());
    EXPECT_EQ(kind.names().Template_EnemyDestroy.str(), "EnemyDestroy");
    EXPECT_EQ(kind.names().MONEYBonus.str(), "MONEYBonus");
    EXPECT_EQ(kind.names().ZeusEffect.str(), "ZeusEffect");
    for (const EffectTemplates& other : {Set("MONEYBonus", "EnemyDestroy", "ZeusEffect"), Set("EnemyDestroy", "MONEYBonus", ""),
                                         EffectTemplates()})
        EXPECT_NE(&kind.names(), &other.names());
    EXPECT_TRUE(EffectTemplates().names().ZeusEffect.empty());
}

}  // namespace
}  // namespace holdout
