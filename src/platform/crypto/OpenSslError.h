#pragma once
// The newest OpenSSL error of this thread as text (and the queue cleared), for failure reports.

#include <string>

namespace holdout {

std::string TakeOpenSslError(const char* what);

}  // namespace holdout
