/*
 * Turns the component's destroy callback into an event, handing listeners the enemy object itself
 * by reference.
 */
#include "enemies/EnemyDestructionDelegate.h"

#include "platform/templates/ComponentRegistration.h"

namespace holdout {
namespace {
const ComponentRegistration<EnemyDestructionDelegate> enemyDestructionDelegateRegistration("EnemyDestructionDelegate");
}  // namespace

void EnemyDestructionDelegate::OnDestroy() { enemyDelegate(gameObject()); }

}  // namespace holdout
