/*
 * Keeps the table in step with the level's results by comparing revision numbers each frame and
 * refilling the rows only when the number has changed. A refill decides for every row whether it
 * shows a tower type, the totals or nothing.
 */
#include "level/ResultsTable.h"

#include <cmath>
#include <string>

#include "level/GameManagerBehavior.h"
#include "level/ResultsText.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "scenekit/SceneUi.h"

namespace holdout {
namespace {

void Set(const Ref<Label>& label, std::string text) {
    if (Label* l = label.Get()) l->text = std::move(text);
}

void Show(ResultsTable::Row& row, const TypeResult& result, const std::string& title, bool totals) {
    SetShown(row.root.Get(), true);
    SetShown(row.rule.Get(), totals);
    Set(row.title, title);
    Set(row.damage, Grouped(std::llround(result.damage)));
    Set(row.kills, Grouped(result.kills));
    Set(row.spent, result.spent > 0 ? Grouped(result.spent) + "$" : "-");
}

}  // namespace

void ResultsTable::OnEnable() {
    // Forgets the last revision drawn, so the Update call below compares against -1 instead of a
    // number left from an earlier opening.
    shownRevision_ = -1;
    Update();
}

void ResultsTable::Update() {
    const GameManagerBehavior* level = GameManagerBehavior::Find();
    if (!level || level->results.revision() == shownRevision_) return;
    shownRevision_ = level->results.revision();
    Fill(level->results);
}

void ResultsTable::Fill(const LevelResults& results) {
    const std::vector<TypeResult>& types = results.byType();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i < types.size()) Show(rows[i], types[i], types[i].title, false);
        else if (i == types.size() && i > 1) Show(rows[i], results.Totals(), "TOTAL", true);
        else SetShown(rows[i].root.Get(), false);
    }
    if (Label* l = none.Get()) SetShown(&l->gameObject(), types.empty());
}

}  // namespace holdout
