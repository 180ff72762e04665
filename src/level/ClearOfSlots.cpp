/*
 * Places HUD parts by trial: a part is moved to a candidate spot, the pixels it then covers are
 * measured, and that rectangle is tested against the screen edges, the rectangles already taken
 * and a circle around each slot. Update starts a full placement when the screen or camera size
 * differs from the remembered one. PlaceAll walks the parts in order with one growing list of
 * taken rectangles, so earlier parts have first claim. Looking ahead moves later parts as well,
 * which does not last, since each is placed anew in its own turn.
 */
#include "level/ClearOfSlots.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycaster.h"

namespace holdout {
namespace {

Rect Union(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)}, {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// What the part and everything shown on it (the tower buttons, the lightning's price tag) cover,
// in pixels; none for a bare point.
std::optional<Rect> Covered(const Transform& part) {
    std::optional<Rect> area;
    // An empty rectangle is left out, so a bare anchor point does not stretch the union towards
    // itself.
    if (const auto* rect = part.gameObject().GetComponent<RectTransform>(); rect && !rect->ScreenRect().Empty()) area = rect->ScreenRect();
    for (const Transform* child : part.children()) {
        if (!child->gameObject().activeSelf()) continue;
        if (std::optional<Rect> inner = Covered(*child)) area = area ? Union(*area, *inner) : *inner;
    }
    return area;
}

Rect Footprint(const RectTransform& part) { return Covered(part.transform()).value_or(part.ScreenRect()); }

// Measures from the centre to the nearest point of the rectangle. With x 100 to 200, y 0 to 50,
// centre (230, 90) and radius 50, dx is 30 and dy 40: 2500 is not below 2500, so merely touching
// the circle does not count as covering it.
bool CoversCircle(const Rect& area, Vec2 centre, float radius) {
    float dx = std::max({area.min.x - centre.x, 0.0f, centre.x - area.max.x});
    float dy = std::max({area.min.y - centre.y, 0.0f, centre.y - area.max.y});
    return dx * dx + dy * dy < radius * radius;
}

void MoveTo(RectTransform& part, const ClearOfSlots::Spot& spot) {
    part.anchorMin = part.anchorMax = spot.anchor;
    part.anchoredPosition = spot.offset;
}

}  // namespace

// A remembered width of 0 matches no real screen, so the next Update places everything again.
void ClearOfSlots::OnEnable() { width_ = 0; }

void ClearOfSlots::Update() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    if (Screen::width() == width_ && Screen::height() == height_ && camera->orthographicSize() == cameraSize_) return;
    width_ = Screen::width();
    height_ = Screen::height();
    cameraSize_ = camera->orthographicSize();
    PlaceAll();
}

void ClearOfSlots::PlaceAll() {
    std::vector<Rect> taken;
    for (const Ref<RectTransform>& still : fixed)
        if (const RectTransform* rect = still.Get()) taken.push_back(rect->ScreenRect());
    for (std::size_t p = 0; p < parts.size(); ++p) {
        Part& part = parts[p];
        RectTransform* rect = part.rect.Get();
        if (!rect || part.spots.empty()) continue;
        float whole = slotRadius * Camera::main()->pixelsPerUnit();
        // Capped at the whole radius, so the fallback test is never stricter than the first one.
        float finger = std::min(whole, kMinTouchUnits / 2 * rect->ParentFrame().unit.y);
        // One piece without a rectangle or spots makes the part count as undivided. PlacePieces
        // depends on this: it takes each piece's first spot and subtracts 1 from its unsigned spot
        // count.
        bool piecesReady = !part.pieces.empty() && std::ranges::all_of(part.pieces, [](const Part& piece) { return piece.rect && !piece.spots.empty(); });
        if (!piecesReady) {
            Place(part, taken, whole, finger);
            continue;
        }
        // Whole with the parts after it clear, else in pieces so; else whole, else in pieces, by itself.
        auto standWhole = [&](bool withLater) {
            // An earlier PlacePieces attempt may have left the pieces elsewhere, so they go back
            // before the whole is measured.
            for (Part& piece : part.pieces) MoveTo(*piece.rect.Get(), piece.spots.front());
            bool placed = std::ranges::any_of(part.spots, [&](const Spot& spot) {
                MoveTo(*rect, spot);
                std::vector<Rect> with = taken;
                with.push_back(Footprint(*rect));
                return Clear(with.back(), taken, whole) && (!withLater || LaterClear(p + 1, with, whole));
            });
            if (placed) taken.push_back(Footprint(*rect));
            return placed;
        };
        if (!standWhole(true) && !PlacePieces(part, p + 1, taken, whole, finger, true) && !standWhole(false))
            PlacePieces(part, p + 1, taken, whole, finger, false);
    }
}

