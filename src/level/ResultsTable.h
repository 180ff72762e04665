#pragma once
// The result screens' table by tower type: damage, kills and money spent, one row per type the
// level built (and the lightning strike when it struck), then, with two rows or more, the totals
// under a rule in the row after the last of them. It fills itself from
// the level's results when its screen opens and follows them while it shows (a shot still in
// flight may land).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Label;
class LevelResults;

class ResultsTable final : public Component {
public:
    struct Row {
        ObjectRef root;
        ObjectRef rule;  // the line above the totals, shown on the totals' row only
        Ref<Label> title, damage, kills, spent;
    };

    void OnEnable() override;
    void Update() override;

    // Scene data: the rows top to bottom, one more than the rows of results it can show (unused
    // ones are hidden), and the line shown instead when no tower was built.
    std::vector<Row> rows;
    Ref<Label> none;

private:
    void Fill(const LevelResults& results);
    int shownRevision_ = -1;
};

}  // namespace holdout
