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
constexpr float kRowHeight = 66;

struct Board {
    const char* id;
    const char* caption;
    const char* icon;
};
const Board kBoards[6] = {
    {AllServicesControls::leaderboardWinHard, "HARD WINS", "icons/skull"},
    {AllServicesControls::leaderboardWinMedium, "MEDIUM WINS", "icons/star"},
    {AllServicesControls::leaderboardWinEasy, "EASY WINS", "icons/star_empty"},
    {AllServicesControls::leaderboardTotalLevelCompleted, "LEVELS COMPLETED", "icons/trophy"},
    {AllServicesControls::leaderboardVictoryTimes, "VICTORIES", "icons/ranking"},
    {AllServicesControls::leaderboardTotalCoins, "TOTAL COINS", "icons/coin"},
};

// Column centres, from the row's left edge.
constexpr float kNameX = 250, kCurrentX = 520, kBestX = 660, kReachedX = 810;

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

Label& Cell(const char* name, Transform& row, float x, float width, const std::string& text, Color colour) {
    return ui::Text(name, row, {{0, 0.5f}, {x, 2}, {width, kRowHeight - 10}}, text, 28, colour);
}

LeaderboardPanel::Row BuildRow(Transform& box, int index) {
    float y = 146 - index * kRowHeight;
    GameObject& row = ui::Panel(kBoards[index].id, box, {kCentre, {0, y}, {900, kRowHeight - 8}}, "", kRowColour);
    ui::Panel("Icon", row.transform(), {{0, 0.5f}, {44, 0}, {46, 46}}, kBoards[index].icon);
    Label& name = Cell("text_Board", row.transform(), kNameX, 320, kBoards[index].caption, ui::kLightText);
    name.alignment = TextAlign::MiddleLeft;
    return {&Cell("text_Current", row.transform(), kCurrentX, 130, "", ui::kLightText),
            &Cell("text_Best", row.transform(), kBestX, 130, "", ui::kGold),
            &Cell("text_Reached", row.transform(), kReachedX, 170, "", ui::kLightText)};
}

void BuildHeader(Transform& box) {
    GameObject& header = ui::Part("Header", box, {kCentre, {0, 146 + kRowHeight - 6}, {900, 40}});
    Label& board = Cell("text_BoardHeader", header.transform(), kNameX, 320, "BOARD", kHeaderColour);
    board.alignment = TextAlign::MiddleLeft;
    for (Label* label : {&Cell("text_CurrentHeader", header.transform(), kCurrentX, 130, "NOW", kHeaderColour),
                         &Cell("text_BestHeader", header.transform(), kBestX, 130, "BEST", kHeaderColour),
                         &Cell("text_ReachedHeader", header.transform(), kReachedX, 170, "REACHED", kHeaderColour)})
        label->fontSize = 22;
    board.fontSize = 22;
}

}  // namespace

void LeaderboardPanel::Refresh() {
    std::vector<LeaderboardStanding> standings;
    if (ProfileStore::HasCurrent()) standings = ProfileStore::Current().leaderboards().Standings();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LeaderboardStanding* found = nullptr;
        for (const LeaderboardStanding& s : standings)
            if (s.board == kBoards[i].id) found = &s;
        if (Label* l = rows[i].current.Get()) l->text = found ? CoinText(found->current) : "-";
        if (Label* l = rows[i].best.Get()) l->text = found ? CoinText(found->best) : "-";
        if (Label* l = rows[i].reached.Get()) l->text = found ? Day(found->bestAt) : "-";
    }
}

void BuildLeaderboardScreen(Scene& scene) {
    GameObject& canvas = ui::DialogCanvas(scene, kCanvas, ui::DialogOrder::Info);
    GameObject& box = ui::DialogBox("panel_Leaderboards", canvas, {1000, 660}, "LEADERBOARDS");
    LeaderboardPanel& panel = canvas.AddComponent<LeaderboardPanel>();
    BuildHeader(box.transform());
    for (int i = 0; i < 6; ++i) panel.rows[static_cast<std::size_t>(i)] = BuildRow(box.transform(), i);
    ObjectRef layer(&canvas);
    Button& close = ui::IconButton("btn_CloseLeaderboards", box.transform(), {{1, 1}, {-34, -34}, {84, 84}}, "close", "ui/button_red");
    close.onClick.Add([layer] {
        Click();
        SetShown(layer, false);
    });
    Button& share = ui::CaptionButton("btn_Share", box.transform(), {{0.5f, 0}, {0, 62}, {230, 76}}, "ui/button_green", "SHARE");
    share.onClick.Add([] {
        Click();
        if (AllServicesControls* hub = AllServicesControls::Instance()) hub->ShareScreenshot();
    });
}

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
