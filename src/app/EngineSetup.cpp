#include "app/EngineSetup.h"

#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/http/HttpClient.h"
#include "platform/physics/Physics2D.h"
#include "platform/pointer/ColliderRaycaster.h"
#include "platform/store/ProfileAutosave.h"
#include "platform/templates/Pool.h"
#include "platform/tween/TweenSystem.h"
#include "towers/TapLayers.h"

namespace holdout {

void AddGameSystems(Engine& engine) {
    engine.AddSystem<ProfileAutosave>();
    engine.AddSystem<HttpClient>();
    engine.AddSystem<TweenSystem>();
    engine.AddSystem<Physics2D>();
    AddColliderRaycaster(engine, PointerLayers());
    Pool& pool = engine.AddSystem<Pool>();
    pool.templates().LoadDirectory(AssetPath("templates"));  // a bad file is logged and left out
}

}  // namespace holdout
