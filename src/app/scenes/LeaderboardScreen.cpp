/*
 * Shows the player's standing on six boards in a hidden dialog, one row each with the present
 * value, the best and the day it was reached. BuildLeaderboardScreen creates the rows with empty
 * values and keeps their labels in the LeaderboardPanel, and Refresh fills them from the profile
 * store's standings. OpenLeaderboardScreen finds the canvas by name in the active scene and shows
 * it, and the close button hides it again. A board's index ties its entry in kBoards to its row on
 * screen and its labels in the panel.
 */
#include "app/scenes/LeaderboardScreen.h"

#include <ctime>
#include <string>
#include <vector>

#include "app/scenes/DialogParts.h"
#include "app/scenes/UiParts.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/store/LeaderboardRecords.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenekit/SceneUi.h"
#include "scenekit/SoundManager.h"
#include "store/AllServicesControls.h"
#include "store/CoinText.h"

namespace holdout {
namespace {

constexpr const char* kCanvas = "LeaderboardsCanvas";
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Color kRowColour = Color::Rgb(45, 52, 70);
constexpr Color kHeaderColour = Color::Rgb(150, 160, 185);
constexpr float kRowStep = 60;
// Rows go down from here by 60: 130, 70, 10 and so on to -170 for the sixth. At 54 high they leave
// a gap of 6.
constexpr float kTopRow = 130;
constexpr Vec2 kRow{860, 54};

struct Board {
    const char* id;
    const char* caption;
    const char* icon;
};
// The order here is the order on screen. Refresh indexes this table by the panel's rows, so the
// panel must not have more rows than there are boards.
const Board kBoards[6] = {
    {AllServicesControls::leaderboardWinHard, "HARD WINS", "icons/skull"},
    {AllServicesControls::leaderboardWinMedium, "MEDIUM WINS", "icons/star"},
    {AllServicesControls::leaderboardWinEasy, "EASY WINS", "icons/star_empty"},
    {AllServicesControls::leaderboardTotalLevelCompleted, "LEVELS COMPLETED", "icons/trophy"},
    {AllServicesControls::leaderboardVictoryTimes, "VICTORIES", "icons/ranking"},
    {AllServicesControls::leaderboardTotalCoins, "TOTAL COINS", "icons/coin"},
};

// Column centres and widths, from the row's left edge.
struct Column {
    float x, width;
};
// Names run from 90 to 390, clear of the icon that ends at 63, and the last column ends at 850 in
// a row 860 wide. Header and rows share these, so headings stay over their values.
constexpr Column kName{240, 300}, kCurrent{500, 120}, kBest{630, 120}, kReached{765, 170};

// Gives the day in the device's time zone, so the same moment can show as different dates in two
// places: 0 is "01 Jan 1970" in UTC but the day before west of it. localtime_r fills a local
// struct rather than the shared one of localtime.
std::string Day(long long unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    char day[32];
    std::strftime(day, sizeof day, "%d %b %Y", &local);
    return day;
}

void Click() {
    if (SoundManager* sounds = SoundManager::instance()) sounds->ButtonOnclick();
}

// Wrapping is off so that a long value stays on its one line instead of spilling into the row
// below.
Label& Cell(const char* name, Transform& row, Column column, const std::string& text, float size, Color colour) {
    Label& label = ui::Text(name, row, {{0, 0.5f}, {column.x, 2}, {column.width, kRow.y}}, text, size, colour);
    label.wrap = false;
    return label;
}

LeaderboardPanel::Row BuildRow(Transform& box, int index) {
    GameObject& row = ui::Panel(kBoards[index].id, box, {kCentre, {0, kTopRow - index * kRowStep}, kRow}, "", kRowColour);
    ui::Panel("Icon", row.transform(), {{0, 0.5f}, {42, 0}, {42, 42}}, kBoards[index].icon);
    Cell("text_Board", row.transform(), kName, kBoards[index].caption, 28, ui::kLightText).alignment = TextAlign::MiddleLeft;
    // Filled by position: the labels must stay in the order of Row's fields, current, best,
    // reached. They are empty until Refresh runs.
    return {&Cell("text_Current", row.transform(), kCurrent, "", 28, ui::kLightText),
            &Cell("text_Best", row.transform(), kBest, "", 28, ui::kGold),
            &Cell("text_Reached", row.transform(), kReached, "", 24, ui::kLightText)};
}

void BuildHeader(Transform& box) {
    GameObject& header = ui::Part("Header", box, {kCentre, {0, kTopRow + 48}, {kRow.x, 36}});
    Cell("text_BoardHeader", header.transform(), kName, "BOARD", 22, kHeaderColour).alignment = TextAlign::MiddleLeft;
    Cell("text_CurrentHeader", header.transform(), kCurrent, "NOW", 22, kHeaderColour);
    Cell("text_BestHeader", header.transform(), kBest, "BEST", 22, kHeaderColour);
    Cell("text_ReachedHeader", header.transform(), kReached, "REACHED", 22, kHeaderColour);
}

}  // namespace

void LeaderboardPanel::Refresh() {
    std::vector<LeaderboardStanding> standings;
    // Without a profile store the list stays empty and every value becomes a dash.
    if (ProfileStore::HasCurrent()) standings = ProfileStore::Current().leaderboards().Standings();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Points into `standings`, which stays unchanged while the rows are filled. A board with
        // no standing leaves it null and shows three dashes, while one with a best of 0 shows its
        // two values and a dash for the day.
        const LeaderboardStanding* found = nullptr;
        for (const LeaderboardStanding& s : standings)
            if (s.board == kBoards[i].id) found = &s;
        if (Label* l = rows[i].current.Get()) l->text = found ? CoinText(found->current) : "-";
        if (Label* l = rows[i].best.Get()) l->text = found ? CoinText(found->best) : "-";
        // A best of nothing was never reached.
        if (Label* l = rows[i].reached.Get()) l->text = found && found->best > 0 ? Day(found->bestAt) : "-";
    }
}

