#include "SendCommand.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "net/gameserver/GameServerClient.h"
#include "net/gameserver/HttpRespCode.h"
#include "net/gameserver/Response.h"
#include "net/gameserver/ResponseParser.h"
#include "net/paycenter/GetMerchantResponse.h"
#include "net/paycenter/LaunchApplePayResponse.h"
#include "net/paycenter/LaunchCreditCardResponse.h"
#include "net/paycenter/LaunchPaypalResponse.h"
#include "net/paycenter/PayCenterClient.h"
#include "net/paycenter/QueryOrderResponse.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/http/HttpClient.h"

namespace holdout {
namespace {

using Clock = std::chrono::steady_clock;

// Alive exactly as long as the dispatcher keeps the record: its callback holds the only owner.
using Tracker = std::shared_ptr<int>;

// A scene holding the dispatcher, as the game has it, with the HTTP client pumped by the frames.
template <class Client>
void StartDispatcher(Engine& engine) {
    engine.AddSystem<HttpClient>();
    engine.scenes().Register({"netcli", 0, {}});
    engine.scenes().LoadSceneNow("netcli");
    engine.scenes().activeScene()->CreateObject("Net").AddComponent<Client>();
    engine.Step(0);  // the client starts and takes its base address
}

// Runs frames in real time until the dispatcher is done with the record or `limit` passes.
void RunUntilReleased(Engine& engine, const std::weak_ptr<int>& record, double limitSeconds) {
    auto start = Clock::now(), last = start;
    while (!record.expired() && std::chrono::duration<double>(Clock::now() - start).count() < limitSeconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        auto now = Clock::now();
        engine.Step(std::chrono::duration<double>(now - last).count());
        last = now;
    }
}

// Every attempt's time-out and waits, and some slack.
template <class Record>
double Limit(const Record& record, float delay) {
    return (record.timeout + record.repeatSpace + delay) * std::max(record.repeat, 1) + 5.0;
}

int PrintLast(const std::optional<std::string>& json) {
    if (!json) {
        std::fprintf(stderr, "holdout-netcli: no reply reached the caller\n");
        return 1;
    }
    std::printf("%s\n", json->c_str());
    return 0;
}

template <class T>
std::string Pretty(const std::string& replyText) {
    return T::template ToObject<T>(replyText).ToJsonValue().dump(2, ' ', false,
                                                                 Json::error_handler_t::replace);
}

// The pay center's reply mapped onto the record its path answers with; a path no message owns
// has no record, and its reply is shown as it came.
std::string ParsedPayCenterReply(const std::string& api, const std::string& text) {
    if (api == "payments/paypal") return Pretty<LaunchPaypalResponse>(text);
    if (api == "payments/credit_card") return Pretty<LaunchCreditCardResponse>(text);
    if (api == "payments/apple_pay") return Pretty<LaunchApplePayResponse>(text);
    if (api == "pay/merchant") return Pretty<GetMerchantResponse>(text);
    if (api == "client/orders/query") return Pretty<QueryOrderResponse>(text);
    return text;
}

std::string PrettyResponse(const Response& reply) {
    return reply.ToJsonValue().dump(2, ' ', false, Json::error_handler_t::replace);
}

// A charge-server path no message owns has no reply record: its parser keeps the text as it came
// and hands the dispatcher a delivered reply, whatever the text says, so it is never retried.
std::shared_ptr<std::optional<std::string>> KeepRepliesAsTheyCame(const std::string& api) {
    auto kept = std::make_shared<std::optional<std::string>>();
    ResponseParser::Register(api, [kept](std::string_view, std::string_view text) {
        *kept = std::string(text);
        auto response = std::make_unique<Response>();
        response->code = HttpRespCode::Succ;
        return response;
    });
    return kept;
}

// Hands the record to the client's dispatcher, runs frames until the dispatcher lets go of it,
// and prints the last reply that reached the caller, as `toJson` writes it.
template <class Client, class Record, class ToJson>
int SendWith(std::unique_ptr<Record> request, float delay, ToJson toJson) {
    Engine& engine = Engine::Current();
    StartDispatcher<Client>(engine);
    std::optional<std::string> last;
    Tracker tracker = std::make_shared<int>();
    std::weak_ptr<int> alive = tracker;
    double limit = Limit(*request, delay);
    request->OnResult = [&last, tracker, toJson](const auto& reply) { last = toJson(reply); };
    tracker.reset();
    bool get = request->isGet;
    get ? Client::Get(std::move(request)) : Client::Post(std::move(request));
    RunUntilReleased(engine, alive, limit);
    return PrintLast(last);
}

}  // namespace

int SendGameServer(const CommandLine&, std::unique_ptr<HttpRequest> request) {
    float delay = request->delayReq;
    if (ResponseParser::IsRegistered(request->api)) return SendWith<GameServerClient>(std::move(request), delay, PrettyResponse);
    auto kept = KeepRepliesAsTheyCame(request->api);
    return SendWith<GameServerClient>(std::move(request), delay, [kept](const Response& reply) {
        return kept->value_or(PrettyResponse(reply));  // a reply the client made itself has no text
    });
}

int SendPayCenter(const CommandLine&, std::unique_ptr<PayCenterRequest> request) {
    float delay = request->delayRe;
    std::string api = request->api;
    return SendWith<PayCenterClient>(std::move(request), delay, [api](const std::string& text) {
        return ParsedPayCenterReply(api, text);
    });
}

}  // namespace holdout
