#pragma once
// Builds objects from templates and recycles them. Spawn hands out a released instance of the
// template when one is waiting, else builds a new one; either way it is named
// "<template>(Clone)", placed at the root of the active scene and enabled, so its OnEnable runs
// again on reuse (and Start too, for components marked RestartOnReuse). Release parks a pooled
// instance, deactivated, for the next Spawn; anything else it destroys.
//
//   GameObject* bullet = Pool::Current().Spawn("Bullet1_Level1", tower.position(), angle);
//   ...
//   Pool::Current().Release(*bullet);

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vec2.h"
#include "platform/templates/TemplateLibrary.h"

namespace holdout {

class GameObject;
class Template;

class Pool final : public EngineSystem {
public:
    // The running engine's pool (an engine without one is a wiring bug).
    static Pool& Current();

    TemplateLibrary& templates() { return templates_; }

    // A pooled instance; null, with an error logged, when there is no such template.
    GameObject* Spawn(std::string_view templateName, Vec2 position, float rotation = 0);
    // A new instance that the pool does not keep: Release destroys it.
    GameObject* Instantiate(std::string_view templateName, Vec2 position, float rotation = 0);
    void Release(GameObject& object);

    // Released instances of the template waiting for reuse.
    std::size_t WaitingCount(std::string_view templateName) const;

    void OnSceneUnloading(Scene& scene) override;

private:
    const Template* FindTemplate(std::string_view name) const;
    GameObject* TakeWaiting(const Template& t);
    static void Reuse(GameObject& object, const Template& t, Vec2 position, float rotation);

    TemplateLibrary templates_;
    std::map<std::string, std::vector<ObjectRef>, std::less<>> waiting_;
};

}  // namespace holdout
