/*
 * Builds the records page from a table: a loop turns each row of kRecords into a caption and a
 * value label and registers the label, with its key and limit, in the page's ArchivePage. The
 * numbers themselves are not read here; each value starts as "0".
 */
#include <array>
#include <string>

#include "app/scenes/UiParts.h"
#include "app/scenes/UpgradePages.h"
#include "menus/ArchivePage.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

namespace holdout {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

struct Record {
    const char* caption;
    const char* key;
    // Passed on to ArchivePage unchanged; 0 in the rows that name no total.
    int outOf;
};
// Two columns of six, read down.
constexpr std::array<Record, 12> kRecords{{
    {"Enemies defeated", "CountAllEnemiesIsKilled", 0},
    {"Golems smashed", "KillGolem", 0},
    {"Mystics banished", "KillMystic", 0},
    {"Waves faced", "WavesPass", 0},
    {"Victories", "VictoryTimes", 0},
    {"Defeats", "DefeatTimes", 0},
    {"Levels cleared", "CountLevelPass", 20},
    {"Stars earned", "StarCount", 60},
    {"Wins on Easy", "WinEasy", 0},
    {"Wins on Medium", "WinMedium", 0},
    {"Wins on Hard", "WinHard", 0},
    {"Coins", "Money", 0},
}};

}  // namespace

GameObject& BuildUpgradeArchivePage(Transform& area) {
    GameObject& page = ui::Panel("page_Archive", area, {kCentre, {}, {980, 490}}, "ui/panel");
    ui::Panel("Ribbon", page.transform(), {{0.5f, 1}, {0, -8}, {520, 96}}, "ui/title_ribbon");
    ui::Text("text_Title", page.transform(), {{0.5f, 1}, {0, -4}, {440, 70}}, "RECORDS", 44);
    ArchivePage& archive = page.AddComponent<ArchivePage>();
    for (std::size_t i = 0; i < kRecords.size(); ++i) {
        const Record& r = kRecords[i];
        // The first six go left, the rest right: i = 7 gets x 215 and y 118 - 1 * 58 = 60. A
        // thirteenth row (i = 12) would land on i = 6, as i % 6 starts again at 0.
        float x = i < 6 ? -215.0f : 215.0f;
        float y = 118 - static_cast<float>(i % 6) * 58;
        GameObject& line = ui::Part(std::string("record_") + r.key, page.transform(), {kCentre, {x, y}, {380, 52}});
        Label& caption = ui::Text("text_Caption", line.transform(), {{0, 0.5f}, {145, 0}, {270, 50}}, r.caption, 28, ui::kDarkText);
        caption.alignment = TextAlign::MiddleLeft;
        Label& value = ui::Text("text_Value", line.transform(), {{1, 0.5f}, {-70, 0}, {120, 50}}, "0", 32, Color::Rgb(166, 30, 77));
        value.alignment = TextAlign::MiddleRight;
        archive.lines.push_back({r.key, r.outOf, &value});
    }
    return page;
}

}  // namespace holdout
