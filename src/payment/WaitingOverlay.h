#pragma once
// While a payment request is out (the waiting indicator has an open cell), a wheel over every
// screen tells the player the game is waiting on the server, and the shade under it keeps the
// buttons behind from being pressed twice. Short waits show nothing: it appears after a moment.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class WaitingOverlay final : public Component {
public:
    static constexpr float kDelaySeconds = 0.3f;

    void Update() override;

    ObjectRef panel;  // shade, wheel and text

private:
    double busySince_ = -1;
};

}  // namespace holdout
