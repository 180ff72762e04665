#include "platform/ui/Label.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/ui/TextFit.h"

namespace holdout {
namespace {

// The byte offset of the `chars`-th character.
std::size_t ByteOffset(const std::string& s, int chars) {
    std::size_t i = 0;
    for (int n = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (n++ == chars) return i;
    }
    return s.size();
}

}  // namespace

float Label::DrawnSize(const RectFrame& frame, Renderer& metrics) const {
    if (textScale == 1 || caret) return fontSize;
    float larger = fontSize * textScale;
    return TextFitsAt(*this, larger, frame, metrics) ? larger : fontSize;
}

void Label::Draw(Renderer& renderer, const RectFrame& frame) {
    float size = DrawnSize(frame, renderer);
    std::vector<TextRun> runs = richText ? ParseRichText(text, drawColor(), size)
                                         : std::vector<TextRun>{{text, drawColor(), size}};
    TextLayoutOptions options{alignment, wrap && !caret, lineSpacing, frame.unit.y, font};
    std::vector<PlacedText> placed = LayoutText(runs, frame.rect, options, renderer);
    if (caret) DrawCaret(renderer, frame, placed.empty() ? nullptr : &placed.front());
    for (const PlacedText& p : placed) renderer.DrawText(p.text, p.style, p.topLeft);
}

void Label::DrawCaret(Renderer& renderer, const RectFrame& frame, const PlacedText* line) {
    TextStyle style{font, fontSize * frame.unit.y, caretColor};
    float height = renderer.LineHeight(style);
    float left = frame.rect.min.x + (frame.rect.width() * (static_cast<int>(alignment) % 3) * 0.5f);
    float top = frame.rect.centre().y + height / 2;
    if (line) {
        left = line->topLeft.x;
        top = line->topLeft.y;
    }
    auto xAt = [&](int chars) {
        return line ? left + renderer.TextWidth(line->text.substr(0, ByteOffset(line->text, chars)), style) : left;
    };
    float a = xAt(std::min(caret->caret, caret->anchor));
    float b = xAt(std::max(caret->caret, caret->anchor));
    if (b > a) renderer.FillRect({{a, top - height}, {b, top}}, selectionColor);
    if (!caret->caretVisible) return;
    float x = xAt(caret->caret);
    float w = std::max(2.0f, frame.unit.x * 2);
    renderer.FillRect({{x, top - height}, {x + w, top}}, caretColor);
}

}  // namespace holdout
