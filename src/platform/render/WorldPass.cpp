#include "platform/render/WorldPass.h"

#include <algorithm>
#include <cmath>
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

// No two draws have the same key (the sequences differ), so any sort gives the one order.
bool DrawsBefore(const WorldDraw& a, const WorldDraw& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
}

void DrawSprite(Renderer& r, const Camera& cam, const SpriteRenderer& s) {
    const Transform& t = s.transform();
    Vec2 scale = t.lossyScale();
    Vec2 half{s.size.x * std::abs(scale.x) * cam.pixelsPerUnit() / 2, s.size.y * std::abs(scale.y) * cam.pixelsPerUnit() / 2};
    Vec2 centre = cam.WorldToScreenPoint(t.position());
    r.DrawSprite({s.sprite, {centre - half, centre + half}, t.rotation(), s.flipX != (scale.x < 0),
                  s.flipY != (scale.y < 0), s.color});
}

void DrawParticles(Renderer& r, const Camera& cam, const ParticleSystem& ps) {
    for (const Particle& p : ps.particles()) {
        float t = p.age / p.lifetime;
        float half = (ps.startSize + (ps.endSize - ps.startSize) * t) * cam.pixelsPerUnit() / 2;
        Vec2 centre = cam.WorldToScreenPoint(p.position);
        r.DrawSprite({ps.sprite, {centre - Vec2{half, half}, centre + Vec2{half, half}}, p.rotation, false, false,
                      Color::Lerp(ps.startColor, ps.endColor, t)});
    }
}

void DrawWorldText(Renderer& r, const Camera& cam, const TextRenderer& t) {
    Vec2 scale = t.transform().lossyScale();
    TextStyle style{"", t.size * std::abs(scale.y) * cam.pixelsPerUnit(), t.color, t.bold};
    Vec2 centre = cam.WorldToScreenPoint(t.transform().position());
    Vec2 half{r.TextWidth(t.text, style) / 2, r.LineHeight(style) / 2};
    r.DrawText(t.text, style, {centre.x - half.x, centre.y + half.y});
}

// A depth that is not a number sorts as 0: the sort needs an order without holes.
float SortDepth(float depth) { return std::isnan(depth) ? 0 : depth; }

}  // namespace

void WorldPass::Collect() {
    draws_.clear();
    std::size_t seq = 0;
    for (const SpriteRenderer* s : EnabledList<SpriteRenderer>::All())
        if (s->visible && !s->sprite.empty())
            draws_.push_back({s->sortingOrder, SortDepth(s->depth), seq++, s, nullptr, nullptr});
    for (const ParticleSystem* p : EnabledList<ParticleSystem>::All())
        if (!p->particles().empty()) draws_.push_back({p->sortingOrder, 0, seq++, nullptr, p, nullptr});
    for (const TextRenderer* t : EnabledList<TextRenderer>::All())
        if (!t->text.empty()) draws_.push_back({t->sortingOrder, SortDepth(t->depth), seq++, nullptr, nullptr, t});
    std::sort(draws_.begin(), draws_.end(), DrawsBefore);
}

void WorldPass::Draw(Renderer& renderer) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    Collect();
    for (const WorldDraw& d : draws_) {
        if (d.sprite) {
            DrawSprite(renderer, *camera, *d.sprite);
        } else if (d.particles) {
            DrawParticles(renderer, *camera, *d.particles);
        } else {
            DrawWorldText(renderer, *camera, *d.text);
        }
    }
}

}  // namespace holdout
