#pragma once
// Base of every pay-center reply: free text, the status (1 is success) and the error. Callers
// map the reply text onto the record they expect and treat IsFailed as failure.

#include <optional>
#include <string>
#include <string_view>

#include "net/common/DataReply.h"
#include "net/common/JsonFields.h"

namespace holdout {

class PayCenterResponse {
public:
    struct Error {
        // Declared, so that clang sees a default constructor before the enclosing class is complete.
        Error() {}

        int error_code = 0;
        std::optional<std::string> error_msg;

        template <class Io, class Self>
        static void Fields(Io& io, Self& self) {
            io("error_code", self.error_code);
            io("error_msg", self.error_msg);
        }
    };

    virtual ~PayCenterResponse() = default;

    int Status() const { return status.value_or(-1); }
    bool IsFailed() const { return Status() != 1; }
    // "error_code=N,error_msg=TEXT", or "" without an error.
    std::string ErrorString() const;
    // What the player is shown: the server's message, or "Charge Failed" when it has none that
    // means anything.
    std::string ErrorStringToUser() const;

    virtual void FromJson(const Json& json) { ReadRecord(json, *this); }
    virtual Json ToJsonValue() const;
    std::string ToJson() const { return JsonText(ToJsonValue()); }

    // The reply text mapped onto T by member name. Text that does not map gives a T without a
    // status, which counts as failed, and a warning naming the reason.
    template <class T>
    static T ToObject(std::string_view text) {
        T record;
        if (!MapInto(record, text)) record = T{};
        return record;
    }

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("info", self.info);
        io("status", self.status);
        io("error", self.error);
    }

    std::string info;
    std::optional<int> status;
    std::optional<Error> error;

private:
    static bool MapInto(PayCenterResponse& record, std::string_view text);
};
HOLDOUT_JSON_RECORD(PayCenterResponse::Error)

// A pay-center reply whose "data" member is a DataT.
template <class DataT>
using PayCenterDataResponse = DataReply<PayCenterResponse, DataT>;

}  // namespace holdout
