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
    // How far from now a request's timestamp may be; 0: no check. A charge-server retry resends
    // its first timestamp, and the web-view commit's five 150-second attempts span 750 seconds.
    int timestampWindowSeconds = 900;
    std::string cardStep = "webview";
    std::vector<std::pair<std::string, Fault>> faults;  // by request path
};

}  // namespace holdout::paysandbox
