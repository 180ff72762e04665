#pragma once
// A path of waypoints handed out to many enemies: copies share one list, so a swarm on one path
// reads the same few cache lines instead of each enemy its own copy. The list never changes once
// made; a new one is assigned whole.

#include <cstddef>
#include <memory>
#include <vector>

#include "level/LevelData.h"

namespace holdout {

class SharedPath {
public:
    SharedPath() = default;
    // Implicit: a list of waypoints is a path of its own.
    SharedPath(std::vector<Waypoint> points)  // NOLINT(google-explicit-constructor)
        : points_(std::make_shared<const std::vector<Waypoint>>(std::move(points))) {}

    const std::vector<Waypoint>& points() const { return points_ ? *points_ : Empty(); }
    std::size_t size() const { return points().size(); }
    bool empty() const { return points().empty(); }
    const Waypoint& operator[](std::size_t i) const { return points()[i]; }

private:
    static const std::vector<Waypoint>& Empty() {
        static const std::vector<Waypoint> none;
        return none;
    }

    std::shared_ptr<const std::vector<Waypoint>> points_;
};

}  // namespace holdout
