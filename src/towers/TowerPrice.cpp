#include "towers/TowerPrice.h"

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/templates/Pool.h"

namespace holdout {

std::optional<int> BuildingPrice(std::string_view templateName) {
    Pool* pool = Engine::Current().GetSystem<Pool>();
    const Template* tower = pool ? pool->templates().Find(templateName) : nullptr;
    if (!tower) return std::nullopt;
    for (const TemplateComponent& c : tower->root().components) {
        if (c.type != "TowerData" || !c.fields) continue;
        // The template was checked when read: every level record has an integer cost.
        const nlohmann::json& levels = c.fields->at("levels");
        if (!levels.empty()) return levels.front().at("cost").get<int>();
    }
    return std::nullopt;
}

}  // namespace holdout
