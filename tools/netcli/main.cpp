// holdout-netcli: builds, signs and (with the HTTP client) sends any charge-server or pay-center
// message from the command line, with the game's own configuration and records.

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BuildReport.h"
#include "CardMask.h"
#include "CommandLine.h"
#include "MessageCatalogue.h"
#include "SendCommand.h"
#include "net/common/ServerTimeTool.h"
#include "net/config/ServerConfigLoader.h"
#include "net/config/ServerSettings.h"
#include "platform/core/Engine.h"

namespace holdout {
namespace {

// Exit code 2 marks a run refused before anything was sent; a send that got no reply ends with 1
// instead.
int Fail(const std::string& message) {
    std::fprintf(stderr, "holdout-netcli: %s\n%s", message.c_str(), CommandLine::Usage());
    return 2;
}

// Whole seconds since the Unix epoch: the cast drops the fraction, so 1700000000.9 becomes
// 1700000000.
double UnixNow() {
    return static_cast<double>(std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

// Bytes that are not valid UTF-8 are printed as replacement characters; the default handler would
// throw on them.
void Print(const Json& report) { std::printf("%s\n", report.dump(2, ' ', false, Json::error_handler_t::replace).c_str()); }

// A URL ends up in server and proxy logs; card data goes in a body only.
bool PutsCardDataInUrl(const CommandLine& line, const SignedRequest& request) {
    // Reads isGet, so callers must have settled the method first. Only `send` is refused: a report
    // on the same message puts nothing on the wire.
    return line.verb == "send" && request.isGet && CarriesCardData(request.Params);
}

constexpr const char* kCardInUrl = "card_number and cvc are never sent in a URL; send them without --get";

int RunGameServer(const CommandLine& line, MessageArgs& args) {
    auto request = MakeGameServerMessage(line.target, args);
    // Problems met while the message was built are collected in args, and the request is not
    // touched until they are ruled out.
    if (!args.error().empty()) return Fail(line.target + ": " + args.error());
    request->isGet = request->isGet || line.get;
    if (line.json) request->useRawData = true;
    if (line.encrypt) request->UseEncrypt();
    if (line.zip) request->UseGZipCompress();
    // Has to follow the isGet line above, since --get can turn a POST message into a GET one.
    if (PutsCardDataInUrl(line, *request)) return Fail(kCardInUrl);
    if (line.verb == "send") return SendGameServer(line, std::move(request));
    Print(BuildGameServerReport(*request));
    return 0;
}

int RunPayCenter(const CommandLine& line, MessageArgs& args) {
    auto request = MakePayCenterMessage(line.target, args);
    if (!args.error().empty()) return Fail(line.target + ": " + args.error());
    // QueryOrderRequest goes out as a GET even without --get.
    request->isGet = request->isGet || line.get || line.target == "QueryOrderRequest";
    if (line.json) request->useRawData = true;
    // Overwrites the nonce in place before the report or the dispatcher reads the parameters.
    if (line.nonce) request->Params.Find("nonce")->value = *line.nonce;
    if (PutsCardDataInUrl(line, *request)) return Fail(kCardInUrl);
    if (line.verb == "send") return SendPayCenter(line, std::move(request));
    Print(BuildPayCenterReport(*request));
    return 0;
}

int Run(const std::vector<std::string>& args) {
    std::string error;
    CommandLine line = CommandLine::Parse(args, error);
    if (!error.empty()) return Fail(error);
    ServerConfigLoader loader;
    ServerConfigResult config = loader.Load(loader.ResolvePath(line.config));
    if (!config.config) return Fail(config.error);
    // The settings and user id are in place before a message is built, reported or sent.
    ServerSettings::Use(*config.config);
    ServerSettings::SetUserId(line.userId);

    Engine engine;  // the server clock runs on the engine's real time
    // A timestamp from the command line replaces the machine's clock, so a run can be repeated
    // with the same server time.
    ServerTimeTool::Set(line.timestamp ? *line.timestamp : UnixNow());
    MessageArgs messageArgs(line.params);
    return line.server == "gameserver" ? RunGameServer(line, messageArgs) : RunPayCenter(line, messageArgs);
}

}  // namespace
}  // namespace holdout

int main(int argc, char** argv) { return holdout::Run(std::vector<std::string>(argv + 1, argv + argc)); }
