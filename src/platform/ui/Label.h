#pragma once
// Text in a rectangle: font, size, colour, alignment and wrapping, with the rich-text tags
// <color=…> and <size=…>. The text is kept exactly as given; only drawing reads the tags.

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
    void DrawCaret(Renderer& renderer, const RectFrame& frame, const PlacedText* line);
};

}  // namespace holdout
