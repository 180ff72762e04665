#include "towers/AroundShotEnemies1.h"

#include "platform/templates/ComponentRegistration.h"

namespace holdout {
namespace {

// {"type": "AroundShotEnemies1", "damage": 14}
const ComponentRegistration<AroundShotEnemies1> aroundShotEnemies1Registration("AroundShotEnemies1", ReadDamagingAura);

}  // namespace
}  // namespace holdout
