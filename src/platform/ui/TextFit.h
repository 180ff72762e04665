#pragma once
// Whether a label's text, laid out as it is drawn, stays inside its rectangle: no line wider than
// it, no more lines than its height holds.

namespace holdout {

class Label;
class Renderer;
struct RectFrame;

// At the size the label is drawn at.
bool TextFits(const Label& label, Renderer& metrics);
// At `fontSize` in `frame`.
bool TextFitsAt(const Label& label, float fontSize, const RectFrame& frame, Renderer& metrics);

}  // namespace holdout
