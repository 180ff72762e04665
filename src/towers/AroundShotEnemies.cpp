#include "towers/AroundShotEnemies.h"

#include "platform/templates/ComponentRegistration.h"

namespace holdout {
namespace {

// {"type": "AroundShotEnemies", "damage": 8}
const ComponentRegistration<AroundShotEnemies> aroundShotEnemiesRegistration("AroundShotEnemies", ReadDamagingAura);

}  // namespace
}  // namespace holdout
