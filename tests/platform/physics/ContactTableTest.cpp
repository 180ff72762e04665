#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/physics/ContactTable.h"

namespace holdout {
namespace {

// Once every pair has ended the records' storage goes back, and the record numbers come round
// again: an event still naming an old record must not pass for the new one under that number.
TEST(ContactTable, RecordsReleasedWhenEmptyKeepOldEventsStale) {
    constexpr std::uint32_t kPairs = 5000;  // far more records than the table keeps when empty
    ContactTable table;
    table.Reserve(kPairs + 1);
    std::vector<std::uint32_t> records;
    for (std::uint32_t i = 0; i < kPairs; ++i) records.push_back(table.Add(0, i + 1));
    const std::uint32_t oldRecord = records.front(), oldGeneration = table[oldRecord].generation;
    for (std::uint32_t r : records) table.Remove(r);
    table.ReleaseIfEmpty();
    EXPECT_TRUE(table.Of(0).empty());

    std::uint32_t again = table.Add(0, 1);
    EXPECT_EQ(again, oldRecord);
    EXPECT_FALSE(table.Current(oldRecord, oldGeneration));
    EXPECT_TRUE(table.Current(again, table[again].generation));
    EXPECT_EQ(table.Find(1, 0), again);
}

TEST(ContactTable, StaysWhileAnyPairIsRecorded) {
    ContactTable table;
    table.Reserve(5001);
    std::vector<std::uint32_t> records;
    for (std::uint32_t i = 0; i < 5000; ++i) records.push_back(table.Add(0, i + 1));
    const std::uint32_t last = records.back(), generation = table[last].generation;
    records.pop_back();
    for (std::uint32_t r : records) table.Remove(r);
    table.ReleaseIfEmpty();
    EXPECT_TRUE(table.Current(last, generation));
    EXPECT_EQ(table.Find(0, 5000), last);
}

}  // namespace
}  // namespace holdout