void BuildLeaderboardScreen(Scene& scene) {
    GameObject& canvas = ui::DialogCanvas(scene, kCanvas, ui::DialogOrder::Info);
    GameObject& box = ui::DialogBox("panel_Leaderboards", canvas, {1000, 600}, "LEADERBOARDS");
    LeaderboardPanel& panel = canvas.AddComponent<LeaderboardPanel>();
    BuildHeader(box.transform());
    for (int i = 0; i < 6; ++i) panel.rows[static_cast<std::size_t>(i)] = BuildRow(box.transform(), i);
    // The close handler runs long after this function has returned, so it keeps its own copy of
    // this reference.
    ObjectRef layer(&canvas);
    Button& close = ui::IconButton("btn_CloseLeaderboards", box.transform(), {{1, 1}, {-34, -34}, {84, 84}}, "close", "ui/button_red");
    close.onClick.Add([layer] {
        Click();
        SetShown(layer, false);
    });
    Button& share = ui::CaptionButton("btn_Share", box.transform(), {{0.5f, 0}, {0, 60}, {220, 70}}, "ui/button_green", "SHARE");
    share.onClick.Add([] {
        Click();
        // Without the services hub the button only clicks.
        if (AllServicesControls* hub = AllServicesControls::Instance()) hub->ShareScreenshot();
    });
}

// Looks through hidden objects too, since the canvas is hidden until it is opened. Returns true
// also when it was already showing, and false, with a warning, when there is no active scene or
// the scene was built without this screen.
bool OpenLeaderboardScreen() {
    Scene* scene = Engine::Current().scenes().activeScene();
    if (scene)
        for (const auto& object : scene->objects())
            if (object->name() == kCanvas) {
                object->SetActive(true);
                return true;
            }
    Log::Warning("leaderboards: this screen has none to show");
    return false;
}

}  // namespace holdout
