#pragma once
// Base of every game-server reply: the result code and the server's texts. Replies are mapped
// from JSON by member name; subclasses add their "data" through DataResponse.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/common/DataReply.h"
#include "net/common/JsonFields.h"
#include "net/gameserver/HttpNotification.h"
#include "net/gameserver/PopupNotice.h"

namespace holdout {

class Response {
public:
    static constexpr int kSerializeFail = 100000;  // the reply text did not map onto the record

    virtual ~Response() = default;

    std::int64_t TimeSpan() const { return time.value_or(0); }
    bool HasPopupNotice() const { return popup_notice.has_value(); }
    const std::string& Error() const { return error; }

    virtual void FromJson(const Json& json) { ReadRecord(json, *this); }
    virtual Json ToJsonValue() const;
    std::string ToJson() const { return JsonText(ToJsonValue()); }

    // The reply text mapped onto T; on any error a T with code 100000 and the reason in `error`.
    template <class T>
    static T ToObject(std::string_view text) {
        T record;
        std::string why = MapInto(record, text);
        if (!why.empty()) {
            record = T{};
            record.code = kSerializeFail;
            record.error = std::move(why);
        }
        return record;
    }

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("code", self.code);
        io("time", self.time);
        io("message", self.message);
        io("error", self.error);
        io("errors", self.errors);
        io("tag", self.tag);
        io("popup_notice", self.popup_notice);
        io("notification", self.notification);
    }

    int code = 0;                     // 0 is success; see the dispatcher's code table
    std::optional<std::int64_t> time;  // server time of the reply, seconds since 1970 (UTC)
    std::string message;
    std::string error;
    std::vector<std::string> errors;
    Json tag = Json::object();  // free-form extras
    std::optional<PopupNotice> popup_notice;
    std::vector<HttpNotification> notification;

private:
    // "" when `text` mapped onto `record`, otherwise the reason.
    static std::string MapInto(Response& record, std::string_view text);
};

// A reply whose "data" member is a DataT.
template <class DataT>
using DataResponse = DataReply<Response, DataT>;

}  // namespace holdout
