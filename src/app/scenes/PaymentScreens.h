#pragma once
// The objects of the payment flow that live for the whole run: the payment configuration, both
// server clients with their waiting indicator, the deposit screen, the card form and the payment
// page. Made once, by the first menu scene; later scenes find them running.

namespace holdout {

class Scene;

void CreatePaymentServices(Scene& scene);

}  // namespace holdout
