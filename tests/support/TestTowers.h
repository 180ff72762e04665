#pragma once
// Small towers of the tests' own: three level records with the given prices, a sprite per
// level and a range trigger on the range layer, and nothing that fights. Tests write them into a
// test asset folder under the real towers' names.

#include <array>
#include <string>

namespace holdout::testing {

struct TestTower {
    std::array<int, 3> cost{100, 150, 250};
    std::array<int, 3> sell{50, 120, 300};
    float radius = 3;
};

inline std::string TestTowerTemplate(const TestTower& t) {
    std::string levels, children;
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i + 1);
        levels += std::string(i ? "," : "") + R"({"cost": )" + std::to_string(t.cost[i]) + R"(, "sell": )" +
                  std::to_string(t.sell[i]) + R"(, "visualization": "Level)" + n + R"(", "fireRate": 1, "levelCurrent": )" +
                  std::to_string(i) + R"(, "isMachineType": 1})";
        children += R"({"name": "Level)" + n + R"(", "components": [{"type": "SpriteRenderer", "sprite": "towers/machine_)" + n +
                    R"(", "size": [1.2, 1.2], "sortingOrder": 6}]},)";
    }
    std::string radius = std::to_string(t.radius);
    return R"({"components": [{"type": "TowerData", "radius": )" + radius + R"(, "levels": [)" + levels + R"(]}],
  "children": [)" + children + R"({"name": "Range", "layer": 9, "components": [{"type": "CircleCollider2D", "radius": )" +
           radius + R"(, "isTrigger": true}]}]})";
}

}  // namespace holdout::testing
