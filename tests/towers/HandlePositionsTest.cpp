// The positions behind a range list's exits: a handle is found at its first place, through
// growth, erasures and a reset after the list has moved its handles around.
#include <gtest/gtest.h>

#include <vector>

#include "towers/HandlePositions.h"

namespace holdout {
namespace {

ObjectHandle H(std::uint32_t index, std::uint32_t generation = 1) { return {index, generation}; }

struct Positions : ::testing::Test {
    std::vector<ObjectHandle> handles;
    HandlePositions positions;
    auto HandleAt() const {
        return [this](std::size_t at) { return handles[at]; };
    }
    void Append(ObjectHandle h) {
        handles.push_back(h);
        positions.Add(h, handles.size() - 1, HandleAt());
    }
    void Remove(std::size_t at) {
        ObjectHandle gone = handles[at];
        handles[at] = ObjectHandle{};  // as a range list empties an entry before it erases its place
        positions.Erase(gone, at, HandleAt());
    }
    std::size_t Find(ObjectHandle h) const { return positions.Find(h, HandleAt()); }
};

TEST_F(Positions, FindsEachHandleThroughGrowthAndErasures) {
    for (std::uint32_t i = 1; i <= 300; ++i) Append(H(i * 64));  // the table grows a few times on the way
    for (std::uint32_t i = 1; i <= 300; i += 3) Remove(i - 1);
    for (std::uint32_t i = 301; i <= 900; ++i) Append(H(i * 64));  // growing again drops the erased slots
    for (std::uint32_t i = 1; i <= 900; ++i) {
        std::size_t expected = i <= 300 && (i - 1) % 3 == 0 ? HandlePositions::kNone : i - 1;
        EXPECT_EQ(Find(H(i * 64)), expected) << i;
    }
    EXPECT_EQ(Find(H(64, 2)), HandlePositions::kNone) << "another generation of a slot";
}

TEST_F(Positions, AHandleListedTwiceIsFoundFirstWhereItCameFirst) {
    Append(H(7));
    Append(H(8));
    Append(H(7));
    EXPECT_EQ(Find(H(7)), 0u);
    Remove(0);
    EXPECT_EQ(Find(H(7)), 2u);
}

TEST_F(Positions, HandlesSharingAHomeStayFoundAsOthersLeaveTheirRun) {
    for (std::uint32_t g = 1; g <= 12; ++g) Append(H(9, g));  // one slot index: one home
    Append(H(10));
    for (std::size_t at : {0u, 5u, 6u, 11u}) Remove(at);
    for (std::uint32_t g = 1; g <= 12; ++g) {
        bool removed = g == 1 || g == 6 || g == 7 || g == 12;
        EXPECT_EQ(Find(H(9, g)), removed ? HandlePositions::kNone : g - 1) << g;
    }
    EXPECT_EQ(Find(H(10)), 12u);
}

TEST_F(Positions, AResetForgetsEveryPosition) {
    for (std::uint32_t i = 1; i <= 5; ++i) Append(H(i));
    positions.Reset(2);
    handles = {H(5), H(1)};
    positions.Add(H(5), 0, HandleAt());
    positions.Add(H(1), 1, HandleAt());
    EXPECT_EQ(Find(H(1)), 1u);
    EXPECT_EQ(Find(H(5)), 0u);
    EXPECT_EQ(Find(H(2)), HandlePositions::kNone);
    positions.Reset(0);
    handles.clear();
    EXPECT_EQ(Find(H(1)), HandlePositions::kNone);
}

}  // namespace
}  // namespace holdout
