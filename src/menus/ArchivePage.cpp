/*
 * Fills each line's label from its profile int whenever the page is enabled, and skips a line
 * whose label is gone.
 */
#include "menus/ArchivePage.h"

#include "platform/store/ProfileStore.h"
#include "platform/ui/Label.h"

namespace holdout {

void ArchivePage::OnEnable() {
    for (const Line& line : lines) {
        Label* label = line.value.Get();
        if (!label) continue;
        label->text = std::to_string(ProfileStore::ReadInt(line.key));
        if (line.outOf > 0) label->text += " / " + std::to_string(line.outOf);
    }
}

}  // namespace holdout
