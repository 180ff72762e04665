/*
 * Keeps one list of every enabled world item and paints it through the main camera. Draw runs
 * Update first, and Update works in a fixed order: Follow drops and adds entries for each kind,
 * RefreshKeys reads the current order and depth through the stored pointers, and a sort runs if
 * neighbours disagree. Entries hold plain pointers that the list does not own, so removed items
 * must leave it before RefreshKeys or Draw looks at them. The counters kept per kind let a frame
 * without changes skip the following step.
 */
#include "platform/render/WorldPass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/EnabledList.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

namespace holdout {
namespace {

using WorldDraw = WorldPass::WorldDraw;
using DrawKind = WorldPass::DrawKind;

constexpr int kStampBits = 56;
// The low 56 bits of a sequence hold the stamp and the bits above hold the kind. A text (kind 2)
// thus has a larger sequence than any particle system (kind 1), whatever their stamps.
constexpr std::uint64_t kStampMask = (std::uint64_t{1} << kStampBits) - 1;
// Above this many items out of place (a scene's first frame) a full sort is quicker than inserting.
constexpr std::size_t kInsertAtMost = 32;

// No two draws have the same key (the sequences differ), so any sort gives the one order.
bool DrawsBefore(const WorldDraw& a, const WorldDraw& b) {
    // A lower order is drawn first and so ends up underneath.
    if (a.order != b.order) return a.order < b.order;
    // Within one order the larger depth is drawn first: depth 5 lies behind depth 2.
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
}

std::uint64_t StampOf(const WorldDraw& d) { return d.sequence & kStampMask; }

void DrawSprite(Renderer& r, const CameraView& cam, const SpriteRenderer& s) {
    const Transform& t = s.transform();
    Vec2 scale = t.lossyScale();
    // The size uses the scale without its sign, since the corners must stay min and max; the sign
    // becomes a flip below.
    Vec2 half{s.size.x * std::abs(scale.x) * cam.pixelsPerUnit / 2, s.size.y * std::abs(scale.y) * cam.pixelsPerUnit / 2};
    Vec2 centre = cam.ToScreen(t.position());
    // A negative scale and a set flip cancel out: flipX with scale.x = -1 draws the sprite
    // unmirrored.
    r.DrawSprite({s.sprite, {centre - half, centre + half}, t.rotation(), s.flipX != (scale.x < 0),
                  s.flipY != (scale.y < 0), s.color});
}

void DrawParticles(Renderer& r, const CameraView& cam, const ParticleSystem& ps) {
    for (const Particle& p : ps.particles()) {
        // Runs from 0 at birth to 1 at the end of the lifetime. With startSize 2, endSize 0, age 1
        // and lifetime 4, t is 0.25 and the size 1.5 units.
        float t = p.age / p.lifetime;
        float half = (ps.startSize + (ps.endSize - ps.startSize) * t) * cam.pixelsPerUnit / 2;
        Vec2 centre = cam.ToScreen(p.position);
        r.DrawSprite({ps.sprite, {centre - Vec2{half, half}, centre + Vec2{half, half}}, p.rotation, false, false,
                      Color::Lerp(ps.startColor, ps.endColor, t)});
    }
}

void DrawWorldText(Renderer& r, const CameraView& cam, const TextRenderer& t) {
    Vec2 scale = t.transform().lossyScale();
    // Only the vertical scale affects the letter size, so a horizontal stretch does not widen the
    // text.
    TextStyle style{"", t.size * std::abs(scale.y) * cam.pixelsPerUnit, t.color, t.bold};
    Vec2 centre = cam.ToScreen(t.transform().position());
    Vec2 half{r.TextWidth(t.text, style) / 2, r.LineHeight(style) / 2};
    r.DrawText(t.text, style, {centre.x - half.x, centre.y + half.y});
}

// A depth that is not a number sorts as 0: the sort needs an order without holes.
float SortDepth(float depth) { return std::isnan(depth) ? 0 : depth; }

template <class T>
void InsertionSort(std::vector<T>& v, bool (*before)(const T&, const T&)) {
    for (std::size_t i = 1; i < v.size(); ++i) {
        // An item that already follows its left neighbour costs one comparison, which makes a
        // nearly sorted list cheap.
        if (!before(v[i], v[i - 1])) continue;
        T moving = v[i];
        std::size_t j = i;
        // Shifts larger items one place right until the gap is where the saved item belongs.
        for (; j > 0 && before(moving, v[j - 1]); --j) v[j] = v[j - 1];
        v[j] = moving;
    }
}

}  // namespace

// Drops the items of this kind that were disabled and adds those enabled since the last frame,
// at the end: the sort puts them in place.
template <class T>
void WorldPass::Follow(DrawKind kind) {
    const auto k = static_cast<std::size_t>(kind);
    if (EnabledList<T>::Changes() == seenChanges_[k]) return;
    seenChanges_[k] = EnabledList<T>::Changes();
    // Old entries go first; the stamps added below are newer than any seen before, so the two
    // steps don't touch the same entry.
    DropRemoved<T>(kind);
    const std::vector<T*>& items = EnabledList<T>::All();
    const std::vector<std::uint64_t>& stamps = EnabledList<T>::Stamps();
    // Walks back from the newest stamp, relying on stamps rising along the list. With lastStamp_ 7
    // and stamps 3, 7, 9, 12, first becomes 2 and the items stamped 9 and 12 are added.
    std::size_t first = stamps.size();
    while (first > 0 && stamps[first - 1] > lastStamp_[k]) --first;
    // Order and depth are placeholders here; RefreshKeys fills them in before anything is sorted.
    for (std::size_t i = first; i < stamps.size(); ++i)
        draws_.push_back({0, 0, (static_cast<std::uint64_t>(kind) << kStampBits) | stamps[i], items[i], kind});
    // The maximum keeps the mark from falling back when the newest items have been removed.
    if (!stamps.empty()) lastStamp_[k] = std::max(lastStamp_[k], stamps.back());
}

template <class T>
void WorldPass::DropRemoved(DrawKind kind) {
    const auto k = static_cast<std::size_t>(kind);
    const std::uint64_t removals = EnabledList<T>::Removals();
    if (removals == seenRemovals_[k]) return;
    // Must be asked with the old count, before the next line overwrites it.
    std::optional<std::span<const std::uint64_t>> removed = EnabledList<T>::RemovedSince(seenRemovals_[k]);
    seenRemovals_[k] = removals;
    if (!removed) {  // too many to list: ask the enabled list about each of ours
        std::erase_if(draws_, [&](const WorldDraw& d) { return d.kind == kind && !EnabledList<T>::Holds(StampOf(d)); });
        return;
    }
    // Kind is tested as well as stamp, because StampOf strips the kind bits and another kind's
    // entry could carry the same stamp.
    std::erase_if(draws_, [&](const WorldDraw& d) {
        return d.kind == kind && std::find(removed->begin(), removed->end(), StampOf(d)) != removed->end();
    });
}

// Order and depth are plain fields the game sets at any time: each frame reads them again.
std::size_t WorldPass::RefreshKeys() {
    std::size_t outOfPlace = 0;
    for (std::size_t i = 0; i < draws_.size(); ++i) {
        WorldDraw& d = draws_[i];
        switch (d.kind) {
        case DrawKind::Sprite: {
            const auto* s = static_cast<const SpriteRenderer*>(d.item);
            d.order = s->sortingOrder;
            d.depth = SortDepth(s->depth);
            break;
        }
        case DrawKind::Particles:
            d.order = static_cast<const ParticleSystem*>(d.item)->sortingOrder;
            // Particle systems take part at depth 0, so within one order they cover sprites of
            // positive depth.
            d.depth = 0;
            break;
        case DrawKind::Text: {
            const auto* t = static_cast<const TextRenderer*>(d.item);
            d.order = t->sortingOrder;
            d.depth = SortDepth(t->depth);
            break;
        }
        }
        // The left neighbour already has its fresh keys, so this counts the steps down in the
        // list. Zero proves the whole list sorted, but one step can still mean a long move: orders
        // 1, 2, 3, 0 count as 1.
        if (i > 0 && DrawsBefore(d, draws_[i - 1])) ++outOfPlace;
    }
    return outOfPlace;
}

void WorldPass::Update() {
    Follow<SpriteRenderer>(DrawKind::Sprite);
    Follow<ParticleSystem>(DrawKind::Particles);
    Follow<TextRenderer>(DrawKind::Text);
    const std::size_t outOfPlace = RefreshKeys();
    if (outOfPlace == 0) return;
    ++sorts_;
    if (outOfPlace > kInsertAtMost) {
        std::sort(draws_.begin(), draws_.end(), DrawsBefore);
    } else {
        InsertionSort(draws_, DrawsBefore);
    }
}

void WorldPass::Draw(Renderer& renderer) {
    const Camera* camera = Camera::main();
    // Without a camera the list is left as it is; the next frame that has one catches up on all
    // changes since then.
    if (!camera) return;
    Update();
    const CameraView view = camera->view();
    for (const WorldDraw& d : draws_) {
        switch (d.kind) {
        case DrawKind::Sprite: {
            const auto& s = *static_cast<const SpriteRenderer*>(d.item);
            // Hidden sprites keep their place in the list and are only skipped here, so showing
            // one again needs no new entry.
            if (s.visible && !s.sprite.empty()) DrawSprite(renderer, view, s);
            break;
        }
        case DrawKind::Particles:
            DrawParticles(renderer, view, *static_cast<const ParticleSystem*>(d.item));
            break;
        case DrawKind::Text: {
            const auto& t = *static_cast<const TextRenderer*>(d.item);
            if (!t.text.empty()) DrawWorldText(renderer, view, t);
            break;
        }
        }
    }
}

}  // namespace holdout
