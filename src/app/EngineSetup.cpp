#include "app/EngineSetup.h"

#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/device/AppFocus.h"
#include "platform/http/HttpClient.h"
#include "platform/physics/Physics2D.h"
#include "platform/pointer/ColliderRaycaster.h"
#include "platform/store/ProfileAutosave.h"
#include "resume/SaveLevelOnQuit.h"
#include "platform/templates/Pool.h"
#include "platform/tween/TweenSystem.h"
#include "towers/TapLayers.h"

namespace holdout {

namespace {
// A game out of sight may be ended without another word: the profile is on the disk before.
void SaveWhenLeaving() {
    static const char owner = 0;
    AppFocus::onApplicationPause().RemoveFirstOf(&owner);
    AppFocus::onApplicationPause().Add([](bool paused) {
        if (paused) ProfileAutosave::SaveBeforeLeaving();
    }, &owner);
}
}  // namespace

void AddGameSystems(Engine& engine) {
    engine.AddSystem<ProfileAutosave>();
    engine.AddSystem<SaveLevelOnQuit>();
    SaveWhenLeaving();
    engine.AddSystem<HttpClient>();
    engine.AddSystem<TweenSystem>();
    engine.AddSystem<Physics2D>();
    AddColliderRaycaster(engine, PointerLayers());
    Pool& pool = engine.AddSystem<Pool>();
    // Each template is read when first asked for; a bad file is logged then and left out.
    pool.templates().IndexDirectory(AssetPath("templates"));
}

}  // namespace holdout
