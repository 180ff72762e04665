#pragma once
// Loads scenes by name or build index through builders that the application registers. A load
// takes effect at the end of the frame; a background load on a later frame. Objects moved into
// the persistent scene (DontDestroyOnLoad) survive every load.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"

namespace holdout {

class Scene;

struct SceneInfo {
    std::string name;
    int buildIndex = -1;  // -1: reachable by name only
    std::function<void(Scene&)> build;
};

// Handle on a background load. `isDone` once the new scene is built and active.
struct AsyncLoad {
    bool isDone = false;
    bool allowSceneActivation = true;  // false holds the switch until set again
    float progress = 0;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void Register(SceneInfo info);
    const SceneInfo* Info(std::string_view name) const;
    const SceneInfo* Info(int buildIndex) const;
    std::vector<std::string> RegisteredNames() const;

    // False (and an error in the log naming the scene) when no such scene is registered.
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
    // Builds the scene right away (start-up and tests).
    bool LoadSceneNow(std::string_view name);

    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() const { return *persistent_; }
    // The persistent scene first, then the active one.
    std::vector<Scene*> LoadedScenes() const;
    bool loadPending() const { return pending_.has_value(); }

    Event<Scene&> sceneLoaded;
    Event<Scene&> sceneUnloading;

    // Called by the engine at the end of each frame.
    void ProcessPending();
    // Unloads everything, the persistent scene included (engine shutdown).
    void UnloadAll();

private:
    struct Pending {
        const SceneInfo* info;
        std::shared_ptr<AsyncLoad> async;
        int framesToWait;
    };
    const SceneInfo* Resolve(std::string_view name) const;
    const SceneInfo* Resolve(int buildIndex) const;
    void Schedule(const SceneInfo* info, std::shared_ptr<AsyncLoad> async, int framesToWait);
    void Switch(const SceneInfo& info);

    std::vector<std::unique_ptr<SceneInfo>> registry_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::optional<Pending> pending_;
};

}  // namespace holdout
