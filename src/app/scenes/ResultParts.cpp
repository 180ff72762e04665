/*
 * Builds two blocks for the result screens: a table with a fixed number of rows and a list of leak
 * lines with a hint. The layout is made once with empty texts, and pointers to the labels are
 * stored in the ResultsTable and LeakRecap components, through which the content can be filled in
 * later. Both blocks stack rows of equal height downwards from an origin half a row below the
 * block's top edge.
 */
#include "app/scenes/ResultParts.h"

#include <string>

#include "app/scenes/UiParts.h"
#include "level/LeakRecap.h"
#include "level/ResultsTable.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

namespace holdout::ui {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kRowHeight = 30;
constexpr int kTableRows = 7;  // five tower types, the lightning strike, the totals
constexpr int kRecapLines = 5;
constexpr Color kHeading = Color::Rgb(150, 96, 40);
constexpr Color kRule = Color::Rgb(150, 96, 40, 150);

// The table's columns: the name on the left, the three numbers right-aligned.
struct Column {
    float x;      // centre, from the table's centre
    float width;
    TextAlign align;
};
constexpr float kTableWidth = 400;
constexpr float kRecapWidth = 385;
// Positions are centres, so the name column spans -200 to -50, damage -50 to 60, and spent ends at
// 200, the right edge of the 400 wide table. Changing a width therefore moves both edges of a
// column.
constexpr Column kName{-125, 150, TextAlign::MiddleLeft};
constexpr Column kDamage{5, 110, TextAlign::MiddleRight};
constexpr Column kKills{95, 60, TextAlign::MiddleRight};
constexpr Column kSpent{160, 80, TextAlign::MiddleRight};

Label& Cell(const std::string& name, Transform& row, const Column& column, const std::string& text, float size, Color colour) {
    Label& label = Text(name, row, {kCentre, {column.x, 0}, {column.width, kRowHeight}}, text, size, colour);
    label.alignment = column.align;
    // A row is only 30 high, so a long text has to stay on one line and not wrap into the row
    // below.
    label.wrap = false;
    return label;
}

}  // namespace

void AddResultsTable(GameObject& box, Vec2 centre) {
    GameObject& table = Part("ResultsTable", box.transform(), {kCentre, centre, {kTableWidth, kRowHeight * (kTableRows + 1)}});
    Transform& at = table.transform();
    // Centre of the header row. Seven rows and the header make 240, so the top edge is at 120 and
    // the header's centre at 105. Row 1 then sits at 75 and row 7 at -105, its lower edge exactly
    // on the table's bottom.
    Vec2 origin{0, kRowHeight * (kTableRows + 1) / 2 - kRowHeight / 2};
    GameObject& header = Part("Header", at, {kCentre, origin, {kTableWidth, kRowHeight}});
    Cell("Tower", header.transform(), kName, "TOWER", 17, kHeading);
    Cell("Damage", header.transform(), kDamage, "DAMAGE", 17, kHeading);
    Cell("Kills", header.transform(), kKills, "KILLS", 17, kHeading);
    Cell("Spent", header.transform(), kSpent, "SPENT", 17, kHeading);
    ResultsTable& results = table.AddComponent<ResultsTable>();
    for (int i = 0; i < kTableRows; ++i) {
        GameObject& row = Part("Row" + std::to_string(i + 1), at, {kCentre, origin - Vec2{0, kRowHeight * (i + 1)}, {kTableWidth, kRowHeight}});
        ResultsTable::Row r;
        r.root = &row;
        // The rule is a child of the row and anchored to its top edge, so it separates the row
        // from the one above and is hidden along with it.
        r.rule = &Panel("Rule", row.transform(), {{0.5f, 1}, {0, 0}, {kTableWidth, 2}}, "", kRule);
        r.title = &Cell("Title", row.transform(), kName, "", 20, kDarkText);
        r.damage = &Cell("Damage", row.transform(), kDamage, "", 20, kDarkText);
        r.kills = &Cell("Kills", row.transform(), kKills, "", 20, kDarkText);
        r.spent = &Cell("Spent", row.transform(), kSpent, "", 20, kDarkText);
        results.rows.push_back(r);
    }
    // This label takes the place of the first two rows: 45 below the origin is 60, and with a
    // height of 60 it covers 90 down to 30, the same band as rows 1 and 2.
    results.none = &Text("NoTowers", at, {kCentre, origin - Vec2{0, kRowHeight * 1.5f}, {kTableWidth, 60}}, "No tower was built.", 22, kDarkText);
}

void AddLeakRecap(GameObject& box, Vec2 centre, Vec2 hintAt) {
    GameObject& recap = Part("LeakRecap", box.transform(), {kCentre, centre, {kRecapWidth, kRowHeight * (kRecapLines + 1)}});
    Transform& at = recap.transform();
    // Same stacking as in the table: six rows of 30 make 180, so the heading is at 75 and the five
    // lines run from 45 down to -75.
    Vec2 origin{0, kRowHeight * (kRecapLines + 1) / 2 - kRowHeight / 2};
    Label& heading = Text("Heading", at, {kCentre, origin, {kRecapWidth, kRowHeight}}, "REACHED THE GOAL", 17, kHeading);
    heading.alignment = TextAlign::MiddleLeft;
    LeakRecap& leaks = recap.AddComponent<LeakRecap>();
    for (int i = 0; i < kRecapLines; ++i) {
        Label& line = Text("Line" + std::to_string(i + 1), at, {kCentre, origin - Vec2{0, kRowHeight * (i + 1)}, {kRecapWidth, kRowHeight}}, "", 19, kDarkText);
        line.alignment = TextAlign::MiddleLeft;
        line.wrap = false;
        leaks.lines.emplace_back(&line);
    }
    // The hint is 820 wide, more than twice the recap, so it hangs on the box and hintAt counts
    // from the box's centre. Hiding the recap object therefore does not hide the hint.
    leaks.hint = &Text("Hint", box.transform(), {kCentre, hintAt, {820, 34}}, "", 21, kHeading);
}

}  // namespace holdout::ui
