/*
 * Lays the text out with LayoutText and compares each placed piece with the box; the first one
 * outside settles the answer. TextFits only supplies the drawn size and the frame and leaves the
 * check to TextFitsAt.
 */
#include "platform/ui/TextFit.h"

#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"

namespace holdout {
namespace {

constexpr float kSlack = 1;  // pixels of rounding
// A line's height includes the gap under it; the glyphs may reach into that much of it.
constexpr float kLineGap = 0.2f;

}  // namespace

bool TextFits(const Label& label, Renderer& metrics) {
    const RectTransform* rect = label.gameObject().GetComponent<RectTransform>();
    if (!rect) return true;
    RectFrame frame = rect->Frame();
    return TextFitsAt(label, label.DrawnSize(frame, metrics), frame, metrics);
}

bool TextFitsAt(const Label& label, float fontSize, const RectFrame& frame, Renderer& metrics) {
    if (label.text.empty() || frame.rect.Empty()) return true;  // empty or folded away (scale 0): nothing is shown
    // Without rich text the whole string is one run, so markup in it is measured as plain
    // characters.
    std::vector<TextRun> runs = label.richText ? ParseRichText(label.text, label.color, fontSize)
                                               : std::vector<TextRun>{{label.text, label.color, fontSize}};
    // fontSize is in canvas units; frame.unit.y turns it into pixels, so piece.style.size below is
    // in pixels.
    TextLayoutOptions options{label.alignment, label.wrap, label.lineSpacing, frame.unit.y, label.font};
    const Rect& box = frame.rect;
    for (const PlacedText& piece : LayoutText(runs, box, options, metrics)) {
        float bottom = piece.topLeft.y - metrics.LineHeight(piece.style) * label.lineSpacing;
        if (piece.topLeft.x < box.min.x - kSlack || piece.topLeft.x + piece.width > box.max.x + kSlack) return false;
        // At a size of 40 pixels a line may stick out 1 + 0.2 * 40 = 9 pixels above or below.
        float gap = kSlack + kLineGap * piece.style.size;
        if (piece.topLeft.y > box.max.y + gap || bottom < box.min.y - gap) return false;
    }
    return true;
}

}  // namespace holdout
