#pragma once
// Animator controllers by name, read from "<folder>/<name>.json" on first use and shared by
// every animator that plays them.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"

namespace holdout {

class AnimatorControllerLibrary {
public:
    explicit AnimatorControllerLibrary(std::string folder);
    // The game's controllers, in assets/animations/.
    static AnimatorControllerLibrary& Shared();

    struct Loaded {
        std::shared_ptr<const AnimatorController> controller;  // null when the file is bad
        std::vector<DataError> errors;
    };
    // A file that fails is tried again next time; its problems are logged each time.
    Loaded Get(const std::string& name);

private:
    std::string folder_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> loaded_;
};

}  // namespace holdout
