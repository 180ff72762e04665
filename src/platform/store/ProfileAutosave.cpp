#include "platform/store/ProfileAutosave.h"

#include "platform/core/Engine.h"
#include "platform/store/ProfileStore.h"

namespace holdout {

ProfileAutosave::~ProfileAutosave() { ProfileStore::Flush(); }

void ProfileAutosave::EndFrame() {
    if (Engine::Current().clock().realtimeSinceStartup() - lastSave_ >= interval_) Save();
}

void ProfileAutosave::OnSceneLoaded(Scene&) { Save(); }
void ProfileAutosave::OnSceneUnloading(Scene&) { Save(); }
void ProfileAutosave::OnShutdown() { Save(); }

void ProfileAutosave::Save() {
    lastSave_ = Engine::HasCurrent() ? Engine::Current().clock().realtimeSinceStartup() : 0;
    ProfileStore::Flush();
}

}  // namespace holdout
