#pragma once
// The builds the campaign plays on each level, the tables it prints and the promises it checks.

#include <string>
#include <vector>

#include "PlayLevel.h"

namespace holdout::campaign {

struct Variant {
    std::string name;  // "sensible", "careless", "none", "without Ice", "only Ice", "no upgrades"
    Plan plan;
    int grade = 0;     // the one grade it is played on, 0 for every grade
};

// The three builds of the table; with `towers` also the plan without each of its towers and
// without upgrades on Hard, and each tower type alone on Medium.
std::vector<Variant> Variants(const Plan& plan, int slotCount, bool towers);

struct Row {
    int level = 0;
    int grade = 0;
    std::string build;
    int startHealth = 0;
    Outcome outcome;
};

void PrintTable(const std::vector<Row>& rows);
void PrintTowerTables(const std::vector<Row>& rows);
// The coins a Medium player wins level by level and when each shop tower is within reach.
void PrintEconomy(const std::vector<Row>& rows);
// Each promise the rows break, in words; empty when all hold.
std::vector<std::string> BrokenPromises(const std::vector<Row>& rows, bool towers);

}  // namespace holdout::campaign
