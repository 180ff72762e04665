#include "platform/store/ProfileAutosave.h"

#include "platform/core/Engine.h"
#include "platform/store/ProfileStore.h"

namespace holdout {

ProfileAutosave::~ProfileAutosave() { SaveBeforeLeaving(); }

// Nothing to save while no profile is installed (and no stand-in to wake for it).
void ProfileAutosave::SaveBeforeLeaving() {
    if (ProfileStore::HasCurrent()) ProfileStore::FlushAndWait();
}

void ProfileAutosave::EndFrame() {
    if (Engine::Current().clock().realtimeSinceStartup() - lastSave_ >= interval_) Save();
}

void ProfileAutosave::OnSceneLoaded(Scene&) { Save(); }
void ProfileAutosave::OnSceneUnloading(Scene&) { Save(); }
void ProfileAutosave::OnShutdown() { SaveBeforeLeaving(); }

void ProfileAutosave::Save() {
    lastSave_ = Engine::HasCurrent() ? Engine::Current().clock().realtimeSinceStartup() : 0;
    if (ProfileStore::HasCurrent()) ProfileStore::Flush();
}

}  // namespace holdout
