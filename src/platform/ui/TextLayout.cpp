/*
 * Works in two stages. LineBuilder cuts the runs into words, spaces and breaks and packs them into
 * lines, with x counted from the line's start. LayoutText then adds up the line heights and moves
 * the pieces to their place in the box; the vertical positions have to wait for this, because the
 * block's height is known only when all lines exist.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

namespace holdout {
namespace {

struct Line {
    std::vector<PlacedText> pieces;  // x relative to the line start, y unset
    float width = 0;
    float height = 0;
};

// Splits a run into words, single spaces and line breaks ("\n" pieces).
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\n') {
            if (!word.empty()) out.push_back(std::move(word));
            // A moved-from string has no promised content, so it is cleared before the next word.
            word.clear();
            out.emplace_back(1, c);
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty()) out.push_back(std::move(word));
    return out;
}

// Fills current_ token by token and moves it to lines_ at each break. Meant for one Build, which
// hands the lines out; options and metrics are held by reference and must outlive it.
class LineBuilder {
public:
    LineBuilder(float maxWidth, const TextLayoutOptions& o, Renderer& m) : maxWidth_(maxWidth), options_(o), metrics_(m) {}

    std::vector<Line> Build(const std::vector<TextRun>& runs) {
        for (const TextRun& run : runs) {
            TextStyle style{options_.font, run.size * options_.pixelsPerUnit, run.color};
            for (const std::string& token : Tokens(run.text)) Add(token, style);
        }
        // No break follows the last line, so it is added here; even no text at all gives one empty
        // line.
        lines_.push_back(std::move(current_));
        return std::move(lines_);
    }

private:
    void Add(const std::string& token, const TextStyle& style) {
        float lineHeight = metrics_.LineHeight(style) * options_.lineSpacing;
        current_.height = std::max(current_.height, lineHeight);
        if (token == "\n") return Break(lineHeight);
        float w = metrics_.TextWidth(token, style);
        // With 80 of 100 pixels used, a word of 30 wraps. A word wider than the box is not split:
        // on an empty line it is placed as it is.
        bool overflow = options_.wrap && current_.width + w > maxWidth_ && !current_.pieces.empty();
        if (overflow) {
            Break(lineHeight);
            if (token == " ") return;  // a wrapped line does not start with the space
        }
        Place(token, style, w);
    }
    void Place(const std::string& token, const TextStyle& style, float w) {
        // Comparing size and colour is enough, as each style takes its font from the same options.
        auto& pieces = current_.pieces;
        // Neighbours of one style become one draw.
        if (!pieces.empty() && pieces.back().style.size == style.size && pieces.back().style.color == style.color) {
            pieces.back().text += token;
            pieces.back().width += w;
        } else {
            pieces.push_back({token, style, {current_.width, 0}, w});
        }
        current_.width += w;
    }
    void Break(float lineHeight) {
        if (!current_.pieces.empty() && current_.pieces.back().text.ends_with(' ')) {
            // Trailing spaces do not count for alignment.
            while (current_.pieces.back().text.ends_with(' ')) current_.pieces.back().text.pop_back();
            // Measured again from the last piece's start, since its width still includes the
            // spaces just removed.
            current_.width = current_.pieces.back().topLeft.x +
                             metrics_.TextWidth(current_.pieces.back().text, current_.pieces.back().style);
        }
        lines_.push_back(std::move(current_));
        current_ = Line{};
        // The new line starts with the height of the style that broke it, so the empty line in
        // "\n\n" still takes up space.
        current_.height = lineHeight;
    }

    float maxWidth_;
    const TextLayoutOptions& options_;
    Renderer& metrics_;
    std::vector<Line> lines_;
    Line current_;
};

// Both factors rely on the order of TextAlign, three columns by three rows: MiddleRight is 5, so 5
// % 3 gives 1 across and 5 / 3 gives 0.5 down.
float HorizontalFactor(TextAlign a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
float VerticalFactor(TextAlign a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace

std::vector<PlacedText> LayoutText(const std::vector<TextRun>& runs, const Rect& box, const TextLayoutOptions& options,
                                   Renderer& metrics) {
    std::vector<Line> lines = LineBuilder(box.width(), options, metrics).Build(runs);
    // Lines of 60 in a box of 100 start 0, 20 or 40 pixels below its top for upper, middle and
    // lower.
    float total = 0;
    for (const Line& l : lines) total += l.height;
    // From the top of the box down; y up, so "top" is the larger value.
    float y = box.max.y - (box.height() - total) * VerticalFactor(options.align);
    std::vector<PlacedText> out;
    for (Line& line : lines) {
        float x = box.min.x + (box.width() - line.width) * HorizontalFactor(options.align);
        for (PlacedText& p : line.pieces) {
            if (p.text.empty()) continue;
            // Lowers smaller text so that all pieces of a line share their bottom: a 24 pixel
            // piece in a 48 pixel line starts 24 below the line's top.
            p.topLeft = {x + p.topLeft.x, y - (line.height - metrics.LineHeight(p.style) * options.lineSpacing)};
            out.push_back(std::move(p));
        }
        y -= line.height;
    }
    return out;
}

}  // namespace holdout
