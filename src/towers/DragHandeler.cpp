#include "towers/DragHandeler.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/ProfileStore.h"
#include "platform/templates/Pool.h"
#include "scenekit/SceneUi.h"
#include "scenekit/SoundManager.h"
#include "towers/Control.h"
#include "towers/ScreenPlacement.h"
#include "towers/Slot.h"
#include "towers/TapLayers.h"
#include "towers/ValueTower.h"

namespace holdout {
namespace {

// "Grid" 1 shows the placement grid only while a tower is dragged.
bool GridWhileDragging() { return ProfileStore::ReadInt("Grid") == 1; }

GameObject* ParentOf(const GameObject& object) {
    Transform* parent = object.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

// The drop target of the one slot under a world point; null over nothing, several colliders or
// an enemy.
GameObject* SlotTargetAt(Vec2 world) {
    Physics2D* physics = Engine::Current().GetSystem<Physics2D>();
    Control* control = Control::instance();
    if (!physics || !control) return nullptr;
    std::vector<Collider2D*> hits = physics->OverlapPoint(world, DragRayLayers());
    if (hits.size() != 1 || hits.front()->gameObject().CompareTag("Enemy")) return nullptr;
    const Slot* slot = hits.front()->gameObject().GetComponent<Slot>();
    return slot ? control->SlotUi(slot->value) : nullptr;
}

}  // namespace

void DragHandeler::OnBeginDrag(PointerEventData& data) {
    if (SoundManager* sounds = SoundManager::instance()) sounds->PullGun_Sound();
    SetAnchored(panel_Gun.Get(), posOut);
    GameObject* preview = Pool::Current().Spawn(itemTemplate, ScreenToWorld(data.position).value_or(Vec2{}));
    if (!preview) return;
    itemBeingDragged = preview;
    startParent = ParentOf(*preview);
    if (ValueTower* item = preview->GetComponent<ValueTower>()) {
        item->valueTower = valueTower;
        SideGreen = item->sideBlue;
        SideRed = item->sideRed;
    }
    if (SpriteRenderer* art = preview->GetComponent<SpriteRenderer>(); art && !itemSprite.empty()) art->sprite = itemSprite;
    ShowPlaceable(false);
    if (GridWhileDragging()) SetShown(GridMap.Get(), true);
    if (Control* control = Control::instance()) {
        control->RemovePre_Choose();
        control->ClosePanel(control->posOut);
    }
}

void DragHandeler::OnDrag(PointerEventData& data) { Follow(data.position); }

void DragHandeler::Follow(Vec2 screen) {
    GameObject* preview = itemBeingDragged.Get();
    std::optional<Vec2> world = ScreenToWorld(screen);
    if (!preview || !world) return;
    preview->transform().SetPosition(*world);
    GameObject* target = SlotTargetAt(*world);
    if (!target) {
        ShowPlaceable(false);
        return;
    }
    preview->transform().SetPosition(target->transform().position());
    ShowPlaceable(target->transform().childCount() == 0);
}

void DragHandeler::ShowPlaceable(bool placeable) {
    SetShown(SideGreen.Get(), placeable);
    SetShown(SideRed.Get(), !placeable);
}

void DragHandeler::OnEndDrag(PointerEventData&) {
    if (Control* control = Control::instance()) control->ClosePanel(control->posOut);
    SetAnchored(panel_Gun.Get(), posIn);
    GameObject* preview = itemBeingDragged.Get();
    // Still where the drag put it: no free slot took it.
    if (preview && ParentOf(*preview) == startParent.Get()) Pool::Current().Release(*preview);
    itemBeingDragged.Reset();
    if (GridWhileDragging()) SetShown(GridMap.Get(), false);
}

void DragHandeler::ShowFinish() { SetAnchored(panel_Gun.Get(), posOut); }

}  // namespace holdout
