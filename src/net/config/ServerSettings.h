#pragma once
// The configuration and player id the request records sign with. Set once at start-up (by the
// payment configuration object, or a tool's command line) before the first request is built.

#include "net/config/ServerConfig.h"

namespace holdout {

class ServerSettings {
public:
    static const ServerConfig& Config() { return config_; }
    static void Use(ServerConfig config) { config_ = std::move(config); }
    static int UserId() { return userId_; }
    static void SetUserId(int id) { userId_ = id; }

private:
    static inline ServerConfig config_;
    static inline int userId_ = 0;
};

}  // namespace holdout
