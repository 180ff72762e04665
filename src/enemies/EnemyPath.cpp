/*
 * Computes a sprite index and a remaining distance purely from the arguments, keeping no state.
 */
#include "enemies/EnemyPath.h"

#include <cmath>

namespace holdout {

int DirectionIndex(Vec2 from, Vec2 to) {
    double theta = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / 3.1415927;
    // Straight down has theta -90, so clockwise is 90 and (90 + 22.5) * 8 / 360 = 2.5 gives 2.
    // Theta 0 becomes 360, which yields 8, and the remainder folds it to 0.
    double clockwise = theta >= 0 ? 360.0 - theta : -theta;
    return static_cast<int>((clockwise + 22.5) * 8.0 / 360.0) % 8;
}

namespace {
float Distance3(Vec2 a, float az, Vec2 b, float bz) {
    Vec2 d = b - a;
    float dz = bz - az;
    return std::sqrt(d.SqrLength() + dz * dz);
}
}  // namespace

float RemainingPathLength(Vec2 position, float z, const std::vector<Waypoint>& path, int next) {
    int count = static_cast<int>(path.size());
    if (next < 0 || next >= count) return 0;
    float length = Distance3(position, z, path[next].position, path[next].z);
    for (int i = next; i + 1 < count; ++i)
        length += Distance3(path[i].position, path[i].z, path[i + 1].position, path[i + 1].z);
    return length;
}

}  // namespace holdout
