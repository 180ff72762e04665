/*
 * Registers the sprite component with the template system, filling its public fields from the
 * template's members, and keeps it in the list of enabled sprites while it is active.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/ColorField.h"
#include "platform/render/EnabledList.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"

namespace holdout {
namespace {

// {"type": "SpriteRenderer", "sprite": "enemies/1enemy", "size": [1, 1], "color": "#FFFFFF",
//  "sortingOrder": 5, "depth": 0, "flipX": false, "flipY": false, "visible": true}
const ComponentRegistration<SpriteRenderer> spriteRendererRegistration("SpriteRenderer", [](SpriteRenderer& s, FieldReader& f) {
    f.Read("sprite", s.sprite);
    f.Read("size", s.size);
    ReadColor(f, "color", s.color);
    f.Read("sortingOrder", s.sortingOrder);
    f.Read("depth", s.depth);
    f.Read("flipX", s.flipX);
    f.Read("flipY", s.flipY);
    f.Read("visible", s.visible);
});

}  // namespace

// Enabling appends to the list, so a sprite switched off and on again moves behind its peers and
// draws last among equal order and depth.
void SpriteRenderer::OnEnable() { EnabledList<SpriteRenderer>::Add(this); }
void SpriteRenderer::OnDisable() { EnabledList<SpriteRenderer>::Remove(this); }

}  // namespace holdout
