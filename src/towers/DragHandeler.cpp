/*
 * Runs one drag of a tower icon, from picking it up to the drop. The start moves the tower bar
 * away and takes a preview and a range circle from the pool; each move places both at the pointer
 * or on a slot; the end brings the bar back and returns what is left over. The preview's parent
 * tells the outcome: if it differs from `startParent`, a slot has taken the item.
 */
#include "towers/DragHandeler.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/ProfileStore.h"
#include "platform/templates/Pool.h"
#include "scenekit/Accessibility.h"
#include "scenekit/SceneUi.h"
#include "scenekit/SoundManager.h"
#include "towers/Control.h"
#include "towers/ScreenPlacement.h"
#include "towers/Slot.h"
#include "towers/TapLayers.h"
#include "towers/TowerPrice.h"
#include "towers/ValueTower.h"

namespace holdout {
namespace {

// The range circle's tint over a spot the tower cannot be built on.
constexpr Color kOutOfPlace = Color::Rgb(255, 120, 110, 200);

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
    // Exactly one collider must be hit, so a spot where two slots overlap, or where something else
    // covers a slot, is no target.
    if (hits.size() != 1 || hits.front()->gameObject().CompareTag("Enemy")) return nullptr;
    // The slot's `value` is its index in Control's lists; one outside them gives null, as if no
    // slot were there.
    const Slot* slot = hits.front()->gameObject().GetComponent<Slot>();
    return slot ? control->SlotUi(slot->value) : nullptr;
}

// With shape markers on, each marker also shows its shape: a tick where the tower can go, a cross
// where it cannot.
void ShowMarker(GameObject* marker, bool shown) {
    SetShown(marker, shown);
    if (!marker) return;
    if (Transform* shape = marker->transform().Find("Shape")) SetShown(&shape->gameObject(), ShapeMarkers());
}

}  // namespace

void DragHandeler::OnBeginDrag(PointerEventData& data) {
    if (SoundManager* sounds = SoundManager::instance()) sounds->PullGun_Sound();
    SetAnchored(panel_Gun.Get(), posOut);
    // If the pointer has no world point, the preview starts at the origin and moves with the first
    // drag event that has one.
    GameObject* preview = Pool::Current().Spawn(itemTemplate, ScreenToWorld(data.position).value_or(Vec2{}));
    if (!preview) return;
    itemBeingDragged = preview;
    // Kept for OnEndDrag, which compares it with the parent at the drop.
    startParent = ParentOf(*preview);
    // The tower-bar index travels with the preview, and the preview's own markers become the ones
    // ShowPlaceable switches.
    if (ValueTower* item = preview->GetComponent<ValueTower>()) {
        item->valueTower = valueTower;
        SideGreen = item->sideBlue;
        SideRed = item->sideRed;
    }
    if (SpriteRenderer* art = preview->GetComponent<SpriteRenderer>(); art && !itemSprite.empty()) art->sprite = itemSprite;
    ShowRange(preview->transform().position());
    // Starts as not placeable until a move finds a free slot. It has to follow ShowRange, or the
    // new circle would miss its tint.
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
    // A pointer position without a world point leaves everything where it last was.
    if (!preview || !world) return;
    preview->transform().SetPosition(*world);
    if (GameObject* range = rangeShown.Get()) range->transform().SetPosition(*world);
    GameObject* target = SlotTargetAt(*world);
    if (!target) {
        ShowPlaceable(false);
        return;
    }
    // Overrides the pointer position set above, so preview and circle sit exactly on the slot.
    preview->transform().SetPosition(target->transform().position());
    // A child under the drop target means the slot is taken: the preview still snaps there but
    // shows red.
    ShowPlaceable(target->transform().childCount() == 0);
    if (GameObject* range = rangeShown.Get()) range->transform().SetPosition(target->transform().position());
}

// White leaves the circle's sprite untinted.
void DragHandeler::ShowPlaceable(bool placeable) {
    ShowMarker(SideGreen.Get(), placeable);
    ShowMarker(SideRed.Get(), !placeable);
    if (GameObject* range = rangeShown.Get())
        if (auto* look = range->GetComponent<SpriteRenderer>()) look->color = placeable ? Color::White() : kOutOfPlace;
}

// Any earlier circle goes first, since `rangeShown` can hold only one and the old one would
// otherwise stay on screen. A tower index outside the level's list, or a template without a range,
// gives no circle.
void DragHandeler::ShowRange(Vec2 world) {
    HideRange();
    Control* control = Control::instance();
    const std::string* tower = control && valueTower >= 0 && valueTower < static_cast<int>(control->template_Tower.size())
                                   ? &control->template_Tower[static_cast<std::size_t>(valueTower)]
                                   : nullptr;
    std::optional<float> radius = tower ? TemplateRange(*tower) : std::nullopt;
    if (!radius) return;
    GameObject* range = Pool::Current().Spawn(rangeTemplate, world);
    if (!range) return;
    // The circle is 2 units wide at scale 1, so the scale equals the radius: 1.5 makes it 3 wide.
    range->transform().SetLocalScale({*radius, *radius});
    rangeShown = range;
}

// The reference is cleared in any case; the active check avoids releasing a circle that is already
// back in the pool.
void DragHandeler::HideRange() {
    GameObject* range = rangeShown.Get();
    rangeShown.Reset();
    if (range && range->activeSelf()) Pool::Current().Release(*range);
}

// A slot must have moved the preview under itself before this runs, or the item is taken for a
// miss and released.
void DragHandeler::OnEndDrag(PointerEventData&) {
    if (Control* control = Control::instance()) control->ClosePanel(control->posOut);
    SetAnchored(panel_Gun.Get(), posIn);
    GameObject* preview = itemBeingDragged.Get();
    // Still where the drag put it: no free slot took it.
    if (preview && ParentOf(*preview) == startParent.Get()) Pool::Current().Release(*preview);
    // Shared by all icons, so it must be empty again before another drag begins.
    itemBeingDragged.Reset();
    HideRange();
    if (GridWhileDragging()) SetShown(GridMap.Get(), false);
}

void DragHandeler::ShowFinish() { SetAnchored(panel_Gun.Get(), posOut); }

}  // namespace holdout
