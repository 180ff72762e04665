#pragma once
// The payment page's layout: the page area under a slim bar with Close (plus the developer's
// address bar, which the page hides), and the panel for paying in the browser instead.

namespace holdout {

class Scene;

void BuildPayPageScreen(Scene& scene);

}  // namespace holdout
