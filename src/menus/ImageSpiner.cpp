/*
 * Adds speed times delta time to the local rotation, making the turn independent of frame rate.
 */
#include "menus/ImageSpiner.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace holdout {

void ImageSpiner::Update() { transform().SetLocalRotation(transform().localRotation() + speed * Time::deltaTime()); }

}  // namespace holdout
