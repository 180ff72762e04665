#include "enemies/MoveEnemy.h"

#include <algorithm>

#include "enemies/EnemyPath.h"
#include "enemies/MONEYBonus.h"
#include "level/GameManagerBehavior.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/ProfileStore.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"
#include "platform/templates/Pool.h"
#include "platform/templates/TemplateKind.h"
#include "scenekit/SoundManager.h"

namespace holdout {
namespace {

// Closer than this (squared) counts as standing on the waypoint.
constexpr float kArrivedSqr = 9.9999994e-11f;

void ReadTemplateName(FieldReader& f, std::string_view key, TemplateName& out) {
    std::string name;
    if (f.Read(key, name)) out = TemplateName(name);
}

const ComponentRegistration<MoveEnemy> moveEnemyRegistration("MoveEnemy", [](MoveEnemy& e, FieldReader& f) {
    f.Read("speed", e.speed);
    e.speedDefault = e.speed;
    f.Read("speedDefault", e.speedDefault);
    f.Read("value", e.value);
    f.Read("scoreBonus", e.scoreBonus);
    f.Read("indexSound", e.indexSound);
    EffectTemplates::Names effects = e.effectTemplates.names();
    ReadTemplateName(f, "Template_EnemyDestroy", effects.Template_EnemyDestroy);
    ReadTemplateName(f, "MONEYBonus", effects.MONEYBonus);
    ReadTemplateName(f, "ZeusEffect", effects.ZeusEffect);
    e.effectTemplates = EffectTemplates(effects);
    if (e.speed < 0) f.Fail("speed", "must not be negative");
});

ObjectHandleRef ChildNamed(GameObject& object, const char* name) {
    Transform* child = object.transform().Find(name);
    return child ? ObjectHandleRef(child->gameObject().handle()) : ObjectHandleRef();
}

// The child found at Start, while it is still a child of `object`.
void ShowChild(GameObject& object, const ObjectHandleRef& child, bool visible) {
    GameObject* shown = child.Get();
    if (shown && shown->transform().parent() == &object.transform()) shown->SetActive(visible);
}

// The sprites draw by depth, not by the transform, so the enemy's z is handed down to them.
// Runs only when that z changes: no list of the sprites is built.
void SetSpriteDepth(GameObject& object, float z) {
    for (const auto& component : object.components())
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(component.get())) sprite->depth = z;
    for (Transform* child : object.transform().children()) SetSpriteDepth(child->gameObject(), z);
}

}  // namespace

void MoveEnemy::Start() {
    gameManager = GameManagerBehavior::Find();
    // Looked up once: every frame shows or hides them.
    healthBar_ = ChildNamed(gameObject(), "HealthBar");
    healthBarBackground_ = ChildNamed(gameObject(), "HealthBarBackground");
    healthShown_.reset();
    // A fresh enemy faces its first segment at once, not only from its first turn on.
    if (beginMove == 0) RotateIntoMoveDirection();
}

void MoveEnemy::Update() {
    ShowHealthBar();
    current = currentWaypoint;
    if (currentWaypoint + 1 >= static_cast<int>(waypoints.size())) return;  // no path: a scene error
    Step();
}

void MoveEnemy::ShowHealthBar() {
    bool visible = timeUnhideHealth > 0;
    if (visible) timeUnhideHealth -= Time::deltaTime();
    if (visible == healthShown_) return;  // only this enemy shows or hides them
    ShowChild(gameObject(), healthBar_, visible);
    ShowChild(gameObject(), healthBarBackground_, visible);
    healthShown_ = visible;
}

void MoveEnemy::Step() {
    Transform& t = transform();
    Vec2 start = t.position();
    if (beginMove == 0) {
        start = waypoints[currentWaypoint].position;
        beginMove = 1;
    }
    Vec2 end = waypoints[currentWaypoint + 1].position;
    if (!gameManager || !gameManager->gameOver) t.SetPosition(Vec2::MoveTowards(start, end, speed * Time::deltaTime()));
    if ((t.position() - end).SqrLength() < kArrivedSqr) {
        if (currentWaypoint < static_cast<int>(waypoints.size()) - 2) {
            ++currentWaypoint;
            RotateIntoMoveDirection();
        } else {
            ReachGoal();
        }
    }
    SetDepth();
}

void MoveEnemy::ReachGoal() {
    // The enemy goes this frame, and its own source with it: the clip is handed to the scene's
    // effects source so that it is heard, and like every effect it follows "Sound".
    AudioSource* own = gameObject().GetComponent<AudioSource>();
    SoundManager* sounds = SoundManager::instance();
    if (own && own->clip() && sounds && sounds->efxSource && ProfileStore::ReadInt("Sound") == 1)
        sounds->efxSource->PlayOneShot(own->clip());
    Pool::Current().Release(gameObject());
    if (gameManager) {
        // Listed before the health falls: a defeat this arrival causes opens its recap with it.
        gameManager->results.AddLeak(gameManager->Wave(), LevelResults::TemplateOf(gameObject().name()));
        gameManager->SetHealth(gameManager->Health() - (InstanceKind(gameObject()) == "Splitter" ? 3 : 1));
    }
    if (ProfileStore::ReadInt("Vibrate") == 1) Device::Current().Vibrate();
}

void MoveEnemy::SetDepth() {
    const Waypoint& from = waypoints[current];
    float y = transform().position().y;
    if (y == from.position.y) return;
    float z = y < from.position.y ? from.z - 2 : 2;
    transform().SetZ(z);
    if (spriteDepth_ == z) return;  // the sprites have it already
    SetSpriteDepth(gameObject(), z);
    spriteDepth_ = z;
}

void MoveEnemy::RotateIntoMoveDirection() {
    if (currentWaypoint + 1 >= static_cast<int>(waypoints.size())) return;
    int index = DirectionIndex(waypoints[currentWaypoint].position, waypoints[currentWaypoint + 1].position);
    Transform& t = transform();
    if (lastStype < t.childCount()) t.GetChild(lastStype)->gameObject().SetActive(false);
    if (index < t.childCount()) t.GetChild(index)->gameObject().SetActive(true);
    lastStype = index;
}

float MoveEnemy::distanceToGoal() const {
    return RemainingPathLength(transform().position(), transform().z(), waypoints.points(), currentWaypoint + 1);
}

void MoveEnemy::OnDestroyZeus() {
    SpawnHere(effectTemplates.names().ZeusEffect);
    SpawnMoneyPopup();
}

void MoveEnemy::OnDestroy() {
    if (gameObject().scene().unloading()) return;  // nothing may be left behind in a scene that is going
    SpawnHere(effectTemplates.names().Template_EnemyDestroy);
    SpawnMoneyPopup();
}

GameObject* MoveEnemy::SpawnHere(const TemplateName& templateName) const {
    return templateName.empty() ? nullptr : Pool::Current().Instantiate(templateName.str(), transform().position());
}

void MoveEnemy::SpawnMoneyPopup() const {
    if (GameObject* popup = SpawnHere(effectTemplates.names().MONEYBonus)) MONEYBonus::Show(*popup, value);
}

}  // namespace holdout
