#pragma once
// The deposit screen's layout: the price, PayPal and card buttons, close and contact.

namespace holdout {

class Scene;

void BuildDepositScreen(Scene& scene);

}  // namespace holdout
