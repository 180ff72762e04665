/*
 * Checks point, circle and ray queries against small scenes, both for colliders not yet stepped
 * and for ones that have stood still for 20 frames. Results are compared by object name and in
 * order.
 */
#include "platform/physics/PhysicsFixture.h"

namespace holdout {
namespace {

using Queries = PhysicsFixture;

std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> out;
    for (Collider2D* c : colliders) out.push_back(c->gameObject().name());
    return out;
}

// Drag placement asks what lies under the pointer: static slots and moving enemies alike.
TEST_F(Queries, OverlapPointFindsEveryColliderUnderThePoint) {
    Box("Slot1", {0, 0}, {1, 1});
    Box("Slot2", {3, 0}, {1, 1});
    Circle("Range", {0, 0}, 2.5f, true, 9);
    GameObject& enemy = Circle("Enemy", {0.3f, 0}, 0.2f, false, 8);
    EXPECT_EQ(Names(physics.OverlapPoint({0.2f, 0})), (Lines{"Slot1", "Range", "Enemy"})) << "seen before any step";
    Frame(20);  // slots and range now count as static
    EXPECT_EQ(Names(physics.OverlapPoint({0.2f, 0})), (Lines{"Slot1", "Range", "Enemy"}));
    // Slot2 reaches from 2.5 to 3.5 in x and up to 0.5 in y, so this is exactly its corner; Range
    // ends 2.5 from the origin, and the point is about 3.54 away.
    EXPECT_EQ(Names(physics.OverlapPoint({3.5f, 0.5f})), (Lines{"Slot2"})) << "the corner counts";
    EXPECT_TRUE(physics.OverlapPoint({9, 9}).empty());
    EXPECT_EQ(Names(physics.OverlapPoint({0.2f, 0}, 1u << 0)), (Lines{"Slot1"})) << "layer mask";

    // No frame runs before the next query, so a deactivated object must drop out at once.
    enemy.SetActive(false);
    EXPECT_EQ(Names(physics.OverlapPoint({0.3f, 0})), (Lines{"Slot1", "Range"}));
}

TEST_F(Queries, OverlapCircleAndRaycast) {
    Circle("Near", {3, 0}, 0.5f);
    Box("Far", {6, 0}, {1, 1});
    Circle("Off", {3, 3}, 0.5f);
    Frame(20);
    // Near ends at x = 3.5 and Far begins at 5.5, each 1.0 from the centre and so within 1.05.
    EXPECT_EQ(Names(physics.OverlapCircle({4.5f, 0}, 1.05f)), (Lines{"Near", "Far"}));

    // The direction has length 2, yet distances are in world units: Near is entered at 3 - 0.5 =
    // 2.5, not 1.25.
    std::vector<RaycastHit2D> hits = physics.Raycast({0, 0}, {2, 0}, 10);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "Near");
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-5f);
    EXPECT_NEAR(hits[1].point.x, 5.5f, 1e-5f);
    EXPECT_EQ(physics.Raycast({0, 0}, {1, 0}, 2).size(), 0u);
}

}  // namespace
}  // namespace holdout
