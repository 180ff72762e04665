#pragma once
// The persistent services hub with the purchase entry on it ("AllServicesControls"), made once
// for the whole run: a scene composed while it lives makes no second one. It is told here which
// screens a watched rewarded advertisement pays: the upgrade shop's gems and the free lightning.

namespace holdout {

class Scene;

void CreateStoreServices(Scene& scene);

}  // namespace holdout
