#pragma once
// Everything the sandbox runs with: where it listens, the keys it checks signatures with (the
// same settings the game reads) and the misbehaviour it starts with.

#include <string>
#include <utility>
#include <vector>

#include "paysandbox/sandbox/Fault.h"

namespace holdout::paysandbox {

struct SandboxKeys {
    std::string authKey;            // charge-server signatures
    std::string messageEncryptKey;  // AES key of the encrypted envelope
    bool isOpenMessageEncrypt = false;
    std::string payCenterAppKey;     // the pay center's "app_key"
    std::string payCenterAppSecret;  // pay-center signatures and helper-script encryption
};

struct SandboxSettings {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: a free port
    SandboxKeys keys;
    int timestampWindowSeconds = 300;  // a request's timestamp may be this far from now; 0: no check
    std::string cardStep = "webview";
    std::vector<std::pair<std::string, Fault>> faults;  // by request path
};

}  // namespace holdout::paysandbox
