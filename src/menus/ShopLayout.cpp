/*
 * Arranges the shop's tabs and page for the space at hand. Update measures this object's frame
 * and, only when the size or the arrangement has changed, calls Row for tabs above the page or
 * Column for tabs at its left. Both keep the page at pageSize and shrink it by one scale for both
 * axes, so its contents keep their proportions.
 */
#include "menus/ShopLayout.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace holdout {
namespace {

// The row of tabs and the page under it need this much height; the title takes the top.
constexpr float kRowLayoutHeight = 716;
constexpr float kTitleHeight = 120;
constexpr Vec2 kRowTab{280, 72};
constexpr Vec2 kColumnTab{220, 72};
constexpr float kColumnWidth = 250;  // the tabs and the room around them
constexpr float kGap = 10;

void Place(RectTransform* rect, Vec2 anchor, Vec2 at, Vec2 size) {
    if (!rect) return;
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
}

void PlaceTab(RectTransform* tab, Vec2 anchor, Vec2 at, Vec2 size) {
    Place(tab, anchor, at, size);
    if (!tab) return;
    // The caption is resized with its tab, since the two arrangements use different tab widths.
    if (Transform* caption = tab->transform().Find("Text"))
        if (auto* rect = caption->gameObject().GetComponent<RectTransform>()) rect->sizeDelta = size;
}

}  // namespace

void ShopLayout::Update() {
    RectTransform* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;
    RectFrame frame = own->Frame();
    // A frame without a usable unit would mean dividing by zero below; the next Update tries
    // again.
    if (frame.unit.x <= 0 || frame.unit.y <= 0) return;
    float width = frame.rect.width() / frame.unit.x, height = frame.rect.height() / frame.unit.y;
    int wanted = height < kRowLayoutHeight ? 1 : 0;
    if (wanted == arranged_ && width == width_ && height == height_) return;
    arranged_ = wanted;
    width_ = width;
    height_ = height;
    if (wanted == 0) return Row(width);
    Column(width, height);
}

void ShopLayout::Row(float width) {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // Tabs 0, 1 and 2 land at x = -300, 0 and 300 around the centre.
        float x = (static_cast<float>(i) - 1) * 300;
        PlaceTab(tabs[i].Get(), {0.5f, 1}, {x, -160}, kRowTab);
        Place(openMarks[i].Get(), {0.5f, 1}, {x, -166}, kRowTab + Vec2{16, 24});  // runs down towards the page
    }
    // Narrower screens than 16:9 get the page a little smaller, whole.
    if (RectTransform* area = pages.Get()) {
        // A page 1200 wide in a width of 1000 is scaled by 980 / 1200, about 0.82; the cap at 1
        // means it is never enlarged.
        float scale = std::min(1.0f, (width - 2 * kGap) / pageSize.x);
        Place(area, {0.5f, 0}, {0, 268}, pageSize);
        area->SetScale({scale, scale});
    }
}

void ShopLayout::Column(float width, float height) {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // The tabs sit below the title at y = -170, -266 and -362.
        Vec2 at{kColumnWidth / 2, -kTitleHeight - 50 - 96 * static_cast<float>(i)};
        PlaceTab(tabs[i].Get(), {0, 1}, at, kColumnTab);
        Place(openMarks[i].Get(), {0, 1}, at + Vec2{8, 0}, kColumnTab + Vec2{28, 12});  // runs out towards the page
    }
    RectTransform* area = pages.Get();
    if (!area) return;
    float room = width - kColumnWidth - kGap;
    // The tightest of full size, free width and free height decides, so the page fits both ways.
    float scale = std::min({1.0f, room / pageSize.x, (height - kTitleHeight - kGap) / pageSize.y});
    // Centres the page in the room beside the tabs; half the scaled height puts the top edge of a
    // centre-pivoted page right under the title.
    Place(area, {0, 1}, {kColumnWidth + room / 2, -kTitleHeight - pageSize.y * scale / 2}, pageSize);
    area->SetScale({scale, scale});
}

}  // namespace holdout
