/*
 * Replaces an enemy killed in play with two walkers from another template, which carry on from the
 * spot and path segment where it died.
 */
#include "enemies/OnDesTroyOtoBoom.h"

#include "enemies/MoveEnemy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"
#include "platform/templates/Pool.h"

namespace holdout {
namespace {

const ComponentRegistration<OnDesTroyOtoBoom> onDesTroyOtoBoomRegistration("OnDesTroyOtoBoom", [](OnDesTroyOtoBoom& split, FieldReader& f) {
    f.Require("enemy", split.enemy);
});

}  // namespace

void OnDesTroyOtoBoom::OnDestroy() {
    // An enemy that leaves without Killed set to 1 does not split, and an unloading scene gets no
    // new objects.
    if (Killed != 1 || gameObject().scene().unloading()) return;
    const MoveEnemy* parent = gameObject().GetComponent<MoveEnemy>();
    if (!parent) return;
    for (int n = 0; n < kChildren; ++n) {
        GameObject* child = Pool::Current().Instantiate(enemy, transform().position());
        MoveEnemy* walker = child ? child->GetComponent<MoveEnemy>() : nullptr;
        if (!walker) {
            Log::Error("the split of '" + gameObject().name() + "' needs an enemy template, not '" + enemy + "'");
            return;
        }
        // Instantiate received only the 2D position, so the depth is passed on separately.
        child->transform().SetZ(transform().z());
        // Path and index must be in place before the rotation, which reads both to choose the
        // direction sprite.
        walker->waypoints = parent->waypoints;
        walker->currentWaypoint = parent->currentWaypoint;
        walker->RotateIntoMoveDirection();
        walker->beginMove = 1;  // walks on from here instead of jumping back to a waypoint
    }
}

}  // namespace holdout
