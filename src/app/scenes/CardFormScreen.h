#pragma once
// The card form's layout: the price, six fields in a scroll view that keeps the focused one above
// the on-screen keyboard, the CVC help, Confirm and close.

namespace holdout {

class Scene;

void BuildCardFormScreen(Scene& scene);

}  // namespace holdout
