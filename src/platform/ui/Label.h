#pragma once
// Text in a rectangle: font, size, colour, alignment and wrapping, with the rich-text tags
// <color=…> and <size=…>. The text is kept exactly as given; only drawing reads the tags. The
// laid-out lines are kept from frame to frame until the text, the font, the size, the rectangle's
// size or a layout setting changes: a label that moves is shifted, one that changes its colour
// is recoloured, neither is laid out again.

#include <optional>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace holdout {

// Where an input field's caret and selection sit, in characters of the shown text.
struct CaretMark {
    int caret = 0;
    int anchor = 0;  // the other end of the selection; equal to `caret` when nothing is selected
    bool caretVisible = true;
};

class Label final : public Graphic {
public:
    Label() { raycastTarget = false; }
    explicit Label(std::string initial, float size = 32) : Label() {
        text = std::move(initial);
        fontSize = size;
    }

    void Draw(Renderer& renderer, const RectFrame& frame) override;
    // The size the text is drawn at in `frame`: fontSize times textScale where the text fits
    // its rectangle that large, else fontSize.
    float DrawnSize(const RectFrame& frame, Renderer& metrics) const;

    // Every label's text is drawn this much larger where it fits (the larger-text setting).
    static inline float textScale = 1;

    std::string text;
    std::string font;      // fontconfig family; empty is the game's default
    float fontSize = 32;   // canvas units
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    // Drawn by single-line plain labels only (the text of an input field).
    std::optional<CaretMark> caret;
    Color caretColor = Color::Rgb(40, 40, 48);
    Color selectionColor = Color::Rgb(120, 170, 255, 140);

private:
    // What the kept layout was made from.
    struct LayoutKey {
        std::string text;
        std::string font;
        float fontSize = 0;
        float textScale = 1;
        TextAlign alignment = TextAlign::MiddleCenter;
        bool wrap = false;
        bool richText = false;
        float lineSpacing = 0;
        Vec2 boxSize;
        float pixelsPerUnit = 0;
        const Renderer* metrics = nullptr;
    };
    bool LayoutHolds(const RectFrame& frame, const Renderer& metrics) const;
    // The pieces of the text in this frame's colour, their corners relative to the rectangle's
    // bottom-left corner.
    const std::vector<PlacedText>& Layout(Renderer& renderer, const RectFrame& frame);
    void DrawCaret(Renderer& renderer, const RectFrame& frame, const PlacedText* line);

    std::optional<LayoutKey> laidOutFor_;
    std::vector<PlacedText> laidOut_;
    std::vector<bool> inOwnColour_;  // per piece: drawn in `color`, not in a tag's colour
};

}  // namespace holdout
