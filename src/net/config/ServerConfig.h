#pragma once
// The per-build values of both servers: address, keys, secrets and switches. They come from a
// settings file and the environment (ServerConfigLoader), never from code.

#include <string>

namespace holdout {

struct ServerConfig {
    std::string payCenterUrl;        // base of both servers: + "/api" game server, + "/api/v1" pay center
    std::string payCenterAppKey;     // sent as "app_key" with every pay-center request
    std::string payCenterAppSecret;  // secret of pay-center signatures and key of its helper scripts
    bool isOpenMessageEncrypt = false;  // master switch of the encrypted game-server envelope
    std::string messageEncryptKey;   // AES key of that envelope: 16, 24 or 32 bytes of UTF-8
    std::string authKey;             // secret of game-server signatures
    std::string buildCode;           // sent as "version" by the merchant query
    bool isPayCenter = false;        // PayPal through the pay center (true) or the game server
    std::string serverEmail;         // support address of the contact e-mail
};

}  // namespace holdout
