#include "app/Dump.h"

#include <fstream>

#include "app/LevelDump.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/EventSystem.h"
#include "platform/input/HandlerLookup.h"
#include "platform/physics/Collider2D.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileJson.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TapSpan.h"
#include "platform/store/ProfileStore.h"
#include "resume/SnapshotCapture.h"

namespace holdout {
namespace {

constexpr std::size_t kLogLines = 50;

// Card data never leaves the game: the text of a sensitive field keeps only its shape.
std::string LabelText(const GameObject& o, const Label& label) {
    const Transform* parent = o.transform().parent();
    const InputField* field = o.GetComponent<InputField>();
    if (!field && parent) field = parent->gameObject().GetComponent<InputField>();
    if (!field || !field->sensitive || field->textComponent() != &label) return label.text;
    std::string masked = label.text;
    for (char& c : masked)
        if (c != ' ') c = '*';
    return masked;
}

// What the player can tap: a UI control, or a world object with a collider that takes taps or drops.
// A control folded away (scale 0, popping in) is no target yet.
bool TakesTaps(const GameObject& o) {
    if (o.GetComponent<Selectable>()) {
        const RectTransform* rect = o.GetComponent<RectTransform>();
        return rect && rect->ScreenRect().width() >= 1 && rect->ScreenRect().height() >= 1;
    }
    if (!o.GetComponent<Collider2D>()) return false;
    for (const auto& c : o.components())
        if (dynamic_cast<PointerClickHandler*>(c.get()) || dynamic_cast<DropHandler*>(c.get())) return true;
    return false;
}

nlohmann::ordered_json DescribeObject(const GameObject& o, Renderer* metrics) {
    Vec2 p = o.transform().position();
    nlohmann::ordered_json j;
    j["path"] = o.Path();
    j["name"] = o.name();
    j["active"] = o.activeInHierarchy();
    j["position"] = {p.x, p.y};
    if (const RectTransform* rect = o.GetComponent<RectTransform>()) {
        Vec2 c = rect->ScreenRect().centre();
        j["screen"] = {c.x, c.y};  // where a UI object shows: pixels from the bottom-left
    }
    if (const Label* label = o.GetComponent<Label>()) {
        j["text"] = LabelText(o, *label);
        if (metrics) j["fits"] = TextFits(*label, *metrics);  // measured with the fonts drawing it
    }
    if (const Selectable* control = o.GetComponent<Selectable>()) j["interactable"] = control->interactable();
    if (const EventSystem* events = EventSystem::Current(); events && o.activeInHierarchy() && TakesTaps(o))
        if (std::optional<Vec2> span = TapSpan(*events, o)) j["tap"] = {span->x, span->y};  // pixels a finger can land on
    if (auto tower = DescribeTower(o)) j["tower"] = std::move(*tower);
    return j;
}

void AddObjects(const Scene& scene, nlohmann::ordered_json& out, Renderer* metrics) {
    // Hierarchy order: parents before their children, siblings in order.
    std::vector<const Transform*> stack(scene.roots().rbegin(), scene.roots().rend());
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        out.push_back(DescribeObject(t->gameObject(), metrics));
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
    }
}

// The purchase journal's orders: ids and states, nothing that pays or signs.
nlohmann::ordered_json DescribeOrders(const PurchaseJournal& journal) {
    nlohmann::ordered_json orders = nlohmann::ordered_json::array();
    for (const JournalOrder& order : journal.All())
        orders.push_back({{"orderId", order.orderId},
                          {"orderNo", order.orderNo},
                          {"productId", order.productId},
                          {"path", order.path},
                          {"state", JournalStateName(order.state)},
                          {"createdAt", order.createdAt}});
    return orders;
}

// Where each leaderboard stands: the last score reported, the best and when it was reached.
nlohmann::ordered_json DescribeLeaderboards(const LeaderboardRecords& records) {
    nlohmann::ordered_json boards = nlohmann::ordered_json::array();
    for (const LeaderboardStanding& s : records.Standings())
        boards.push_back({{"board", s.board}, {"current", s.current}, {"best", s.best}, {"bestAt", s.bestAt}, {"reports", s.reports}});
    return boards;
}

// The local notifications waiting to be shown.
nlohmann::ordered_json DescribeNotifications(const NotificationSchedule& schedule) {
    nlohmann::ordered_json waiting = nlohmann::ordered_json::array();
    for (const ScheduledNotification& n : schedule.All())
        waiting.push_back({{"category", n.category}, {"title", n.title}, {"body", n.body}, {"dueAt", n.dueAt},
                           {"repeatSeconds", n.repeatSeconds}});
    return waiting;
}

// The level in play as a save would keep it: its state, the towers and the enemies.
nlohmann::ordered_json DescribeLevel(const LevelSnapshot& s) {
    nlohmann::ordered_json towers = nlohmann::ordered_json::array();
    for (const SavedTower& t : s.towers) towers.push_back({{"slot", t.slot}, {"kind", t.kind}, {"level", t.level}});
    nlohmann::ordered_json enemies = nlohmann::ordered_json::array();
    for (const SavedEnemy& e : s.enemies)
        enemies.push_back({{"kind", e.kind}, {"path", e.path}, {"position", {e.x, e.y}}, {"health", e.health}, {"speed", e.speed}});
    return {{"level", s.level}, {"grade", s.grade},   {"money", s.money},   {"health", s.health},
            {"score", s.score}, {"kills", s.kills},   {"wave", s.wave},     {"maxWave", s.maxWave},
            {"lightningUsed", s.lightningUsed},       {"towers", towers},   {"enemies", enemies},
            {"shots", s.shots.size()}};
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Info: break;
    }
    return "info";
}

}  // namespace

