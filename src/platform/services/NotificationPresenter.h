#pragma once
// Puts a due notification in front of the player. On a desktop that is the session's
// notification service (LibnotifyPresenter); tests give their own.

#include <string>

namespace holdout {

class NotificationPresenter {
public:
    virtual ~NotificationPresenter() = default;
    // False when it could not be shown; the presenter has logged why.
    virtual bool Present(const std::string& title, const std::string& body) = 0;
};

}  // namespace holdout
