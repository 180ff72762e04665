#include "towers/TowerPrice.h"

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/templates/Pool.h"

namespace holdout {

namespace {

const nlohmann::json* TowerDataOf(std::string_view templateName) {
    Pool* pool = Engine::Current().GetSystem<Pool>();
    const Template* tower = pool ? pool->templates().Find(templateName) : nullptr;
    if (!tower) return nullptr;
    for (const TemplateComponent& c : tower->root().components)
        if (c.type == "TowerData" && c.fields) return c.fields;
    return nullptr;
}

}  // namespace

std::optional<int> BuildingPrice(std::string_view templateName) {
    const nlohmann::json* data = TowerDataOf(templateName);
    if (!data) return std::nullopt;
    // The template was checked when read: every level record has an integer cost.
    const nlohmann::json& levels = data->at("levels");
    if (levels.empty()) return std::nullopt;
    return levels.front().at("cost").get<int>();
}

std::optional<float> TemplateRange(std::string_view templateName) {
    const nlohmann::json* data = TowerDataOf(templateName);
    if (!data) return std::nullopt;
    return data->at("radius").get<float>();  // required when the template was read
}

}  // namespace holdout
