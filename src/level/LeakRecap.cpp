/*
 * Polls the level state each Update but rewrites the labels only when the results' revision
 * differs from the one last shown.
 */
#include "level/LeakRecap.h"

#include <string>

#include "level/GameManagerBehavior.h"
#include "level/ResultsText.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

namespace holdout {

void LeakRecap::OnEnable() {
    // Revisions start at 0 and grow, so -1 matches none and opening the screen forces a refill.
    shownRevision_ = -1;
    Update();
}

void LeakRecap::Update() {
    const GameManagerBehavior* level = GameManagerBehavior::Find();
    if (!level || level->results.revision() == shownRevision_) return;
    shownRevision_ = level->results.revision();
    std::vector<std::string> text = LeakLines(level->results, lines.size());
    if (text.empty()) text.push_back("No enemy reached the goal.");
    // Labels beyond the text are blanked, so no line of an earlier, longer recap stays behind.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (Label* line = lines[i].Get()) line->text = i < text.size() ? text[i] : "";
    if (Label* line = hint.Get()) line->text = LeakHint(level->results);
}

}  // namespace holdout
