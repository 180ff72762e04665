#pragma once
// Whether a label's text, laid out as it is drawn, stays inside its rectangle: no line wider than
// it, no more lines than its height holds.

namespace holdout {

class Label;
class Renderer;

bool TextFits(const Label& label, Renderer& metrics);

}  // namespace holdout
