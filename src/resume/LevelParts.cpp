/*
 * Looks the spawner up by object name at each call, giving null when object or component is
 * absent.
 */
#include "resume/LevelParts.h"

#include "enemies/WaveSpawner.h"
#include "platform/core/GameObject.h"

namespace holdout {

WaveSpawner* FindSpawner() {
    GameObject* object = GameObject::Find("Spawner");
    return object ? object->GetComponent<WaveSpawner>() : nullptr;
}

}  // namespace holdout
