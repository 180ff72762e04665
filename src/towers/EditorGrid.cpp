#include "towers/EditorGrid.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"

namespace holdout {
namespace {

// {"type": "EditorGrid", "cell_size": 0.5}
const ComponentRegistration<EditorGrid> editorGridRegistration("EditorGrid", [](EditorGrid& grid, FieldReader& f) {
    f.Read("cell_size", grid.cell_size);
    if (grid.cell_size <= 0) f.Fail("cell_size", "must be greater than 0");
});

// Nearest whole number, halfway to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
float RoundHalfEven(float v) {
    float down = std::floor(v);
    float rest = v - down;
    if (rest < 0.5f) return down;
    if (rest > 0.5f) return down + 1;
    return std::fmod(down, 2.0f) == 0 ? down : down + 1;
}

}  // namespace

float EditorGrid::Snap(float value, float cell) { return RoundHalfEven(value / cell) * cell; }

void EditorGrid::Start() { x = y = z = 0; }

void EditorGrid::Update() {
    if (cell_size <= 0) return;  // no grid to snap to
    Vec2 at = transform().position();
    x = Snap(at.x, cell_size);
    y = Snap(at.y, cell_size);
    z = transform().z();  // depth is kept as it is
    transform().SetPosition({x, y});
}

}  // namespace holdout
