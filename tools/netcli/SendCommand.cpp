#include "SendCommand.h"

#include <cstdio>

namespace holdout {
namespace {

int Unavailable() {
    std::fprintf(stderr, "holdout-netcli: send needs the HTTP client, which this build does not have\n");
    return 2;
}

}  // namespace

int SendGameServer(const CommandLine&, std::unique_ptr<HttpRequest>) { return Unavailable(); }
int SendPayCenter(const CommandLine&, std::unique_ptr<PayCenterRequest>) { return Unavailable(); }

}  // namespace holdout
