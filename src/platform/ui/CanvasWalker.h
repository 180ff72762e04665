#pragma once
// Visits the graphics of every enabled root canvas in drawing order: canvases by sorting order,
// then each tree depth first in sibling order, parents before children. Inactive objects and
// their children are skipped; masks pass their rectangle down as the clip.

#include <functional>
#include <optional>

#include "platform/render/Rect.h"
#include "platform/ui/RectTransform.h"

namespace holdout {

class Graphic;

using GraphicVisitor = std::function<void(Graphic& graphic, const RectFrame& frame, const std::optional<Rect>& clip)>;

void WalkCanvases(const GraphicVisitor& visit);

}  // namespace holdout
