/*
 * Works out a tower's range, damage, slow and firing rate for a given level from the templates
 * alone, without building the tower. FactsOf finds the tower's template and level record, then
 * hands over to AddShot for a projectile tower or AddAura for one that acts on its whole range.
 * Multipliers are passed in, so the same sums serve the profile's values or others. A tower for
 * which neither helper finds an effect has no facts.
 */
#include "towers/TowerFacts.h"

#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/templates/Pool.h"
#include "platform/templates/TemplateLibrary.h"
#include "towers/AroundNSlowEnemies.h"
#include "towers/AroundShotEnemies.h"
#include "towers/AroundShotEnemies1.h"
#include "towers/DamageTable.h"
#include "towers/TowerTypes.h"

namespace holdout {
namespace {

// Looks only at the template's root components; one of the right type but without fields is passed
// over.
const nlohmann::json* Fields(const Template& t, std::string_view type) {
    for (const TemplateComponent& c : t.root().components)
        if (c.type == type && c.fields) return c.fields;
    return nullptr;
}

// A key that is missing or holds something other than a number gives `otherwise`, so callers need
// no check of their own.
float Number(const nlohmann::json& fields, const char* key, float otherwise) {
    auto it = fields.find(key);
    return it != fields.end() && it->is_number() ? it->get<float>() : otherwise;
}

// The aura behaviours and how each scales its damage with the tower's level.
struct Aura {
    std::string_view type;
    const std::array<float, 3>* levelFactors;  // null: the aura slows and does not hurt
};
constexpr std::array<Aura, 4> kAuras{{
    {"AroundShotEnemies", &AroundShotEnemies::kLevelFactors},
    {"AroundShotEnemies1", &AroundShotEnemies1::kLevelFactors},
    {"AroundNSlowEnemies", &AroundNSlowEnemies::kLevelFactors},
    {"SlowEnemies", nullptr},
}};

// A projectile's damage as it lands: the damage table's, else its template's own.
bool AddShot(const TemplateLibrary& templates, const std::string& bullet, TowerFacts& facts, Multipliers m) {
    const Template* shot = templates.Find(bullet);
    if (!shot) return false;
    for (std::string_view kind : {"BulletBehavior", "BulletArea", "BulletParabol"}) {
        const nlohmann::json* fields = Fields(*shot, kind);
        if (!fields) continue;
        int configured = static_cast<int>(Number(*fields, "damage", 0));
        // The row is looked up by the projectile's instance name, not by the name in the level
        // record.
        const DamageRow* row = DamageRowOf(shot->InstanceName());
        // The product is cut to a whole number: a base of 15 at a multiplier of 1.5 gives 22, not
        // 22.5. The template's own damage is taken without the multiplier.
        facts.damage = row ? static_cast<float>(static_cast<int>(m.damage * static_cast<float>(row->base)))
                           : static_cast<float>(configured);
        // Only the two kinds other than BulletBehavior get an area, read from their circle
        // collider.
        if (kind != "BulletBehavior")
            if (const nlohmann::json* blast = Fields(*shot, "CircleCollider2D")) facts.area = Number(*blast, "radius", 0);
        return true;
    }
    return false;
}

// The level indexes a three-entry factor array unchecked, so the caller must have limited it to 0
// to 2.
bool AddAura(const Template& tower, const nlohmann::json& record, int level, TowerFacts& facts, Multipliers m) {
    for (const Aura& aura : kAuras) {
        const nlohmann::json* fields = Fields(tower, aura.type);
        if (!fields) continue;
        float slow = Number(record, "SlowSpeed", 0);
        if (aura.levelFactors) {
            // A damage of 10 with a level factor of 2 and a multiplier of 1.5 gives 30; unlike a
            // table shot, it is not cut to a whole number.
            facts.damage = Number(*fields, "damage", 0) * (*aura.levelFactors)[static_cast<std::size_t>(level)] * m.damage;
            facts.slow = slow;  // the Toxic pulse: the level's slow as it stands
        } else {
            facts.slow = slow * m.damage;  // the Ice tower's slow follows its damage key
        }
        facts.allInRange = true;
        return true;
    }
    return false;
}

}  // namespace

Multipliers ProfileMultipliers(int typeNumber) { return {DamageFactor(typeNumber), IntervalFactor(typeNumber)}; }

std::optional<TowerFacts> FactsOf(const TemplateLibrary& templates, int typeNumber, int level, Multipliers m) {
    const TowerType* type = TowerTypeOf(typeNumber);
    const Template* tower = type ? templates.Find(type->templateName) : nullptr;
    const nlohmann::json* data = tower ? Fields(*tower, "TowerData") : nullptr;
    if (!data || level < 0 || level > 2) return std::nullopt;
    const nlohmann::json& levels = data->at("levels");
    // This also turns away an empty list, so levels.front() below has a record to read.
    if (static_cast<std::size_t>(level) >= levels.size()) return std::nullopt;
    const nlohmann::json& record = levels[static_cast<std::size_t>(level)];
    TowerFacts facts;
    facts.range = Number(*data, "radius", 0);
    // A tower keeps the interval it started with, its first level's, through its upgrades.
    float interval = Number(levels.front(), "fireRate", 0) * m.interval;
    // An interval of 0.5 seconds gives 2 shots per second; a zero or missing fireRate gives 0
    // instead of a division by zero.
    facts.shotsPerSecond = interval > 0 ? 1 / interval : 0;
    // The choice is final: a ShootEnemies tower whose bullet cannot be resolved is not tried as an
    // aura.
    bool fights = Fields(*tower, "ShootEnemies")
                      ? AddShot(templates, record.value("bullet", std::string()), facts, m)
                      : AddAura(*tower, record, level, facts, m);
    if (!fights) return std::nullopt;
    return facts;
}

// Uses the running engine's pool for templates and the profile's multipliers; without a pool there
// are no facts.
std::optional<TowerFacts> FactsOf(int typeNumber, int level) {
    Pool* pool = Engine::Current().GetSystem<Pool>();
    if (!pool) return std::nullopt;
    return FactsOf(pool->templates(), typeNumber, level, ProfileMultipliers(typeNumber));
}

}  // namespace holdout
