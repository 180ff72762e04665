/*
 * Ties a profile flush to the app's background signal, registered under `this` so the destructor
 * can remove that same listener.
 */
#include "app/BackgroundSave.h"

#include "platform/device/AppLifecycle.h"
#include "platform/store/ProfileStore.h"

namespace holdout {

BackgroundSave::BackgroundSave() {
    AppLifecycle::onBackground().Add(
        [](bool background) {
            if (background && ProfileStore::HasCurrent()) ProfileStore::Flush();
        },
        this);
}

BackgroundSave::~BackgroundSave() { AppLifecycle::onBackground().RemoveFirstOf(this); }

}  // namespace holdout
