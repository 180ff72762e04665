#include "platform/core/Engine.h"
#include "platform/core/Log.h"

int main() {
    holdout::Engine engine;
    holdout::Log::Info("Holdout");
    return 0;
}
