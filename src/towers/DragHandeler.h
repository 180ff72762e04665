#pragma once
// A tower icon of the tower bar that can be dragged onto a slot. While dragged, a preview of
// the tower follows the pointer, snaps onto a slot it is over and shows green where it could be
// built and red elsewhere, with the range the tower would have around it; dropped on a free slot
// it builds (see Slot), anywhere else it goes.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vec2.h"
#include "platform/input/PointerHandlers.h"

namespace holdout {

class DragHandeler final : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    // The tower panel out of the way at once.
    void ShowFinish();

    // The preview being dragged, shared by all icons: one drag at a time.
    static inline ObjectRef itemBeingDragged;

    // Scene data.
    std::string itemTemplate = "DragTower";
    std::string rangeTemplate = "ChooseGun";  // the range circle, sized 2 x 2 at scale 1
    int valueTower = 0;      // the tower-bar index the preview builds
    std::string itemSprite;  // the preview's look: this icon's tower
    ObjectRef panel_Gun;     // the tower bar
    ObjectRef GridMap;
    Vec2 posOut{0, -90};
    Vec2 posIn{0, 0};

    // State of the drag.
    ObjectRef startParent;  // where the preview was put when the drag began (null: the scene root)
    ObjectRef SideGreen;
    ObjectRef SideRed;
    ObjectRef rangeShown;  // the range circle following the preview

private:
    void Follow(Vec2 screen);
    void ShowPlaceable(bool placeable);
    void ShowRange(Vec2 world);
    void HideRange();
};

}  // namespace holdout
