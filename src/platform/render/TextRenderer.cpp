/*
 * Registers the world text component for templates, filling its public fields from the members
 * read, and lists it among the enabled texts while it is active.
 */
#include "platform/render/TextRenderer.h"

#include "platform/render/ColorField.h"
#include "platform/render/EnabledList.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"

namespace holdout {
namespace {

// {"type": "TextRenderer", "text": "+10", "size": 0.4, "color": "#FFD700", "bold": true, "sortingOrder": 18}
const ComponentRegistration<TextRenderer> textRendererRegistration("TextRenderer", [](TextRenderer& t, FieldReader& f) {
    f.Read("text", t.text);
    f.Read("size", t.size);
    ReadColor(f, "color", t.color);
    f.Read("bold", t.bold);
    f.Read("sortingOrder", t.sortingOrder);
    // Text accepts `depth` as sprites do, to settle equal sorting orders.
    f.Read("depth", t.depth);
});

}  // namespace

void TextRenderer::OnEnable() { EnabledList<TextRenderer>::Add(this); }
// Removal keeps the order of the remaining texts.
void TextRenderer::OnDisable() { EnabledList<TextRenderer>::Remove(this); }

}  // namespace holdout