// On false, `taken` is unchanged but the pieces stay where the last trial put them; the caller's
// next attempt moves them again.
bool ClearOfSlots::PlacePieces(Part& part, std::size_t later, std::vector<Rect>& taken, float whole, float finger, bool withLater) {
    MoveTo(*part.rect.Get(), part.spots.front());
    using Choice = std::vector<std::size_t>;  // a spot for each piece
    std::optional<Choice> best, laterNear, clear, reachable;
    std::size_t most = 0;
    for (const Part& piece : part.pieces) most += piece.spots.size() - 1;
    Choice at(part.pieces.size());
    // Totals rise from 0, so the first choice recorded in each category is also one with the
    // fewest moves. The search ends early only for `best`; the others are fallbacks.
    for (std::size_t total = 0; total <= most && !best; ++total) {
        EachChoice(part, at, 0, total, [&] {
            std::vector<Rect> with = taken;
            if (!PiecesClear(part, at, with, whole)) {
                // A fresh copy, because the failed check may already have added some pieces to
                // `with`.
                std::vector<Rect> near = taken;
                if (!reachable && PiecesClear(part, at, near, finger)) reachable = at;
                return false;
            }
            if (!clear) clear = at;
            if (!laterNear && LaterClear(later, with, finger)) laterNear = at;
            if (LaterClear(later, with, whole)) best = at;
            return best.has_value();
        });
    }
    if (withLater && !best) return false;
    Choice chosen = best ? *best : laterNear ? *laterNear : clear ? *clear : reachable ? *reachable : Choice(part.pieces.size());
    for (std::size_t k = 0; k < part.pieces.size(); ++k) {
        RectTransform& piece = *part.pieces[k].rect.Get();
        MoveTo(piece, part.pieces[k].spots[chosen[k]]);
        taken.push_back(Footprint(piece));
    }
    return true;
}

// With two pieces of three spots each, total 2 visits (0,2), (1,1), (2,0), and total 3 only (1,2),
// (2,1). Among equal totals, the choice that moves the first piece least comes first.
bool ClearOfSlots::EachChoice(const Part& part, std::vector<std::size_t>& at, std::size_t k, std::size_t total,
                              const std::function<bool()>& visit) const {
    std::size_t last = part.pieces[k].spots.size() - 1;
    if (k + 1 == at.size()) {
        if (total > last) return false;
        at[k] = total;
        return visit();
    }
    for (std::size_t i = 0; i <= std::min(total, last); ++i) {
        at[k] = i;
        if (EachChoice(part, at, k + 1, total - i, visit)) return true;
    }
    return false;
}

bool ClearOfSlots::PiecesClear(const Part& part, const std::vector<std::size_t>& at, std::vector<Rect>& taken, float reach) const {
    for (std::size_t k = 0; k < part.pieces.size(); ++k) {
        RectTransform& piece = *part.pieces[k].rect.Get();
        MoveTo(piece, part.pieces[k].spots[at[k]]);
        Rect area = Footprint(piece);
        if (!Clear(area, taken, reach)) return false;
        // The last entry is the piece before this one, pushed in the previous round.
        if (k > 0 && area.min.x < taken.back().max.x) return false;  // the pieces keep their order
        taken.push_back(area);
    }
    return true;
}

// Greedy: each later part takes its first clear spot and is not reconsidered. `taken` is a copy,
// so trial footprints never reach the caller.
bool ClearOfSlots::LaterClear(std::size_t later, std::vector<Rect> taken, float reach) {
    for (std::size_t p = later; p < parts.size(); ++p) {
        if (!parts[p].rect || parts[p].spots.empty()) continue;
        if (!PlaceClear(parts[p], taken, reach)) return false;
        taken.push_back(Footprint(*parts[p].rect.Get()));
    }
    return true;
}

bool ClearOfSlots::PlaceClear(Part& part, const std::vector<Rect>& taken, float reach) const {
    RectTransform& rect = *part.rect.Get();
    return std::ranges::any_of(part.spots, [&](const Spot& spot) {
        MoveTo(rect, spot);
        return Clear(Footprint(rect), taken, reach);
    });
}

void ClearOfSlots::Place(Part& part, std::vector<Rect>& taken, float whole, float finger) const {
    RectTransform& rect = *part.rect.Get();
    // A successful search leaves the part on the spot it found; only when both fail must it be
    // moved back to its first.
    if (!PlaceClear(part, taken, whole) && !PlaceClear(part, taken, finger)) MoveTo(rect, part.spots.front());
    taken.push_back(Footprint(rect));
}

// `reach`: pixels around each slot's middle that must stay free.
bool ClearOfSlots::Clear(const Rect& area, const std::vector<Rect>& taken, float reach) const {
    if (area.min.x < 0 || area.min.y < 0 || area.max.x > static_cast<float>(width_) || area.max.y > static_cast<float>(height_)) return false;
    if (std::ranges::any_of(taken, [&](const Rect& r) { return !area.Intersect(r).Empty(); })) return false;
    const Camera* camera = Camera::main();
    return std::ranges::none_of(slots, [&](const ObjectRef& slot) {
        // A slot whose marker is gone blocks nothing.
        const GameObject* marker = slot.Get();
        return marker && CoversCircle(area, camera->WorldToScreenPoint(marker->transform().position()), reach);
    });
}

}  // namespace holdout
