/*
 * Draws text from a layout that is kept between frames. Layout rebuilds the pieces only when
 * LayoutKey no longer matches, then puts the current colour into those that no tag coloured. Piece
 * positions are relative to the rectangle, so Draw only adds its corner. The caret and the
 * selection are measured from the first piece.
 */
#include "platform/ui/Label.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/ui/TextFit.h"

namespace holdout {
namespace {

// The layout gives the pieces in the label's own colour this one, which no tag can name (its
// alpha is below zero); drawing puts the current colour in its place.
constexpr Color kOwnColour{0, 0, 0, -1};

// The byte offset of the `chars`-th character.
std::size_t ByteOffset(const std::string& s, int chars) {
    std::size_t i = 0;
    for (int n = 0; i < s.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted. In "é1", character
        // 1 starts at byte 2; a position past the end gives the string's length.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (n++ == chars) return i;
    }
    return s.size();
}

}  // namespace

// The larger size is used whole or not at all: 32 at scale 1.5 gives 48 if it fits, else 32. With
// a caret the size stays fontSize, which is what DrawCaret measures with.
float Label::DrawnSize(const RectFrame& frame, Renderer& metrics) const {
    if (textScale == 1 || caret) return fontSize;
    float larger = fontSize * textScale;
    return TextFitsAt(*this, larger, frame, metrics) ? larger : fontSize;
}

// Reads laidOutFor_ unchecked, so the caller must know it is set.
bool Label::LayoutHolds(const RectFrame& frame, const Renderer& metrics) const {
    const LayoutKey& k = *laidOutFor_;
    return k.text == text && k.font == font && k.fontSize == fontSize && k.textScale == textScale &&
           k.alignment == alignment && k.wrap == (wrap && !caret) && k.richText == richText &&
           k.lineSpacing == lineSpacing && k.boxSize == frame.rect.size() && k.pixelsPerUnit == frame.unit.y &&
           k.metrics == &metrics;
}

const std::vector<PlacedText>& Label::Layout(Renderer& renderer, const RectFrame& frame) {
    if (!laidOutFor_ || !LayoutHolds(frame, renderer)) {
        LayoutKey key{text,        font,         fontSize,          textScale, alignment, wrap && !caret, richText,
                      lineSpacing, frame.rect.size(), frame.unit.y, &renderer};
        float size = DrawnSize(frame, renderer);
        std::vector<TextRun> runs = richText ? ParseRichText(text, kOwnColour, size)
                                             : std::vector<TextRun>{{text, kOwnColour, size}};
        TextLayoutOptions options{alignment, key.wrap, lineSpacing, frame.unit.y, font};
        laidOut_ = LayoutText(runs, Rect{{0, 0}, key.boxSize}, options, renderer);
        inOwnColour_.clear();
        // Remembered now because the loop below overwrites the marker colour, after which a piece
        // no longer tells whose colour it has.
        for (const PlacedText& p : laidOut_) inOwnColour_.push_back(p.style.color == kOwnColour);
        laidOutFor_ = std::move(key);
    }
    Color own = drawColor();
    for (std::size_t i = 0; i < laidOut_.size(); ++i)
        if (inOwnColour_[i]) laidOut_[i].style.color = own;
    return laidOut_;
}

void Label::Draw(Renderer& renderer, const RectFrame& frame) {
    const std::vector<PlacedText>& placed = Layout(renderer, frame);
    // Comes before the text so that the selection lies behind the letters.
    if (caret) DrawCaret(renderer, frame, placed.empty() ? nullptr : &placed.front());
    for (const PlacedText& p : placed) renderer.DrawText(p.text, p.style, p.topLeft + frame.rect.min);
}

void Label::DrawCaret(Renderer& renderer, const RectFrame& frame, const PlacedText* line) {
    TextStyle style{font, fontSize * frame.unit.y, caretColor};
    float height = renderer.LineHeight(style);
    // For empty text the remainder 0, 1 or 2 puts the caret at the left edge, the middle or the
    // right edge.
    float left = frame.rect.min.x + (frame.rect.width() * (static_cast<int>(alignment) % 3) * 0.5f);
    float top = frame.rect.centre().y + height / 2;
    if (line) {
        left = line->topLeft.x + frame.rect.min.x;
        top = line->topLeft.y + frame.rect.min.y;
    }
    auto xAt = [&](int chars) {
        return line ? left + renderer.TextWidth(line->text.substr(0, ByteOffset(line->text, chars)), style) : left;
    };
    float a = xAt(std::min(caret->caret, caret->anchor));
    float b = xAt(std::max(caret->caret, caret->anchor));
    if (b > a) renderer.FillRect({{a, top - height}, {b, top}}, selectionColor);
    if (!caret->caretVisible) return;
    float x = xAt(caret->caret);
    // Two canvas units wide, but at least two pixels: at 0.5 pixels per unit it is still 2.
    float w = std::max(2.0f, frame.unit.x * 2);
    renderer.FillRect({{x, top - height}, {x + w, top}}, caretColor);
}

}  // namespace holdout
