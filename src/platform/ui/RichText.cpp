/*
 * Splits tagged text into runs of one colour and size. Run scans the characters while a stack
 * holds the open styles; an accepted tag pushes or pops, and other characters are appended in the
 * style on top.
 */
#include "platform/ui/RichText.h"

#include <charconv>
#include <optional>

namespace holdout {
namespace {

struct Style {
    Color color;
    float size;
    char tag;  // 'c' colour, 's' size, 0 the base
};

// The whole value must be a positive number, so "12px" is refused. A percentage refers to the
// enclosing size: "50%" inside 32 gives 16.
std::optional<float> ParseSize(std::string_view v, float current) {
    bool percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (ec != std::errc() || end != v.data() + v.size() || value <= 0) return std::nullopt;
    return percent ? current * value / 100 : value;
}

class Parser {
public:
    // The base style is never popped, so the stack always has a top.
    Parser(Color color, float size) { stack_.push_back({color, size, 0}); }

    std::vector<TextRun> Run(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            std::size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
            if (close != std::string_view::npos && Apply(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
            // A refused tag gives up only its "<", and scanning resumes right after it. In
            // "<<size=20>" the first bracket stays as text and the size tag still works.
            Append(text[i++]);
        }
        // Moves the runs out, so a parser serves for one call.
        return std::move(runs_);
    }

private:
    bool Apply(std::string_view tag) {
        // The letter after the slash, c or s, is the same mark the opening tag stored.
        if (tag == "/color" || tag == "/size") return Pop(tag[1]);
        const Style& top = stack_.back();
        if (tag.starts_with("color=")) {
            auto c = ParseColor(Unquote(tag.substr(6)));
            if (c) stack_.push_back({*c, top.size, 'c'});
            return c.has_value();
        }
        if (tag.starts_with("size=")) {
            auto s = ParseSize(Unquote(tag.substr(5)), top.size);
            if (s) stack_.push_back({top.color, *s, 's'});
            return s.has_value();
        }
        return false;
    }
    static std::string_view Unquote(std::string_view v) {
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            return v.substr(1, v.size() - 2);
        return v;
    }
    bool Pop(char kind) {
        // A closing tag must match the innermost open one: in "<color=red><size=20></color>" the
        // last tag stays as text.
        if (stack_.size() < 2 || stack_.back().tag != kind) return false;
        stack_.pop_back();
        return true;
    }
    void Append(char c) {
        const Style& s = stack_.back();
        // Compares styles rather than tags, so a tag that changes nothing does not split the run.
        if (runs_.empty() || StyleChanged(s)) runs_.push_back({"", s.color, s.size});
        runs_.back().text.push_back(c);
    }
    bool StyleChanged(const Style& s) const {
        return runs_.back().color != s.color || runs_.back().size != s.size;
    }

    std::vector<Style> stack_;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, float baseSize) {
    return Parser(baseColor, baseSize).Run(text);
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const TextRun& run : ParseRichText(text, Color::White(), 1)) out += run.text;
    return out;
}

}  // namespace holdout
