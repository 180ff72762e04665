#pragma once
// The desktop's leaderboards, the game's own screen (root canvas "LeaderboardsCanvas", hidden
// until the map's Ranking button opens it): the six boards with the score last reported, the
// best one and the day it was reached, from the profile's leaderboard records. A Share button
// shares a picture of it.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Label;
class Scene;

class LeaderboardPanel final : public Component {
public:
    void OnEnable() override { Refresh(); }
    // Fills the rows from the records; a board never reported shows dashes.
    void Refresh();

    struct Row {
        Ref<Label> current, best, reached;
    };
    std::array<Row, 6> rows;  // in the hub's order of the boards
};

void BuildLeaderboardScreen(Scene& scene);
// Shows the screen of the active scene; false when that scene has none.
bool OpenLeaderboardScreen();

}  // namespace holdout
