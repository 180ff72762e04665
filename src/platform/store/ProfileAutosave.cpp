#include "platform/store/ProfileAutosave.h"

#include "platform/core/Engine.h"
#include "platform/store/ProfileStore.h"

namespace holdout {

namespace {
// Nothing to save while no profile is installed (and no stand-in to wake for it).
void SaveInstalled() {
    if (ProfileStore::HasCurrent()) ProfileStore::Flush();
}
}  // namespace

ProfileAutosave::~ProfileAutosave() { SaveInstalled(); }

void ProfileAutosave::EndFrame() {
    if (Engine::Current().clock().realtimeSinceStartup() - lastSave_ >= interval_) Save();
}

void ProfileAutosave::OnSceneLoaded(Scene&) { Save(); }
void ProfileAutosave::OnSceneUnloading(Scene&) { Save(); }
void ProfileAutosave::OnShutdown() { Save(); }

void ProfileAutosave::Save() {
    lastSave_ = Engine::HasCurrent() ? Engine::Current().clock().realtimeSinceStartup() : 0;
    SaveInstalled();
}

}  // namespace holdout