nlohmann::ordered_json MakeDump() {
    Engine& engine = Engine::Current();
    const Clock& clock = engine.clock();
    Scene* active = engine.scenes().activeScene();
    nlohmann::ordered_json dump;
    dump["scene"] = active ? active->name() : "";
    dump["buildIndex"] = active ? active->buildIndex() : -1;
    dump["frame"] = clock.frameCount();
    dump["time"] = clock.time();
    dump["realtime"] = clock.realtimeSinceStartup();
    dump["timeScale"] = clock.timeScale();
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    RenderSystem* render = engine.GetSystem<RenderSystem>();
    for (Scene* scene : engine.scenes().LoadedScenes()) AddObjects(*scene, objects, render ? &render->renderer() : nullptr);
    dump["objects"] = std::move(objects);
    if (auto results = DescribeLevelResults()) dump["results"] = std::move(*results);
    if (std::optional<LevelSnapshot> level = CaptureLevel()) dump["level"] = DescribeLevel(*level);
    if (ProfileStore::HasCurrent()) {
        dump["profile"] = ProfileToJson(ProfileStore::Current());
        dump["orders"] = DescribeOrders(ProfileStore::Current().journal());
        dump["leaderboards"] = DescribeLeaderboards(ProfileStore::Current().leaderboards());
        dump["notifications"] = DescribeNotifications(ProfileStore::Current().notifications());
        if (std::optional<StoredLevelSave> kept = ProfileStore::Current().levelSave().Load())
            dump["levelSave"] = {{"level", kept->level}, {"wave", kept->wave}, {"waves", kept->waves}, {"gameVersion", kept->gameVersion}};
    }
    nlohmann::ordered_json log = nlohmann::ordered_json::array();
    for (const LogLine& line : Log::Recent(kLogLines)) log.push_back({{"level", LevelName(line.level)}, {"text", line.text}});
    dump["log"] = std::move(log);
    return dump;
}

std::string WriteDump(const std::string& path) {
    std::ofstream file(path, std::ios::trunc);
    if (!file) return "cannot write dump '" + path + "'";
    // Log lines and labels may carry bytes that are not UTF-8 (a file name, a server's text): they
    // are replaced, so that one bad byte never costs the whole dump.
    file << MakeDump().dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    return file ? "" : "writing dump '" + path + "' failed";
}

}  // namespace holdout
